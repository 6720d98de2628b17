#include "engine/bundle.h"

#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

#include <filesystem>

namespace {

// Each asset on its own, so that a damaged one does not hide the others.
void ReadEverything(Plinth::Bundle& bundle) {
    for (const std::string& name : bundle.AssetNames()) {
        try {
            const Plinth::Ref<Plinth::Entity> asset = bundle.LoadAsset(name);
            if (const auto root = asset.As<Plinth::SceneObject>())
                root->Instantiate()->DestroyImmediate();
            else if (name.ends_with(".plinth"))
                Plinth::Scene::Load(std::filesystem::path(name).stem().string());
        } catch (const Quill::FormatError&) {
        }
    }
}

void ReadArchive(Plinth::Bytes archive) {
    Plinth::Ref<Plinth::Bundle> bundle;
    try {
        bundle = Plinth::Bundle::LoadFromMemory(std::move(archive));
    } catch (const Quill::FormatError&) {
        return;
    }
    ReadEverything(*bundle);
    bundle->Unload(true);
}

} // namespace

// Checksums keep mutations from reaching an archive's files, so the input is also tried as each kind of JSON file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Plinth::BindEngine();
    const Plinth::Bytes input(data, data + size);
    ReadArchive(input);
    if (!input.starts_with("PK")) {
        std::vector<Plinth::ZipEntry> files;
        for (const char* name :
             {"a.prefab", "a.plinth", "a.asset", "a.mat", "a.mesh", "a.controller", "a.overridecontroller"})
            files.push_back({name, input});
        ReadArchive(Plinth::WriteBundle(files));
    }
    Plinth::UnloadUnusedAssets();
    Plinth::Application::Step(0);
    return 0;
}
