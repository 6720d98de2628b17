#pragma once

#include "base/object.h"
#include "base/text.h"

#include <vector>

namespace Quill::Game {

// A city of China's administrative divisions, as the scripts fill it from a division list. Main thread only.
class CChinaDivision_City final : public Object {
public:
    NullableText divisionCode;
    NullableText divisionLevel;
    NullableText pinyin;
    NullableText divisionName;
    NullableText divisionTname;
    NullableText divisionId;
    NullableText divisionAbbName;
    NullableText isdeleted;
    NullableText parentId;

    const NullableText& friendlyName() const { return divisionName; }
};

// A province, with its cities.
class CChinaDivision_Province final : public Object {
public:
    NullableText divisionCode;
    NullableText divisionLevel;
    NullableText pinyin;
    NullableText divisionName;
    NullableText divisionTname;
    NullableText divisionId;
    NullableText divisionAbbName;
    NullableText isdeleted;
    NullableText parentId;
    std::vector<Ref<CChinaDivision_City>> children;

    const NullableText& friendlyName() const { return divisionName; }
};

} // namespace Quill::Game
