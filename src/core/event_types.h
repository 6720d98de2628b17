#pragma once

#include <cstdint>

namespace Quill::Core {

// The built-in event ids. Those that scripts define lie above `EndOfEnum`.
enum class EnumEventType : std::int32_t {
#define EVENT(name, ...) name,
#define RESERVED(name) name,
#include "core/event_types.inc"
#undef EVENT
#undef RESERVED
};

} // namespace Quill::Core
