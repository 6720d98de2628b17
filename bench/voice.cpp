#include "measure.h"
#include "voice/voice_mgr.h"
#include "voice/voice_msg.h"
#include "web/http_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <vector>

using namespace Quill::Bench;

namespace {

constexpr std::size_t LINES = 1000;

// A channel's voice messages, as the chat hands them over: addresses of uploads, lengths with and without a fraction,
// and what was heard, some of it with commas.
const std::vector<Quill::NullableText>& Lines() {
    static const std::vector<Quill::NullableText> lines = [] {
        const std::string_view heard[] = {"", "ok", "meet at the north gate, bring potions",
                                          "\u6211\u4eec\u5728\u57ce\u95e8\u53e3\u96c6\u5408",
                                          "who has the key? I need it for the second room, the one past the bridge"};
        std::vector<Quill::NullableText> made;
        for (std::size_t i = 0; i < LINES; ++i)
            made.push_back(fmt::format("voice://voiceurl=http://storage.example.test/voice/"
                                       "phone-pelbix-{}-{}-record_{}.amr,duration={},text={}",
                                       100000 + i * 7, 1798558521733 + i * 911, i, i % 3 ? 3.25 + i % 20 : 7.0,
                                       heard[i % std::size(heard)]));
        return made;
    }();
    return lines;
}

void ParseVoiceLines(benchmark::State& state) {
    const std::vector<Quill::NullableText>& lines = Lines();
    for (auto _ : state) {
        for (const Quill::NullableText& line : lines) {
            Quill::Ref<Quill::Game::VoiceMsg> voice = Quill::Game::VoiceMsg::Parse(line);
            benchmark::DoNotOptimize(voice);
        }
    }
}

// The same message, found by hand: the three keys in turn, the length read in place, the cache file beside it.
struct PlainVoice {
    std::string url;
    double duration = 0;
    std::string text;
    std::string localPath;
};

bool ScanVoiceLine(std::string_view line, PlainVoice& voice) {
    constexpr std::string_view URL_KEY = "voice://voiceurl=";
    if (!line.starts_with("voice://"))
        return false;
    const std::size_t start = line.find(URL_KEY);
    if (start == std::string_view::npos)
        return false;
    const std::size_t url = start + URL_KEY.size();
    const std::size_t duration = line.find(",duration=", url + 1);
    if (duration == std::string_view::npos)
        return false;
    const std::size_t length = duration + 10;
    const std::size_t text = line.find(",text=", length + 1);
    if (text == std::string_view::npos)
        return false;
    const char* lengthEnd = line.data() + text;
    if (std::from_chars(line.data() + length, lengthEnd, voice.duration).ptr != lengthEnd)
        return false;
    voice.url.assign(line.substr(url, duration - url));
    const std::size_t words = text + 6;
    voice.text.assign(line.substr(words, std::min(line.find('\n', words), line.size()) - words));
    voice.localPath = Quill::Game::HTTPHelper::CACHE_DIR() + voice.url.substr(voice.url.rfind('/') + 1);
    return true;
}

void ScanVoiceLines(benchmark::State& state) {
    const std::vector<Quill::NullableText>& lines = Lines();
    for (auto _ : state) {
        for (const Quill::NullableText& line : lines) {
            auto voice = std::make_unique<PlainVoice>();
            benchmark::DoNotOptimize(ScanVoiceLine(*line, *voice));
            benchmark::DoNotOptimize(voice);
        }
    }
}

const Measure g_Parse("voice.parse", "1000 lines", ParseVoiceLines, ScanVoiceLines);

} // namespace
