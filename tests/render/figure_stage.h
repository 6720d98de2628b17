#pragma once

#include "base/files.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "render/bindings/bindings.h"
#include "render/render_object.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace Quill::Render {

// Serves the templates that a test gives it, each held back for as long as the test keeps its path in `held`.
class ShelfLoader final : public Resources::IResourceLoader {
public:
    void Put(const std::string& path, const std::string& json) {
        m_Bundles[path] = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"shelf.prefab", json}}));
    }

    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string path,
                         Ref<Core::WaitForResourceLoad> ret) override {
        const auto found = m_Bundles.find(path);
        const auto asset = assets.find(path);
        if (found == m_Bundles.end() && asset == assets.end())
            co_return;
        ++loads[path];
        while (held.contains(path))
            co_yield nullptr;
        ret->Resource =
            asset != assets.end() ? asset->second : found->second->LoadAsset<Plinth::SceneObject>("shelf.prefab");
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }

    // Handed out as they are.
    std::map<std::string, Ref<Plinth::Entity>> assets;
    std::set<std::string> held;
    std::map<std::string, int> loads;

private:
    std::map<std::string, Ref<Plinth::Bundle>> m_Bundles;
};

// The resource manager stepped with the routines, 125 ms a frame, over a shelf of small figures: a model with a
// hand, a back and a head, a weapon, and parts of which two carry the same effect point.
class FigureStage : public testing::Test {
protected:
    using SceneObject = Plinth::SceneObject;

    FigureStage() {
        Plinth::Paths::SetContent(content.Path());
        BindRender();
        Core::CLogMgr::EnableLog = true;
        Core::CTickMgr::Init(33);
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        host->Owner().KeepAcrossScenes();
        Resources::CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        mgr.StartUp();
        mgr.RegisterLoader(*shelf);
        shelf->Put("Man.prefab", R"({"name": "235man", "children": [
            {"name": "Spine", "children": [{"name": "Back"}, {"name": "Hand", "active": false}]},
            {"name": "Head"}]})");
        shelf->Put("Other.prefab", R"({"name": "other", "children": [{"name": "Back"}, {"name": "Hand"}]})");
        shelf->Put("Sword.prefab", R"({"name": "sword"})");
        shelf->Put("Hat.prefab", R"({"name": "hat", "children": [{"name": "WeaponEffectPoint02"}]})");
        shelf->Put("Cape.prefab", R"({"name": "cape", "children": [{"name": "WeaponEffectPoint02"}]})");
    }

    CRenderObject& Figure(const std::string& path = "Man.prefab", SceneObject* parent = nullptr) {
        return *CRenderObject::CreateRenderObject(path, parent, "Figure");
    }

    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : object.Children())
            names.push_back(child->Name());
        return names;
    }

    Testing::TempDir content;
    Handle<Plinth::Behaviour> host = SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    Testing::LogCapture log;
    // Read when the manager is made: the content folder holds loose files, of which there are none.
    bool looseFiles = !std::exchange(Resources::CResourceMgr::s_UseBundle, false);
    Resources::CResourceMgr& mgr = Resources::CResourceMgr::Inst();
    Ref<ShelfLoader> shelf = New<ShelfLoader>();
};

} // namespace Quill::Render
