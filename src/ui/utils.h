#pragma once

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/object.h"
#include "base/text.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plinth {
class Camera;
class PictureTexture;
} // namespace Plinth

namespace Quill::UI {

// The user interface's text helpers: times read from server text and shown as what remains, colour tokens of the
// design data, and pictures of what a camera sees, kept or saved for sharing. Main thread only.
class Utils {
public:
    // From the first six runs of digits: year, month, day, hour, minute, second. Nothing for null, empty text or
    // fewer runs; a date that cannot be raises `std::out_of_range`.
    static std::optional<DateTime> GetTime(const NullableText& timeString);
    // A date and perhaps a time in any of the usual year-first or day-last forms. Nothing for null or empty text;
    // text that is no date raises `FormatError`.
    static std::optional<DateTime> GetTimeByFormat(const NullableText& timeString);
    // "1天2小时", "1小时1分" or "1分30秒", whichever time comes first.
    static std::string TimeRemainingString(DateTime endTime, DateTime nowTime);
    // Replaces every colour token of the design data's colour layout with its colour text.
    static std::string ConvertSpecialColorString(const std::string& origin);
    // Chat and game text in the toolkit's markup, with its links; windows show text through this, so that scripts
    // may replace it.
    static NullableText TranslateToVellumText(const NullableText& text);

    // What the camera sees, drawn once into a clear picture of that size; its own target stays.
    static Ref<Plinth::PictureTexture> GetCameraPhoto(int width, int height, Plinth::Camera& camera);
    // Writes the picture, replacing what is there. A failure is logged, never raised.
    static void SaveShareImg(ByteView data, const std::string& imagePath);

private:
    // The colour layout, in the table's order; read on first use.
    static inline std::vector<std::pair<std::string, std::string>> s_SpecialColor;
};

} // namespace Quill::UI
