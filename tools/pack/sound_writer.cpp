/*
 * Builds a game's sound content from a JSON description: each event's wave is computed from a few
 * numbers, turned into 16-bit samples, encoded as WAV and stored in its bank. PackSounds walks the
 * banks and their events once and fills three things side by side: the bank itself, the strings
 * bank and the event cache. They agree on identifiers because these are computed from names alone,
 * which also keeps them the same from run to run.
 */
#include "pack/sound_writer.h"

#include "base/hash.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_sample.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace Quill::Pack {
namespace {

using Json = nlohmann::ordered_json;
using Plinth::PcmSample;
using Plinth::SoundGuid;

// Samples per second, both for computing waves and in the WAV; if the two differed, pitch and
// length would change.
constexpr int RATE = 22050;
constexpr std::string_view STRINGS_BANK = "Master Bank.strings.bank";
constexpr std::string_view MASTER_BANK = "Master Bank.bank";
// A short rise and fall at each end, so that nothing clicks that should not.
constexpr double EDGE = 0.01;

// The kind is hashed with the name, so a bank and an event of the same name get different
// identifiers. Renaming either changes its identifier.
SoundGuid GuidOf(std::string_view kind, std::string_view name) {
    const Md5Digest digest = Md5(fmt::format("{}:{}", kind, name));
    SoundGuid guid;
    std::copy(digest.begin(), digest.end(), guid.bytes.begin());
    return guid;
}

// With a length of 0.06 this gives 0.5 at 0.005 s, 1 at 0.03 s and 0.5 again at 0.055 s. A sound
// shorter than 0.02 s never reaches full level.
double Envelope(double t, double length) {
    return std::clamp(std::min(t, length - t) / EDGE, 0.0, 1.0);
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 Hz and -9 about 261.6 Hz,
// middle C.
double Frequency(double semitonesFromA4) {
    return 440 * std::pow(2.0, semitonesFromA4 / 12);
}

std::vector<double> Tone(const Json& shape) {
    const double frequency = shape.value("frequency", 440.0);
    const double seconds = shape.value("seconds", 1.0);
    const double level = shape.value("level", 0.5);
    std::vector<double> out(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        out[i] = level * Envelope(t, seconds) * std::sin(2 * std::numbers::pi * frequency * t);
    }
    return out;
}

// A bright tick that dies away quickly.
std::vector<double> Click(const Json& shape) {
    const double seconds = shape.value("seconds", 0.06);
    const double level = shape.value("level", 0.6);
    std::vector<double> out(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Falls to about a sixth after 0.03 s and to under 3 percent at the default length of 0.06
        // s.
        const double decay = std::exp(-t * 60);
        // The two sines add up to 1.4 at most, so the default level of 0.6 stays below 0.84 and is
        // not clipped.
        out[i] = level * decay * Envelope(t, seconds) *
                 (std::sin(2 * std::numbers::pi * 1800 * t) + 0.4 * std::sin(2 * std::numbers::pi * 2700 * t));
    }
    return out;
}

// Notes one after another, each a soft tone with a little of its octave, so that the last leads back to the first.
std::vector<double> Music(const Json& shape) {
    const double beat = shape.value("beat", 0.25);
    const double level = shape.value("level", 0.4);
    // Semitones from A4: C, E, G, the C above, then G and E back down.
    std::vector<double> notes = {-9, -5, -2, 3, -2, -5};
    if (shape.contains("notes"))
        notes = shape["notes"].get<std::vector<double>>();
    // The fraction of a sample is dropped: 0.25 s is 5512 samples, not 5512.5.
    const auto perNote = static_cast<std::size_t>(beat * RATE);
    std::vector<double> out;
    for (const double note : notes) {
        const double frequency = Frequency(note);
        for (std::size_t i = 0; i < perNote; ++i) {
            const double t = static_cast<double>(i) / RATE;
            // Time restarts with every note and the envelope brings both its ends down to about
            // zero, so neither the joins nor a loop click. This `shape` hides the parameter of
            // that name.
            const double shape = Envelope(t, beat) * std::exp(-t * 3);
            out.push_back(level * shape *
                          (std::sin(2 * std::numbers::pi * frequency * t) +
                           0.25 * std::sin(4 * std::numbers::pi * frequency * t)));
        }
    }
    return out;
}

// Where a sound has several of these keys, the first in the order tone, click, music counts and
// the others are ignored.
Bytes Synthesise(const Json& sound) {
    std::vector<double> wave;
    if (sound.contains("tone"))
        wave = Tone(sound["tone"]);
    else if (sound.contains("click"))
        wave = Click(sound["click"]);
    else if (sound.contains("music"))
        wave = Music(sound["music"]);
    else
        throw FormatError("a sound is a \"tone\", a \"click\" or \"music\"");
    PcmSample sample;
    sample.rate = RATE;
    // Clamping comes first, since a louder wave would not fit into 16 bits: 1.5 becomes 32767, and
    // 0.5 becomes 16384.
    for (const double value : wave)
        sample.frames.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    return Plinth::EncodeWav(sample);
}

Json BankRef(std::string_view name) {
    Json bank = Json::object();
    bank["Name"] = std::string(name);
    bank["Exists"] = true;
    return bank;
}

} // namespace

FileTree PackSounds(ByteView description) try {
    const Json source = Json::parse(description);
    FileTree content;
    Plinth::SoundBankContent strings{GuidOf("bank", STRINGS_BANK), {}};
    Json banks = Json::array();
    banks.push_back(BankRef(STRINGS_BANK));
    Json events = Json::array();
    bool hasMaster = false;
    const Json& described = source.at("banks");
    for (auto entry = described.begin(); entry != described.end(); ++entry) {
        const std::string& name = entry.key();
        const Json& listed = entry.value();
        // The name becomes a path in the content. The strings bank is written there after the loop
        // and would replace a described bank of its name.
        if (name == STRINGS_BANK || name.find('/') != std::string::npos || !name.ends_with(".bank"))
            throw FormatError(fmt::format("\"{}\" cannot be the name of a bank", name));
        hasMaster = hasMaster || name == MASTER_BANK;
        Plinth::SoundBankContent bank{GuidOf("bank", name), {}};
        for (const Json& event : listed) {
            Plinth::SoundEventInfo info;
            info.path = event.at("path").get<std::string>();
            info.guid = GuidOf("event", info.path);
            info.loop = event.value("loop", false);
            info.spatial = event.value("spatial", false);
            info.fadeOut = event.value("fadeOut", 0.0F);
            const Json parameters = event.value("parameters", Json::object());
            for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
                const Json& range = parameter.value();
                // The three numbers go by position, and `at` throws when there are fewer.
                info.parameters.push_back(
                    {parameter.key(), range.at(0).get<float>(), range.at(1).get<float>(), range.at(2).get<float>()});
            }
            info.sample = Synthesise(event.at("sound"));
            // The strings bank gets only identifier and path, without a sample. This and the
            // listing below read `info`, so they must come before it is moved into the bank.
            strings.events.push_back({info.guid, info.path, {}, false, false, 0, {}});
            Json holders = Json::array();
            holders.push_back(BankRef(MASTER_BANK));
            // An event lists the master bank and its own, but the master bank only once when that
            // is its own.
            if (name != MASTER_BANK)
                holders.push_back(BankRef(name));
            Json listing = Json::object();
            listing["Path"] = info.path;
            listing["guid"] = info.guid.ToHex();
            listing["Banks"] = std::move(holders);
            events.push_back(std::move(listing));
            bank.events.push_back(std::move(info));
        }
        banks.push_back(BankRef(name));
        content[name] = Plinth::WriteSoundBank(bank);
    }
    // Each event and the cache name the master bank as existing, so a description without it is
    // refused.
    if (!hasMaster)
        throw FormatError(fmt::format("there is no \"{}\"", MASTER_BANK));
    content[std::string(STRINGS_BANK)] = Plinth::WriteSoundBank(strings);
    Json cache = Json::object();
    cache["class"] = "FMOD_EventCache";
    cache["EditorBanks"] = std::move(banks);
    cache["EditorEvents"] = std::move(events);
    cache["MasterBankRef"] = BankRef(MASTER_BANK);
    cache["StringsBankRef"] = BankRef(STRINGS_BANK);
    cache["cacheVersion"] = 1;
    content[std::string(SOUND_CACHE_ASSET)] = cache.dump(2);
    return content;
} catch (const std::exception& error) {
    // Parse errors, missing keys and the errors thrown above all end here, so callers see one type
    // that names the description.
    throw FormatError(fmt::format("{}: {}", SOUND_DESCRIPTION, error.what()));
}

} // namespace Quill::Pack
