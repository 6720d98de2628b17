/*
 * Maps kinds of asset files to the functions that read them. One constant table holds a row per
 * kind, and the two lookups search it by type name or by file extension. The readers either build
 * an asset straight from the bytes or make an empty one and fill its fields, with checks of size
 * and consistency around that.
 */
#include "engine/asset_types.h"

#include "base/text.h"
#include "engine/animation.h"
#include "engine/animator_controller.h"
#include "engine/graphics/font.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/template_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {
namespace {

template <class T>
Ref<Entity> Construct(Bytes bytes, Bundle&) {
    return New<T>(std::move(bytes));
}

// For assets described by fields: makes an empty one, then lets `ReadFields` set it from the
// bytes, with the bundle at hand for what they refer to.
template <class T>
Ref<Entity> Fill(Bytes bytes, Bundle& bundle) {
    const Ref<T> asset = New<T>();
    ReadFields(*asset, bytes, bundle);
    return asset;
}

Ref<Entity> ReadTexture(Bytes bytes, Bundle&) {
    return PictureTexture::Decode(bytes);
}

// The half of reading a texture that needs neither the bundle nor an entity; `WrapPicture` is the
// other half.
std::any DecodePicture(Bytes bytes) {
    return Picture::Decode(bytes);
}

Ref<Entity> WrapPicture(std::any picture) {
    // Moves the picture out of the box instead of copying it. Anything but a `Picture` in there
    // raises `std::bad_any_cast`.
    return New<PictureTexture>(std::any_cast<Picture&&>(std::move(picture)));
}

Ref<Entity> ReadMesh(Bytes bytes, Bundle& bundle) {
    Ref<Entity> mesh = Fill<Mesh>(std::move(bytes), bundle);
    // Can only be checked once both the triangles and the vertices are filled in.
    if (!mesh.As<Mesh>()->IsWellFormed())
        throw Quill::FormatError("the triangles do not fit the vertices");
    return mesh;
}

Ref<Entity> ReadClip(Bytes bytes, Bundle& bundle) {
    // Refused before any field is read, so an oversized file costs no parsing. A file of exactly
    // the limit passes.
    if (bytes.size() > AnimationClip::MAX_FILE_BYTES)
        throw Quill::FormatError(fmt::format("a clip is larger than {} bytes", AnimationClip::MAX_FILE_BYTES));
    return Fill<AnimationClip>(std::move(bytes), bundle);
}

Ref<Entity> ReadModelMesh(Bytes bytes, Bundle& bundle) {
    if (bytes.size() > Mesh::MAX_FILE_BYTES)
        throw Quill::FormatError(fmt::format("a mesh is larger than {} bytes", Mesh::MAX_FILE_BYTES));
    return ReadMesh(std::move(bytes), bundle);
}

Ref<Entity> ReadSkin(Bytes bytes, Bundle& bundle) {
    if (bytes.size() > Skin::MAX_FILE_BYTES)
        throw Quill::FormatError(fmt::format("a skin is larger than {} bytes", Skin::MAX_FILE_BYTES));
    Ref<Entity> skin = Fill<Skin>(std::move(bytes), bundle);
    skin.As<Skin>()->CheckComplete();
    return skin;
}

template <class T>
Ref<Entity> ReadController(Bytes bytes, Bundle& bundle) {
    if (bytes.size() > AnimatorController::MAX_FILE_BYTES)
        throw Quill::FormatError(
            fmt::format("an animator controller is larger than {} bytes", AnimatorController::MAX_FILE_BYTES));
    return Fill<T>(std::move(bytes), bundle);
}

// Gives a function the exact signature that `AssetType::read` needs, when its own parameters or
// result differ but convert.
template <auto Read>
Ref<Entity> ReadWith(Bytes bytes, Bundle& bundle) {
    return Read(bytes, bundle);
}

// The first row doubles as the fallback of `OfFile`, so text must stay on top. The dot in each
// extension keeps ".controller" from claiming a file that ends in ".overridecontroller".
constexpr AssetType TYPES[] = {
    {"text", "", false, Construct<TextAsset>},
    {"template", ".prefab", true, ReadWith<ReadTemplate>},
    {"scene", ".plinth", true, nullptr},
    {"data", ".asset", true, ReadWith<ReadDataAsset>},
    {"texture", ".png .jpg .jpeg", false, ReadTexture, false, DecodePicture, WrapPicture},
    {"font", ".ttf .ttc .otf", false, Construct<Font>, true},
    {"shader", ".shader", false, Construct<Shader>},
    {"material", ".mat", true, Fill<Material>},
    {"mesh", ".mesh", true, ReadModelMesh},
    {"skin", ".skin", true, ReadSkin},
    {"animation", ".anim", true, ReadClip},
    {"controller", ".controller", true, ReadController<AnimatorController>},
    {"override", ".overridecontroller", true, ReadController<AnimatorOverrideController>},
};

} // namespace

const AssetType* AssetType::Named(std::string_view name) {
    const AssetType* found = std::ranges::find(TYPES, name, &AssetType::name);
    return found != std::end(TYPES) ? found : nullptr;
}

const AssetType& AssetType::OfFile(std::string_view path) {
    // "Hero.PNG" becomes "hero.png" and so finds the texture row.
    const std::string lowered = Quill::ToLower(path);
    for (const AssetType& type : TYPES) {
        for (const std::string_view extension : Quill::Split(type.extensions, ' ')) {
            // Each path ends with the empty string, so without the first test the text row could
            // claim them all.
            if (!extension.empty() && lowered.ends_with(extension))
                return type;
        }
    }
    return TYPES[0];
}

} // namespace Plinth
