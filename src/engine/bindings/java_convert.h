#pragma once

#include "engine/java.h"
#include "script/convert.h"

// A script value crosses as the Java type that is nearest to it; a function is a runnable.
template <>
struct Quill::Script::Convert<Plinth::JavaValue> {
    static Fit Fits(Stack, int) { return Fit::Loose; }

    static Plinth::JavaValue Get(Stack stack, int index) {
        switch (stack.TypeAt(index)) {
        case Type::Nil:
            return {};
        case Type::Boolean:
            return GetAs<bool>(stack, index);
        case Type::Integer:
            return GetAs<std::int32_t>(stack, index);
        case Type::Number:
            return GetAs<float>(stack, index);
        case Type::String:
            return GetAs<std::string>(stack, index);
        case Type::Function:
            return GetAs<Action>(stack, index);
        default:
            return GetAs<Ref<Plinth::JavaObject>>(stack, index);
        }
    }

    static void Push(Stack stack, const Plinth::JavaValue& value) {
        const auto push = [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                stack.PushNil();
            else
                Convert<T>::Push(stack, held);
        };
        std::visit(push, value);
    }

private:
    template <class T>
    static Plinth::JavaValue GetAs(Stack stack, int index) {
        return Plinth::Detail::ToJava(Convert<T>::Get(stack, index));
    }
};
