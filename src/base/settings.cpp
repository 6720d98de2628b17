/*
 * Holds the settings in one table, filled from built-in text on first use and guarded by one lock.
 * The typed readers take a copy through `Text` and parse it after the lock is released. `Set` and
 * `Apply` change the values of known keys but cannot add keys.
 */
#include "base/settings.h"

#include "base/numbers.h"
#include "base/text.h"

#include <fmt/core.h>

#include <mutex>

namespace Quill::Settings {
namespace {

constexpr std::string_view DEFAULTS =
#include "default_settings.inc"
    ;

template <class Visit>
void ForEachAssignment(std::string_view lines, Visit visit) {
    int number = 0;
    for (std::string_view line : Split(WithoutByteOrderMark(lines), '\n')) {
        ++number;
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        // Splits at the first equals sign, so a value may contain more: "k = a=b" gives "k" and
        // "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            throw FormatError(fmt::format("settings line {} is not of the form KEY=VALUE", number));
        visit(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
}

std::mutex g_Lock;

// Call with `g_Lock` held, and use the reference only while holding it.
std::string& Entry(std::string_view key) {
    // The table is never deleted, so it can still be read while static objects are being
    // destroyed.
    static auto& values = *[] {
        auto* defaults = new TextMap<std::string>;
        ForEachAssignment(DEFAULTS, [&](auto name, auto value) { defaults->emplace(name, value); });
        return defaults;
    }();
    const auto found = values.find(key);
    if (found == values.end())
        throw std::invalid_argument(fmt::format("there is no setting \"{}\"", key));
    return found->second;
}

[[noreturn]] void Malformed(std::string_view key, std::string_view expected) {
    throw FormatError(fmt::format("the setting \"{}\" must be {}", key, expected));
}

} // namespace

std::string Text(std::string_view key) {
    const std::lock_guard lock(g_Lock);
    return Entry(key);
}

std::int64_t Integer(std::string_view key) {
    if (const auto number = ParseNumber<std::int64_t>(Text(key)))
        return *number;
    Malformed(key, "a whole number");
}

bool Flag(std::string_view key) {
    const std::string text = Text(key);
    if (text != "true" && text != "false")
        Malformed(key, "true or false");
    return text == "true";
}

Bytes Hex(std::string_view key) {
    try {
        return FromHex(Text(key));
    } catch (const FormatError&) {
        Malformed(key, "hexadecimal bytes");
    }
}

void Set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(g_Lock);
    Entry(key) = value;
}

// The lock is taken anew for each line. When a line raises, the ones before it stay applied; of
// two lines with the same key, the later wins.
void Apply(std::string_view lines) {
    ForEachAssignment(lines, Set);
}

} // namespace Quill::Settings
