#pragma once

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/bundle.h"
#include "resources/resource_loaders.h"
#include "support/frames.h"
#include "ui/manager_stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quill::UI {

// Hands out the one template that no bundle holds, once the test lets it go: a load that takes as long as the test
// wants.
class HeldLoader final : public Resources::IResourceLoader {
public:
    HeldLoader(std::string path, const std::string& json)
        : m_Path(std::move(path)),
          m_Bundle(Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"held.prefab", json}}))) {}

    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string path,
                         Ref<Core::WaitForResourceLoad> ret) override {
        if (path != m_Path)
            co_return;
        while (held)
            co_yield nullptr;
        ret->Resource = m_Bundle->LoadAsset<Plinth::SceneObject>("held.prefab");
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }

    bool held = true;

private:
    std::string m_Path;
    Ref<Plinth::Bundle> m_Bundle;
};

// The window manager with the level events 87, 88, 89, 93 and the shows (98) written down as they arrive.
class LoadingStage : public WindowManagerTest {
protected:
    LoadingStage() {
        Core::CLogMgr::EnableLog = true;
        Hear<std::string_view>(Core::EnumEventType::StartLoadScene, "87");
        Hear<std::string_view>(Core::EnumEventType::StartUnloadScene, "88");
        Hear<>(Core::EnumEventType::LoadingSceneFinished, "89");
        Hear<>(Core::EnumEventType::ViewLoadingQueueFinish, "93");
        removers.push_back(Core::EventManager::AddListener<bool, std::string_view>(
            Core::EnumEventType::ShowUIPreDraw,
            [this](bool shown, std::string_view name) { events.push_back(fmt::format("98 {} {}", shown, name)); }));
    }
    ~LoadingStage() override {
        for (const Action& remove : removers)
            remove();
    }

    template <class... Args>
    void Hear(Core::EnumEventType type, std::string number) {
        removers.push_back(Core::EventManager::AddListener<Args...>(type, [this, number](const Args&... args) {
            std::string line = number;
            ((line += fmt::format(" {}", args)), ...);
            events.push_back(line);
        }));
    }

    // A level whose scene has a "SceneRoot" that carries the level's name in a child.
    void Level(const std::string& name) {
        Ship("levels/" + ToLower(name) + ".plinth",
             fmt::format(R"({{"children": [{{"name": "SceneRoot", "children": [{{"name": "{}"}}]}}]}})", name));
    }

    Testing::LogCapture log;
    std::vector<std::string> events;
    std::vector<Action> removers;
};

} // namespace Quill::UI
