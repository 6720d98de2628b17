#pragma once

#include "engine/scene_object.h"

// Makes objects from the JSON that docs/content.md describes. `bundle` supplies the assets that it refers to.
// Whatever is wrong with the text raises `FormatError`, which says where.
namespace Plinth {

class Bundle;

Ref<SceneObject> ReadTemplate(std::string_view json, Bundle& bundle);
// The scene's roots, as templates.
std::vector<Ref<SceneObject>> ReadScene(std::string_view json, Bundle& bundle);
// An asset of the class that the text names.
Ref<Asset> ReadDataAsset(std::string_view json, Bundle& bundle);
// The stored fields of an asset whose class is known.
void ReadFields(Asset& asset, std::string_view json, Bundle& bundle);

} // namespace Plinth
