#pragma once

#include "engine/async_operation.h"
#include "engine/scene_object.h"

#include <cstdint>
#include <variant>

namespace Plinth {

// What a message hands its method besides the receiver: nothing, a text, a number or a component.
using MessageArgument = std::variant<std::monostate, std::string, double, std::int64_t, Handle<Component>>;

// The one scene that is live.
namespace Scene {

// Empty until a scene has been loaded.
const std::string& Name();
const std::vector<Ref<SceneObject>>& Roots();

// The first active object at a path such as "Panel/Title". The path may begin anywhere in the scene, unless it
// starts with a slash.
SceneObject* Find(std::string_view path);

// Replaces every object that is not kept across scenes by the scene of that name, from an open bundle or the built-in
// one. `Load` answers false, and `LoadAsync` null, when there is no such scene. A damaged scene changes nothing:
// `Load` raises, and `LoadAsync` logs the error and ends.
bool Load(std::string_view name);
Ref<AsyncOperation> LoadAsync(std::string_view name);

// In the next frame, calls `method` with `text` on each component of the object at `path` that shows scripts such
// a method. Any thread may send.
void SendMessage(std::string path, std::string method, std::string text);
// Now, calls `method` on each component of `object` that shows scripts such a method, with `argument` unless it is
// empty; whether any did. A call that fails is logged and the others go on.
bool SendMessageNow(SceneObject& object, std::string_view method, const MessageArgument& argument = {});

} // namespace Scene

// The layers' names, which the setting "scene.layers" gives.
namespace Layers {

inline constexpr int COUNT = 32;

// -1 when no layer has that name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// The camera mask of the layers of those names; a name that no layer has adds nothing.
int GetMask(const std::vector<std::string>& names);

} // namespace Layers
} // namespace Plinth
