/*
 * Binds the constants of both classes by expanding the shared list a second time, with macros that
 * register each entry where const_prop.h declares it. An entry added to the list reaches C++ and
 * scripts together.
 */
#include "script/bind.h"
#include "sdk/bindings/bindings.h"
#include "sdk/const_prop.h"

namespace Quill::Sdk {

using namespace Script;

void BindSdkConstants() {
    Class<ConstProp> prop("ConstProp");
    Class<AdvertConstProp> advert("AdvertConstProp");
// The script name is the entry's identifier. The value parameter of the other forms goes unused,
// because the class member already holds it.
#define PROP_NAME(Name) prop.Constant(#Name, ConstProp::Name);
#define PROP_TEXT(Name, value) prop.Constant(#Name, ConstProp::Name);
#define PROP_INT(Name, value) prop.Constant(#Name, ConstProp::Name);
#define PROP_REAL(Name, value) prop.Constant(#Name, ConstProp::Name);
#define ADVERT_NAME(Name) advert.Constant(#Name, AdvertConstProp::Name);
#define ADVERT_TEXT(Name, value) advert.Constant(#Name, AdvertConstProp::Name);
#include "sdk/sdk_constants.inc"
#undef ADVERT_TEXT
#undef ADVERT_NAME
#undef PROP_REAL
#undef PROP_INT
#undef PROP_TEXT
#undef PROP_NAME
    prop.Constructor<>();
    advert.Constructor<>();
}

} // namespace Quill::Sdk
