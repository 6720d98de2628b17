#pragma once

#include "base/files.h"
#include "core/coroutine_mgr.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/temp_dir.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quill::UI {

// Starts what the window manager needs on `root`: the content folder, the ticks and routines each frame (125 ms a
// frame; the routines stepped early in the frame, as the main behaviour's update does in the game), the resource
// manager with `root` as its host, and the manager with its three layer roots.
inline Ref<CUIManager> StartWindowManager(Plinth::SceneObject& root, const std::filesystem::path& content) {
    Plinth::Paths::SetContent(content);
    Resources::BindResources();
    BindUI();
    Core::CTickMgr::Init(33);
    Plinth::Application::FrameBegan().Add([] {
        Core::CTickMgr::OnTick(125);
        Core::CCoroutineMgr::Inst().Update();
    });
    root.KeepAcrossScenes();
    Resources::CResourceMgr::s_FindHost =
        [host = Handle<Plinth::Behaviour>(root.AddComponent<Plinth::Behaviour>().Get())] { return host.Get(); };
    Resources::CResourceMgr::Inst().StartUp();
    Ref<CUIManager> manager = root.AddComponent<CUIManager>();
    manager->BgUIRoot = &Plinth::SceneObject::Create("Bg", &root);
    manager->BaseUIRoot = &Plinth::SceneObject::Create("Base", &root);
    manager->PopUIRoot = &Plinth::SceneObject::Create("Pop", &root);
    return manager;
}

// The window manager on a UI root with its three layers, over a content folder of window templates.
class WindowManagerTest : public testing::Test {
protected:
    WindowManagerTest() : manager(StartWindowManager(root, content.Path())) {}
    ~WindowManagerTest() override { Plinth::Application::Shutdown(); }

    // Under "assets/res/", as the bundle of that one asset.
    void Ship(const std::string& path, const std::string& json) const {
        const std::string name = "assets/res/" + path;
        WriteFileAtomically(content.Path() / (name + ".assetbundle"), Plinth::WriteBundle({{name, json}}));
    }
    // The window of the template "ui/prefab/<name>.prefab".
    CUIModule& Module(const std::string& name, UIParentType type = UIParentType::POP_UI_ROOT, bool dontDestroy = false,
                      bool acrossScene = false) {
        modules.push_back(New<CUIModule>(name, "ui/prefab/" + name + ".prefab", type, dontDestroy, acrossScene, false));
        return *modules.back();
    }
    // Shows it and steps until its load has ended.
    Plinth::SceneObject* Shown(CUIModule& module) {
        CUIManager::ShowUI(&module);
        EXPECT_TRUE(Testing::StepUntil([&] { return !CUIManager::IsLoading(&module); }));
        return manager->GetStagel(&module);
    }

    Testing::TempDir content;
    Plinth::SceneObject& root = Plinth::SceneObject::Create("UIRoot");
    Ref<CUIManager> manager;
    std::vector<Ref<CUIModule>> modules;
};

} // namespace Quill::UI
