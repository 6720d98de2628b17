/*
 * Sets up what the audio tests share: paths that point to temporary folders, script bindings, a
 * captured log and a host object that runs routines. Sample and Tones give source trees, Pack
 * turns one into content on disk, and Start creates the manager that reads it, so Pack has to come
 * before Start. The managers behind it are singletons, reached here through references and
 * handles.
 */
#pragma once

#include "audio/banks/fmod_mgr.h"
#include "audio/banks/runtime_manager.h"
#include "audio/bindings/bindings.h"
#include "audio/sound/sound_manager.h"
#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "pack/packer.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/sound.h"
#include "support/temp_dir.h"

#include <nlohmann/json.hpp>

namespace Quill::Testing {

// A game whose sound content the packer writes, and a sound manager started on it.
class SoundTest : public testing::Test {
public:
    SoundTest() {
        Plinth::Paths::SetContent(content.Path());
        Plinth::Paths::SetHome(home.Path());
        Audio::BindAudio();
        Audio::SoundManager::FollowSettings();
        Core::CLogMgr::EnableLog = true;
        host->Owner().KeepAcrossScenes();
        // The function is static and can outlive the fixture, so it holds its own copy of the
        // handle; a captured this would dangle after the test.
        Resources::CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
    }

    // The sample's own sound content.
    static Pack::FileTree Sample() {
        Pack::FileTree sources;
        for (const char* name : {"sound/banks.json", "assets/res/SoundManager.prefab"})
            sources[name] = ReadFile(std::string(QUILL_SAMPLE_DIR) + "/" + name);
        return sources;
    }

    // Banks of events that each play a tone of this many seconds, and nothing else.
    static Pack::FileTree Tones(const std::map<std::string, std::vector<std::string>>& banks, double seconds = 0.05) {
        nlohmann::ordered_json description;
        // The packer refuses a game without a master bank, so an empty one is always there. Events
        // given for that name are added to the same list, while another bank without events gets
        // no entry.
        description["banks"]["Master Bank.bank"] = nlohmann::json::array();
        for (const auto& [bank, events] : banks) {
            for (const std::string& path : events)
                description["banks"][bank].push_back(
                    {{"path", path}, {"sound", {{"tone", {{"frequency", 440}, {"seconds", seconds}}}}}});
        }
        return {{"sound/banks.json", description.dump()}};
    }

protected:
    void Pack(const Pack::FileTree& sources, const std::vector<std::string>& scrambled = {}) {
        Pack::FileTree packed = Pack::PackGame(sources);
        // Scrambles the packed files in memory, between packing and writing, so the disk only sees
        // the final form.
        Pack::ScrambleFiles(packed, scrambled);
        Pack::WriteTree(packed, content.Path());
    }

    Audio::SoundManager& Start() {
        manager = Plinth::SceneObject::Create("SoundManager").AddComponent<Audio::SoundManager>();
        // An ASSERT cannot stand here, as it returns nothing and this function returns a
        // reference.
        EXPECT_TRUE(StepUntil([] { return Audio::SoundManager::Inst() != nullptr; }));
        return *manager;
    }

    TempDir content;
    TempDir home;
    LogCapture log;
    Handle<Plinth::Behaviour> host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    Handle<Audio::SoundManager> manager;
    Audio::RuntimeManager& runtime = Audio::RuntimeManager::Instance();
};

} // namespace Quill::Testing
