/*
 * Writes voice messages as chat lines and reads them back. `Parse` lets `FindVoiceText` cut the
 * line into views, has `ReadVoiceLength` check the number, and only then builds a message with its
 * own copies and the cache path for the address. `EncapsulateToMsg` is the writing side, which
 * `VoiceRecordInfo` also uses, so the keys and number format there must stay in step with the
 * reader.
 */
#include "voice/voice_msg.h"

#include "base/numbers.h"
#include "script/hotfix.h"
#include "voice/voice_mgr.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace Quill::Voice {
namespace {

// Begins with the same text as `VoiceMsg::VoicePrefix`; the writer builds this key from that
// prefix, so the two must change together.
constexpr std::string_view URL_KEY = "voice://voiceurl=";
constexpr std::string_view DURATION_KEY = ",duration=";
constexpr std::string_view TEXT_KEY = ",text=";
constexpr double LONGEST_SHOWN = 30.0;

// The first `needle` that starts at or after `from` and ends by `to`, counting what the search passed over.
std::size_t FindBefore(std::string_view line, std::string_view needle, std::size_t from, std::size_t to,
                       std::size_t* steps) {
    // Callers search from one byte past a field's start, which can be one past `to`. The order is
    // tested first because the unsigned subtraction would otherwise wrap round to a huge length.
    if (from > to || to - from < needle.size())
        return std::string_view::npos;
    const std::size_t found = line.substr(from, to - from).find(needle);
    // A miss counts the whole range, a hit everything up to the needle's end: ",text=" found at
    // offset 2 adds 2 + 6 = 8.
    if (steps)
        *steps += found == std::string_view::npos ? to - from : found + needle.size();
    return found == std::string_view::npos ? found : from + found;
}

std::size_t LineEnd(std::string_view line, std::size_t from, std::size_t* steps) {
    // Without a line feed `find` gives the largest value, which the minimum turns into the line's
    // size.
    const std::size_t end = std::min(line.find('\n', from), line.size());
    if (steps)
        *steps += end - from;
    return end;
}

// Whole numbers without a point, everything else in at most 15 significant digits, as the chat lines have always
// been written.
std::string FormatLength(double value) {
    // `ReadVoiceLength` refuses these words, so a line written with such a length is not read back
    // as a voice message.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // 2.0 becomes "2", 0.1 + 0.2 becomes "0.3", and 1e20 becomes "1E+20" once the exponent letter
    // is raised.
    std::string text = fmt::format("{:.15g}", value);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace

std::optional<VoiceTextPieces> FindVoiceText(std::string_view line, std::size_t* steps) {
    for (std::size_t start = 0; start < line.size();) {
        start = FindBefore(line, URL_KEY, start, line.size(), steps);
        if (start == std::string_view::npos)
            return std::nullopt;
        const std::size_t url = start + URL_KEY.size();
        const std::size_t end = LineEnd(line, url, steps);
        // A later start on the same line finds its keys no earlier than this one did, so it cannot do better.
        const std::size_t duration = FindBefore(line, DURATION_KEY, url + 1, end, steps);
        if (duration != std::string_view::npos) {
            const std::size_t length = duration + DURATION_KEY.size();
            // Starting one byte on demands a length of at least one character. The first ",text="
            // after it ends the length, so later ones belong to the words: "3,text=a,text=b" gives
            // "3" and "a,text=b".
            const std::size_t text = FindBefore(line, TEXT_KEY, length + 1, end, steps);
            if (text != std::string_view::npos) {
                const std::size_t words = text + TEXT_KEY.size();
                return VoiceTextPieces{line.substr(url, duration - url), line.substr(length, text - length),
                                       line.substr(words, end - words)};
            }
        }
        // Goes on after the line feed. On the last line this passes the size and ends the loop.
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<double> ReadVoiceLength(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto blank = [&](char c) { return BLANKS.find(c) != std::string_view::npos; };
    if (!text.empty() && (blank(text.front()) || blank(text.back()))) {
        // Text made of blanks alone has no first character to keep and is no length.
        const std::size_t first = text.find_first_not_of(BLANKS);
        if (first == std::string_view::npos)
            return std::nullopt;
        text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    }
    // `from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused
    // below; otherwise it would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    // A digit or a point must lead, which leaves out "nan" and "inf"; the reader takes no hexadecimal.
    const std::size_t lead = text.starts_with('-') ? 1 : 0;
    // The size test comes first, as "" and "-" have no character at `lead`. The cast is needed
    // because `isdigit` is undefined for negative values.
    if (text.size() <= lead || !(std::isdigit(static_cast<unsigned char>(text[lead])) || text[lead] == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "3s" is refused, and so is a lone ".", where
    // nothing is read.
    if (end != text.data() + text.size())
        return std::nullopt;
    // Too small for a double is no length at all; too large for one is no finite number.
    if (error == std::errc::result_out_of_range) {
        // The reader reports the same error for both extremes, so the exponent's sign tells them
        // apart: "1e-400" gives 0, "1e400" gives nothing.
        const std::size_t exponent = text.find_first_of("eE");
        if (exponent == std::string_view::npos || text.substr(exponent + 1).find('-') == std::string_view::npos)
            return std::nullopt;
        return text.starts_with('-') ? -0.0 : 0.0;
    }
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

VoicePlayInfo::VoicePlayInfo() {
    HOTFIX_CTOR(VoicePlayInfo);
}

VoicePlayInfo::VoicePlayInfo(NullableText urlPath, EBelongToPanel belongToPanel, bool pauseOtherSound) {
    HOTFIX_CTOR(VoicePlayInfo, urlPath, belongToPanel, pauseOtherSound);
    BelongToPanel = belongToPanel;
    UrlPath = std::move(urlPath);
    PasueOtherSound = pauseOtherSound;
    // Read from the member, since the parameter has been moved from by now.
    LocalPath = VoiceMgr::GetDownloadFilePath(UrlPath);
}

std::string VoiceMsg::EncapsulateToMsg() {
    HOTFIX(VoiceMsg, EncapsulateToMsg);
    return VoicePrefix + "voiceurl=" + UrlPath.value_or("") + ",duration=" + FormatLength(Duration) +
           ",text=" + Text.value_or("");
}

Ref<VoiceMsg> VoiceMsg::Parse(const NullableText& msg) {
    HOTFIX_STATIC(VoiceMsg, Parse, msg);
    if (!msg || !msg->starts_with(VoicePrefix))
        return nullptr;
    // The prefix test only rules out ordinary chat quickly. The message found may start later than
    // the line's first character.
    const std::optional<VoiceTextPieces> pieces = FindVoiceText(*msg);
    if (!pieces)
        return nullptr;
    const std::optional<double> length = ReadVoiceLength(pieces->duration);
    if (!length)
        return nullptr;
    auto voice = New<VoiceMsg>();
    // The pieces point into `msg`, so the message takes copies that outlive it.
    voice->UrlPath = std::string(pieces->url);
    voice->Duration = *length;
    voice->Text = std::string(pieces->text);
    voice->LocalPath = VoiceMgr::GetDownloadFilePath(voice->UrlPath);
    return voice;
}

Ref<VoicePlayInfo> VoiceMsg::GetVoicePlayInfo(EBelongToPanel belongToPanel) {
    HOTFIX(VoiceMsg, GetVoicePlayInfo, belongToPanel);
    auto info = New<VoicePlayInfo>();
    info->UrlPath = UrlPath;
    // Copied rather than derived from the address, so a message whose `LocalPath` was not filled
    // gives a request without one.
    info->LocalPath = LocalPath;
    info->BelongToPanel = belongToPanel;
    info->PasueOtherSound = true;
    return info;
}

std::int32_t VoiceMsg::DurationDisplayValue() {
    HOTFIX(VoiceMsg, DurationDisplayValue);
    // Single precision first, so that a hair above a whole number shows that number.
    const auto shown = static_cast<float>(std::min(Duration, LONGEST_SHOWN));
    // 5.2 shows 6 and 47 shows 30, while 5.0000001 becomes 5 in single precision and shows 5
    // rather than 6.
    return Saturate<std::int32_t>(std::ceil(static_cast<double>(shown)));
}

VoiceRecordInfo::VoiceRecordInfo() {
    HOTFIX_CTOR(VoiceRecordInfo);
    MaxRecordTime = 11;
    BelongToPanel = EBelongToPanel::Undefined;
    needTranslate = true;
}

VoiceRecordInfo::VoiceRecordInfo(std::uint32_t channelId) {
    HOTFIX_CTOR(VoiceRecordInfo, channelId);
    // The argument's type alone selects the constructor: 32 bits mean a channel, 64 bits a
    // receiver. Unlike the default one, these leave the limit at 0 and speech-to-text off, for the
    // caller to set.
    ChannelId = channelId;
    BelongToPanel = EBelongToPanel::Undefined;
}

VoiceRecordInfo::VoiceRecordInfo(Ref<Data::VARBINARY> groupImId) {
    HOTFIX_CTOR(VoiceRecordInfo, groupImId);
    GroupImId = std::move(groupImId);
    BelongToPanel = EBelongToPanel::GroupIm;
}

VoiceRecordInfo::VoiceRecordInfo(std::uint64_t receiverId) {
    HOTFIX_CTOR(VoiceRecordInfo, receiverId);
    ReceiverId = receiverId;
    BelongToPanel = EBelongToPanel::Im;
}

std::string VoiceRecordInfo::GetVoiceMsgString() {
    HOTFIX(VoiceRecordInfo, GetVoiceMsgString);
    // Goes through a temporary message so that the line has a single writer. `UrlPath` is filled
    // by the upload, so before that the line carries an empty address.
    auto voice = New<VoiceMsg>();
    voice->UrlPath = UrlPath;
    voice->Duration = TimeDuration;
    voice->Text = Text;
    return voice->EncapsulateToMsg();
}

} // namespace Quill::Voice
