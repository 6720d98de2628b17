#pragma once

#include "script/stack.h"

// How a type crosses, for code that must not include the conversions: the hot-fix slots. Every declaration in
// script/bind.h fills in the crossings of the types that it uses, so the conversions are instantiated where the
// bindings are, and a method's file only reads a pointer.
namespace Quill::Script::Detail {

struct Crossing {
    void (*push)(Stack stack, const void* value);
    // Constructs a `T` at `into` from the value at `index`; raises `Mismatch`.
    void (*get)(Stack stack, int index, void* into);
};

template <class T>
inline const Crossing* g_Crossing = nullptr;

} // namespace Quill::Script::Detail
