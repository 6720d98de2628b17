#include "device/time_of_day.h"

#include "base/text.h"

#include <langinfo.h>
#include <locale.h>

namespace Quill::Device {
namespace {

// The process itself stays in the C locale, so that numbers read the same everywhere.
locale_t UserLocale() {
    const locale_t user = newlocale(LC_TIME_MASK, "", nullptr);
    return user ? user : newlocale(LC_TIME_MASK, "C", nullptr);
}

} // namespace

std::string ShortTimeOfDay(std::time_t time) {
    static const locale_t locale = UserLocale();
    const std::string_view pattern = nl_langinfo_l(T_FMT, locale);
    const bool twelveHours = Contains(pattern, "%r") || Contains(pattern, "%p");

    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    return {text, strftime_l(text, sizeof text, twelveHours ? "%-I:%M %p" : "%H:%M", &local, locale)};
}

} // namespace Quill::Device
