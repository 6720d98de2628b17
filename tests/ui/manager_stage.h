#pragma once

#include "core/coroutine_mgr.h"
#include "core/tick_mgr.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/paths.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_manager.h"

#include <filesystem>

namespace Quill::UI {

// Starts what the window manager needs on `root`: the content folder, the ticks and routines each frame (125 ms a
// frame), the resource manager with `root` as its host, and the manager with its three layer roots.
inline Ref<CUIManager> StartWindowManager(Plinth::SceneObject& root, const std::filesystem::path& content) {
    Plinth::Paths::SetContent(content);
    Engine::BindResources();
    BindUI();
    Engine::CTickMgr::Init(33);
    Plinth::Application::FrameBegan().Add([] {
        Engine::CTickMgr::OnTick(125);
        Engine::CCoroutineMgr::Inst().Update();
    });
    root.KeepAcrossScenes();
    Engine::CResourceMgr::s_FindHost =
        [host = Handle<Plinth::Behaviour>(root.AddComponent<Plinth::Behaviour>().Get())] { return host.Get(); };
    Engine::CResourceMgr::Inst().StartUp();
    Ref<CUIManager> manager = root.AddComponent<CUIManager>();
    manager->BgUIRoot = &Plinth::SceneObject::Create("Bg", &root);
    manager->BaseUIRoot = &Plinth::SceneObject::Create("Base", &root);
    manager->PopUIRoot = &Plinth::SceneObject::Create("Pop", &root);
    return manager;
}

} // namespace Quill::UI
