#include "engine/bundle.h"

#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/scene_object.h"

namespace {

void ReadEverything(Plinth::Bytes archive) try {
    const auto bundle = Plinth::Bundle::LoadFromMemory(std::move(archive));
    for (const std::string& name : bundle->AssetNames()) {
        if (const auto root = bundle->LoadAsset<Plinth::SceneObject>(name))
            root->Instantiate()->DestroyImmediate();
    }
} catch (const Quill::FormatError&) {
}

} // namespace

// Checksums keep mutations from reaching an archive's files, so the input is also tried as the file itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Plinth::BindEngine();
    const Plinth::Bytes input(data, data + size);
    ReadEverything(input);
    if (!input.starts_with("PK"))
        ReadEverything(Plinth::WriteBundle({{input.find("children") != input.npos ? "a.prefab" : "a.asset", input}}));
    Plinth::UnloadUnusedAssets();
    Plinth::Application::Step(0);
    return 0;
}
