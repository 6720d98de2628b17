#pragma once

#include "base/object.h"

#include <span>
#include <vector>

namespace Vellum {

// What scripts get of a list that compiled code keeps by handles: the members still alive, as they are now.
template <class T>
std::vector<Quill::Ref<T>> LiveMembers(std::span<const Quill::Handle<T>> list) {
    std::vector<Quill::Ref<T>> members;
    for (const Quill::Handle<T>& each : list) {
        if (Quill::Ref<T> member = each.Lock())
            members.push_back(std::move(member));
    }
    return members;
}

} // namespace Vellum
