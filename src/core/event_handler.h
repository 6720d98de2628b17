#pragma once

#include "base/callback.h"
#include "core/event_argument.h"

#include <array>
#include <stdexcept>

namespace Quill::Core {

// A listener of any signature. Calling it with arguments of another shape raises.
struct EventHandler {
    template <class... Args>
    static EventHandler Of(const Callback<void(Args...)>& listener) {
        return {listener.GetTarget(), Unpack<Args...>, SHAPE_OF<Args...>};
    }

    template <class... Args>
    void Call(const Args&... args) const {
        // A listener that takes exactly these numbers needs no packing.
        if constexpr ((std::is_arithmetic_v<Args> && ...)) {
            if (invoke == Unpack<Args...>) [[likely]]
                return static_cast<TargetOf<Args...>*>(target.Get())->Invoke(args...);
        }
        const std::array<EventArgument, sizeof...(Args)> arguments{EventParameter<const Args&>::Pack(args)...};
        CallPacked(SHAPE_OF<const Args&...>, arguments);
    }

    void CallPacked(EventShape given, EventArguments arguments) const {
        if (given != shape)
            throw std::invalid_argument("the arguments of the broadcast do not fit the event's handler");
        invoke(*target, arguments);
    }

    Ref<CallTarget> target;
    void (*invoke)(CallTarget&, EventArguments) = nullptr;
    EventShape shape = 0;

private:
    template <class... Args>
    using TargetOf = typename Callback<void(Args...)>::Target;

    template <class... Args>
    static void Unpack(CallTarget& target, [[maybe_unused]] EventArguments arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            static_cast<TargetOf<Args...>&>(target).Invoke(EventParameter<Args>::Unpack(arguments[I])...);
        }(std::index_sequence_for<Args...>());
    }
};

} // namespace Quill::Core
