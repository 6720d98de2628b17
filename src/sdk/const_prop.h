#pragma once

#include <cstdint>
#include <string_view>

namespace Quill::Sdk {

// Property keys, feature flags, codes and callback types of the publisher's SDK.
class ConstProp {
public:
#define PROP_NAME(Name) static constexpr std::string_view Name = #Name;
#define PROP_TEXT(Name, value) static constexpr std::string_view Name = value;
#define PROP_INT(Name, value) static constexpr std::int32_t Name = value;
#define PROP_REAL(Name, value) static constexpr double Name = value;
#define ADVERT_NAME(Name)
#define ADVERT_TEXT(Name, value)
#include "sdk/sdk_constants.inc"
#undef ADVERT_TEXT
#undef ADVERT_NAME
#undef PROP_REAL
#undef PROP_INT
#undef PROP_TEXT
#undef PROP_NAME
};

// Event names and keys of the advertising SDK.
class AdvertConstProp {
public:
#define PROP_NAME(Name)
#define PROP_TEXT(Name, value)
#define PROP_INT(Name, value)
#define PROP_REAL(Name, value)
#define ADVERT_NAME(Name) static constexpr std::string_view Name = #Name;
#define ADVERT_TEXT(Name, value) static constexpr std::string_view Name = value;
#include "sdk/sdk_constants.inc"
#undef ADVERT_TEXT
#undef ADVERT_NAME
#undef PROP_REAL
#undef PROP_INT
#undef PROP_TEXT
#undef PROP_NAME
};

} // namespace Quill::Sdk
