#pragma once

#include "core/event_argument.h"

#include <initializer_list>

namespace Quill::Core {

// The arguments that the handlers of one event id take.
class EventSignature {
public:
    enum class Kind : std::uint8_t {
        Bool,
        Int,
        UInt,
        Long,
        ULong,
        Float,
        Double,
        Text,
        ByteArray,
        Enumeration,
        VarBinary,
        SceneObject,
        List,
        Map,
        Table,
        Any,
    };

    EventSignature(std::initializer_list<Kind> kinds);

    // By id; empty where an id is reserved.
    static std::vector<std::optional<EventSignature>> BuiltIn();

    EventShape Shape() const { return m_Shape; }

    // Converts what a script broadcasts; nothing if it does not fit. Texts are valid while `scope` lasts.
    std::optional<std::vector<EventArgument>> Convert(const Script::Scope& scope,
                                                      std::span<const Script::Value> values) const;

private:
    std::vector<Kind> m_Kinds;
    EventShape m_Shape = 0;
};

} // namespace Quill::Core
