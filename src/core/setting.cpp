/*
 * Destroys entities for the core in the manner that `s_UseDestroyMethod` selects.
 */
#include "core/setting.h"

#include "engine/log.h"
#include "engine/scene_object.h"

namespace Quill::Core {
namespace {

// A scene object counts as an asset only when it is a template; other entities count by their
// type.
bool IsAsset(const Plinth::Entity& entity) {
    const auto* object = dynamic_cast<const Plinth::SceneObject*>(&entity);
    return object ? object->IsTemplate() : dynamic_cast<const Plinth::Asset*>(&entity) != nullptr;
}

} // namespace

void Setting::DestroyObject(Plinth::Entity* obj, bool allowDestroyAssets) {
    if (!obj)
        return;
    // `allowDestroyAssets` has a say only when this flag is off.
    if (s_UseDestroyMethod)
        obj->Destroy();
    else if (allowDestroyAssets || !IsAsset(*obj))
        obj->DestroyImmediate();
    else
        Plinth::Log::Error("The asset \"" + obj->Name() + "\" may not be destroyed");
}

} // namespace Quill::Core
