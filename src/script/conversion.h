#pragma once

namespace Quill::Script {

// How a `T` crosses between scripts and compiled code; script/convert.h says what a specialisation holds and defines
// the common ones. A type whose conversion is defined with its bindings declares the specialisation beside itself,
// so that a file that converts it without them fails to compile instead of copying it into a box.
template <class T>
struct Convert;

} // namespace Quill::Script
