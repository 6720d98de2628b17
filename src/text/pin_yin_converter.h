#pragma once

#include "base/object.h"

#include <string>
#include <string_view>

namespace Quill::Text {

// Spells the 6763 Chinese characters of GB2312 in pinyin, each with one reading, a capital and no tone: 中国 is
// "ZhongGuo". Every other character stays as it is. Any thread may use it.
class PinYinConverter : public Object {
public:
    static std::string Get(std::string_view text);
    static std::string Get(char16_t character);

    // Only the first letter of each syllable.
    static std::string GetFirst(std::string_view text);
    static std::string GetFirst(char16_t character);
};

} // namespace Quill::Text
