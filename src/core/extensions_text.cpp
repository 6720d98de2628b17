#include "base/numbers.h"
#include "base/pattern.h"
#include "core/extensions.h"
#include "core/ip_manager.h"
#include "core/local_string.h"

#include <fmt/core.h>

namespace Quill::Core {
namespace {

constexpr std::string_view DIGITS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view UNITS[] = {"", "十", "百", "千"};
constexpr std::string_view GROUP_UNITS[] = {"", "万", "亿"};
constexpr std::string_view MINUS = "负";
constexpr std::pair<std::string_view, std::string_view> CLEAN_UPS[] = {{"零*零", "零"}, {"零$", ""}, {"^一十", "十"}};

std::string Local(std::string_view text) {
    return LocalString::GetString(text);
}

// A pattern is translated like any other text, so it is only known when it is used.
const Pattern& LocalPattern(std::string_view source) {
    static auto& compiled = *new TextMap<Pattern>;
    const std::string translated = Local(source);
    return compiled.try_emplace(translated, translated).first->second;
}

std::string ToChineseWithinTenThousand(std::int64_t value) {
    std::string text;
    for (int position = 0; value != 0; ++position, value /= 10) {
        const std::int64_t digit = value % 10;
        text = Local(DIGITS[digit]) + (digit != 0 ? Local(UNITS[position]) : "") + text;
    }
    for (const auto& [pattern, replacement] : CLEAN_UPS)
        text = LocalPattern(pattern).Replace(text, Local(replacement));
    return text;
}

} // namespace

float Extensions::Truncate(float value, int digits) {
    // Through the decimal number that the float stands for, or 0.7 would be cut to 0.6.
    const double decimal = ParseNumber<double>(fmt::format("{:.7g}", value)).value_or(value);
    return static_cast<float>(Truncate(decimal, digits));
}

double Extensions::Truncate(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::trunc(value * scale) / scale;
}

bool Extensions::IsNumeric(std::string_view text) {
    static const Pattern DIGITS_ONLY("^[0-9]+$");
    return DIGITS_ONLY.IsMatch(text);
}

std::string Extensions::NumericString(std::string_view text) {
    static const Pattern NOT_A_DIGIT("\\D");
    return NOT_A_DIGIT.Replace(text, "");
}

std::string Extensions::RemoveBlank(std::string_view text) {
    return ReplaceAll(text, " ", "");
}

NullableText Extensions::GetLocalIp() {
    return IPManager::GetIP(ADDRESSFAM::IPv4);
}

std::string Extensions::ToChinese(int value) {
    if (value == 0)
        return Local(DIGITS[0]);
    std::string text;
    std::int64_t rest = std::abs(std::int64_t{value});
    for (const std::string_view unit : GROUP_UNITS) {
        const std::int64_t group = rest % 10000;
        rest /= 10000;
        if (group == 0)
            continue;
        const std::string gap = group < 1000 && rest != 0 ? Local(DIGITS[0]) : "";
        text = gap + ToChineseWithinTenThousand(group) + Local(unit) + text;
    }
    return value < 0 ? Local(MINUS) + text : text;
}

} // namespace Quill::Core
