#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"
#include "resources/resource_loaders.h"
#include "ui/manager_stage.h"

#include <map>
#include <string>

namespace Quill::UI {

// Hands out assets made in the test, each once the test lets it go, so that loads end in whatever order a test wants.
class HeldAssets final : public Resources::IResourceLoader {
public:
    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string path,
                         Ref<Core::WaitForResourceLoad> ret) override {
        if (!assets.contains(path))
            co_return;
        while (held.contains(path))
            co_yield nullptr;
        ret->Resource = assets.at(path);
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }

    // A material that shows a picture of one colour, held until `Release`.
    Ref<Plinth::Material> Material(const std::string& path, Plinth::Color color = {}) {
        const auto material = New<Plinth::Material>();
        material->mainTexture = Texture(path + ".png", color);
        Ship(path, material);
        return material;
    }
    Ref<Plinth::PictureTexture> Texture(const std::string& path, Plinth::Color color = {}) {
        const auto texture = New<Plinth::PictureTexture>(Plinth::Picture(2, 2, Plinth::Pixel::From(color)));
        Ship(path, texture);
        return texture;
    }
    void Ship(const std::string& path, Ref<Plinth::Entity> asset) {
        assets.insert_or_assign(path, std::move(asset));
        held.insert_or_assign(path, true);
    }
    void Release(const std::string& path) { held.erase(path); }

    std::map<std::string, Ref<Plinth::Entity>> assets;
    std::map<std::string, bool> held;
};

// The resource manager and the routines of the window manager's stage, with `loader` as the first way to assets.
class ImageStage : public WindowManagerTest {
protected:
    ImageStage() { Resources::CResourceMgr::Inst().RegisterLoader(*loader); }

    // Steps until the routines that `Release` let go have run.
    static void Settle() { Testing::StepFrames(12); }

    Ref<HeldAssets> loader = New<HeldAssets>();
};

} // namespace Quill::UI
