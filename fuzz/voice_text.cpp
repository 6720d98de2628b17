#include "voice/voice_msg.h"

#include <cmath>
#include <cstdlib>

namespace {

using Quill::Voice::VoiceTextPieces;

constexpr std::string_view URL_KEY = "voice://voiceurl=";
constexpr std::string_view DURATION_KEY = ",duration=";
constexpr std::string_view TEXT_KEY = ",text=";
// The plain search tries every split, so it is asked only of short lines.
constexpr std::size_t PLAIN_LONGEST = 256;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool NoLineFeed(std::string_view line, std::size_t from, std::size_t to) {
    return line.substr(from, to - from).find('\n') == std::string_view::npos;
}

// Every start, every end of the address and every end of the length, in order: the first that fits is the reading.
std::optional<VoiceTextPieces> PlainSearch(std::string_view line) {
    for (std::size_t start = 0; start + URL_KEY.size() <= line.size(); ++start) {
        if (line.substr(start, URL_KEY.size()) != URL_KEY)
            continue;
        const std::size_t url = start + URL_KEY.size();
        for (std::size_t duration = url + 1; duration < line.size() && NoLineFeed(line, url, duration); ++duration) {
            if (line.substr(duration, DURATION_KEY.size()) != DURATION_KEY)
                continue;
            const std::size_t length = duration + DURATION_KEY.size();
            for (std::size_t text = length + 1; text < line.size() && NoLineFeed(line, length, text); ++text) {
                if (line.substr(text, TEXT_KEY.size()) != TEXT_KEY)
                    continue;
                const std::size_t words = text + TEXT_KEY.size();
                const std::size_t end = std::min(line.find('\n', words), line.size());
                return VoiceTextPieces{line.substr(url, duration - url), line.substr(length, text - length),
                                       line.substr(words, end - words)};
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The reader finds what trying every split finds, in a few looks at each byte, and never raises.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::size_t steps = 0;
    const std::optional<VoiceTextPieces> found = Quill::Voice::FindVoiceText(line, &steps);
    Require(steps <= 4 * size + URL_KEY.size());
    if (size <= PLAIN_LONGEST) {
        const std::optional<VoiceTextPieces> plain = PlainSearch(line);
        Require(found.has_value() == plain.has_value());
        if (found)
            Require(found->url == plain->url && found->duration == plain->duration && found->text == plain->text);
    }
    const Quill::Ref<Quill::Voice::VoiceMsg> voice = Quill::Voice::VoiceMsg::Parse(std::string(line));
    if (voice)
        Require(found && std::isfinite(voice->Duration) && *voice->UrlPath == found->url);
    return 0;
}
