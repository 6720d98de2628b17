/*
 * Turns server and design text into what the UI shows, and takes and saves camera pictures. Each
 * public method starts with its hotfix hook, ahead of any native work, so a script replacement
 * sees the untouched arguments. The two time readers share one contract for missing text but
 * differ on bad text: one skims digit runs, the other hands the text to the game's date parser.
 * The colour table is the only state kept between calls.
 */
#include "ui/utils.h"

#include "base/files.h"
#include "base/text.h"
#include "data/design/design_data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "game/date_parser.h"
#include "richtext/chat_link.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <filesystem>

namespace Quill::UI {
namespace {

constexpr int NEEDED_FIELDS = 6;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The first runs of digits, as many as are needed; a run too long for an integer raises.
std::vector<int> DigitRuns(std::string_view text) {
    std::vector<int> runs;
    // Stopping at six runs means later digits, such as a fraction of a second, are neither parsed
    // nor able to raise. Whatever is not a digit merely separates: "2024-01-05 10:20:30" gives
    // 2024, 1, 5, 10, 20, 30.
    for (std::size_t at = 0; at < text.size() && runs.size() < NEEDED_FIELDS;) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        int value = 0;
        if (std::from_chars(text.data() + at, text.data() + end, value).ec != std::errc{})
            throw std::out_of_range(fmt::format("the number {} of a time is too large", text.substr(at, end - at)));
        runs.push_back(value);
        at = end;
    }
    return runs;
}

// The two clocks are read one after the other, so their difference is slightly off the true
// offset. Rounding to whole minutes removes that: 28799.99 s is 479.9998 minutes, rounds to 480
// and gives 28800.
int LocalZoneSeconds() {
    return static_cast<int>(std::lround(DateTime::Now().SecondsSince(DateTime::UtcNow()) / 60) * 60);
}

} // namespace

std::optional<DateTime> Utils::GetTime(const NullableText& timeString) {
    HOTFIX_STATIC(Utils, GetTime, timeString);
    if (!timeString || timeString->empty())
        return std::nullopt;
    const std::vector<int> runs = DigitRuns(*timeString);
    // Text without separators counts as one run, so "20240105" ends here with nothing.
    if (runs.size() < NEEDED_FIELDS)
        return std::nullopt;
    return DateTime(runs[0], runs[1], runs[2], runs[3], runs[4], runs[5]);
}

std::optional<DateTime> Utils::GetTimeByFormat(const NullableText& timeString) {
    HOTFIX_STATIC(Utils, GetTimeByFormat, timeString);
    if (!timeString || timeString->empty())
        return std::nullopt;
    const std::optional<DateTime> time = Game::ParseDateTime(*timeString, DateTime::Now().Date(), LocalZoneSeconds());
    // A failed parse raises instead of returning nothing, so an empty result tells the caller that
    // the text was missing, not malformed.
    if (!time)
        throw FormatError("not a date and time: " + *timeString);
    return time;
}

std::string Utils::TimeRemainingString(DateTime endTime, DateTime nowTime) {
    HOTFIX_STATIC(Utils, TimeRemainingString, endTime, nowTime);
    // The sign is dropped, so an end time already past reads like one still ahead. 93784 s gives 1
    // day, 26 % 24 = 2 hours, 3 minutes and 4 seconds, shown as "1天2小时".
    const auto total = static_cast<std::int64_t>(std::abs(endTime.SecondsSince(nowTime)));
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    if (days > 0)
        return fmt::format("{}天{}小时", days, hours);
    if (hours > 0)
        return fmt::format("{}小时{}分", hours, minutes);
    return fmt::format("{}分{}秒", minutes, seconds);
}

std::string Utils::ConvertSpecialColorString(const std::string& origin) {
    HOTFIX_STATIC(Utils, ConvertSpecialColorString, origin);
    // Emptiness doubles as the "not read yet" mark: while the design data yields no rows, each
    // call tries again.
    if (s_SpecialColor.empty()) {
        const Ref<Data::BddTable> root = Data::DesignData::_G;
        const Ref<Data::BddValue> table = root ? root->Item("Pelbix_ColorLayout") : nullptr;
        for (const auto rows = table && table->IsNotNil() ? table->GetEnumerator() : nullptr; rows && rows->MoveNext();)
            s_SpecialColor.emplace_back(rows->Current()->Key->ToString(),
                                        rows->Current()->Value->Item("Color")->StrValue().value_or(""));
    }
    std::string text = origin;
    // Tokens are replaced one after another in table order, so a later token also matches inside
    // colour text that an earlier one put in.
    for (const auto& [token, color] : s_SpecialColor) {
        // An empty token would match everywhere.
        if (!token.empty())
            text = ReplaceAll(text, token, color);
    }
    return text;
}

NullableText Utils::TranslateToVellumText(const NullableText& text) {
    HOTFIX_STATIC(Utils, TranslateToVellumText, text);
    return RichText::ChatLinkMgr::TranslateToVellumText(text);
}

Ref<Plinth::PictureTexture> Utils::GetCameraPhoto(int width, int height, Plinth::Camera& camera) {
    HOTFIX_STATIC(Utils, GetCameraPhoto, width, height, camera);
    // Holding a reference keeps the camera's own target alive while the camera points at the
    // photo.
    const Ref<Plinth::RenderTexture> own = camera.TargetTexture();
    const auto photo = New<Plinth::RenderTexture>(width, height, false);
    camera.SetTargetTexture(photo.Get());
    try {
        camera.Render();
    } catch (const std::exception&) {
        camera.SetTargetTexture(own.Get());
        throw;
    }
    // The camera gets its target back before the pixels are read, so a failing read cannot leave
    // it aimed at a texture about to be released.
    camera.SetTargetTexture(own.Get());
    auto texture = New<Plinth::PictureTexture>(photo->ReadBack());
    texture->SetName("CameraPhoto");
    return texture;
}

void Utils::SaveShareImg(ByteView data, const std::string& imagePath) {
    HOTFIX_STATIC(Utils, SaveShareImg, data, imagePath);
    try {
        WriteFileAtomically(imagePath, data);
        Plinth::Log::Info("保存图片成功：" + imagePath);
    } catch (const std::exception& error) {
        Plinth::Log::Warning(std::string("保存分享图片失败：") + error.what());
    }
}

} // namespace Quill::UI
