/*
 * Keeps the preferences in a map in memory, filled from the file at first use. Getters go through
 * `Find`, which checks the kind letter; setters go through `Put`, which marks the map as changed.
 * A handler at the end of the frame then writes the whole map when the interval has passed. The
 * changed mark is cleared only by a finished write or by a reload, so a failed save is tried
 * again.
 */
#include "engine/preferences.h"

#include "base/files.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace Plinth {
namespace {

using Quill::ByteReader;

constexpr std::string_view MAGIC = "QPRF1";

// A value is held as the file holds it: the letter of its kind, then its bytes.
using Values = std::map<std::string, Bytes, std::less<>>;

// A change reaches the disc at the end of its frame, but no sooner than this after the last save, so that a value
// that moves every frame costs a few writes a second.
constexpr double SAVE_INTERVAL_SECONDS = 0.25;

// Empty means not read yet; a map without entries means read, with nothing stored.
std::optional<Values> g_Values;
bool g_Changed = false;
bool g_SavesAtFrameEnd = false;
// One interval in the past, so that the first change need not wait even at time zero.
double g_LastSave = -SAVE_INTERVAL_SECONDS;

void SaveWhenDue() {
    const double now = Clock::RealTime();
    if (!g_Changed || now - g_LastSave < SAVE_INTERVAL_SECONDS)
        return;
    // Set before the attempt, so a failing disc is also tried only once an interval.
    g_LastSave = now;
    try {
        Preferences::Save();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The preferences are not saved yet: {}", error.what()));
    }
}

void MarkChanged() {
    g_Changed = true;
    // The handler is added once and stays; on frames without a change it returns at once.
    if (!std::exchange(g_SavesAtFrameEnd, true))
        Application::FrameEnded().Add(Callback<void()>([] { SaveWhenDue(); }));
}

std::string FilePath() {
    return Paths::PersistentData() + "/preferences";
}

// After the magic come pairs of key and value, each part led by its length in four bytes. Key "a"
// holding the integer 1 has key length 1 and value length 5: the letter `i` and four bytes. Of a
// repeated key the last value stays.
Values Parse(ByteView file) {
    ByteReader reader(file);
    if (reader.Take(MAGIC.size()) != MAGIC)
        throw Quill::FormatError("it is not a preferences file");
    Values values;
    while (!reader.AtEnd()) {
        const std::string key(reader.Take(reader.Read<std::uint32_t>()));
        values[key] = reader.Take(reader.Read<std::uint32_t>());
    }
    return values;
}

Values& Loaded() {
    if (!g_Values) {
        // Filled before the read, so a damaged file is reported once and not at each access. The
        // parsed map is assigned only when whole, so a failure leaves no half of it.
        g_Values.emplace();
        try {
            if (const auto file = Quill::ReadFileIfPresent(FilePath()))
                g_Values = Parse(*file);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The stored preferences are ignored: {}", error.what()));
        }
    }
    return *g_Values;
}

std::optional<ByteView> Find(std::string_view key, char kind) {
    const auto found = Loaded().find(key);
    // An empty value starts with no kind, so `substr` below has a letter to skip.
    if (found == Loaded().end() || !found->second.starts_with(kind))
        return std::nullopt;
    // A view into the map, good until that key is set or deleted or the map is reloaded.
    return ByteView(found->second).substr(1);
}

template <class T>
T GetNumber(std::string_view key, char kind, T fallback) {
    const std::optional<ByteView> bytes = Find(key, kind);
    // A stored number of the wrong length gives the fallback.
    return bytes && bytes->size() == sizeof(T) ? ByteReader(*bytes).Read<T>() : fallback;
}

void Put(std::string_view key, char kind, ByteView bytes) {
    // The old value goes along with its kind: after `SetString`, `GetInt` on that key gives its
    // fallback.
    Loaded().insert_or_assign(std::string(key), Bytes(1, kind).append(bytes));
    MarkChanged();
}

template <class T>
void PutNumber(std::string_view key, char kind, T value) {
    Bytes bytes;
    Quill::AppendLittleEndian(bytes, value);
    Put(key, kind, bytes);
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return GetNumber(key, 'i', fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return GetNumber(key, 'f', fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return std::string(Find(key, 's').value_or(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    PutNumber(key, 'i', value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    PutNumber(key, 'f', value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, 's', value);
}

bool Preferences::HasKey(std::string_view key) {
    return Loaded().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (Loaded().erase(std::string(key)) != 0)
        MarkChanged();
}

void Preferences::Save() {
    if (!g_Changed)
        return;
    Bytes file(MAGIC);
    for (const auto& [key, value] : Loaded()) {
        for (const ByteView part : {ByteView(key), ByteView(value)}) {
            Quill::AppendLittleEndian(file, static_cast<std::uint32_t>(part.size()));
            file += part;
        }
    }
    Quill::WriteFileAtomically(FilePath(), file);
    // Reached only when the write did not throw.
    g_Changed = false;
}

void Preferences::Reload() {
    g_Values.reset();
    // Without this, the handler would save the freshly read values back.
    g_Changed = false;
}

} // namespace Plinth
