#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "script/bind.h"

namespace Plinth {

using namespace Quill::Script;

void BindAssets() {
    Class<Asset, Entity>("Plinth.Asset");
    Class<TextAsset, Asset>("Plinth.TextAsset")
        .Property("Content", &TextAsset::Content)
        .Property("Text", &TextAsset::Text);

    Class<Bundle, Entity>("Plinth.Bundle")
        .Static("LoadFromMemory", &Bundle::LoadFromMemory)
        .Static("LoadFromMemoryAsync", &Bundle::LoadFromMemoryAsync)
        .Static("UnloadUnusedAssets", UnloadUnusedAssets)
        .StaticProperty("BuiltIn", &Bundle::BuiltIn)
        .Property("AssetNames", &Bundle::AssetNames)
        .Method("Contains", &Bundle::Contains)
        .Method("LoadAsset", [](Bundle& self, std::string_view name) { return self.LoadAsset(name); })
        .Method("LoadAsset",
                [](Bundle& self, std::string_view name, const ClassInfo& kind) { return self.LoadAsset(name, kind); })
        .Method("LoadAssetAsync", &Bundle::LoadAssetAsync)
        .Method("Unload", &Bundle::Unload);

    Class<BundleLoad, AsyncOperation>("Plinth.BundleLoad").Property("Result", &BundleLoad::Result);
    Class<AssetLoad, AsyncOperation>("Plinth.AssetLoad").Property("Result", &AssetLoad::Result);
}

} // namespace Plinth
