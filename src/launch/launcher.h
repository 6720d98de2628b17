#pragma once

#include "engine/bundle.h"
#include "engine/scene_object.h"

namespace Quill::Launch {

enum class EnumLauncherStatus { LoadGameLauncher, LoadCommon, LoadMain, PreloadResource, Done };
enum class EnumLauncherResult { Succeeded, Failed };

// How far the launch has come, and its first stage: it loads the shaders and makes the `GameLauncher`, which goes on
// from there. `Result` counts once `Status` is `Done`.
class Launcher final : public Object {
public:
    // The code bundle is downloaded like any other file, and never run.
    static constexpr std::string_view CODE_ASSET_NAME = "assets/res/code.bytes";
    static constexpr std::string_view CODE_BUNDLE_NAME = "assets/res/code.bytes.assetbundle";
    static constexpr std::string_view GAMELAUNCHER_ASSET_NAME = "assets/res/gamelauncher.prefab";
    static constexpr std::string_view GAMELAUNCHER_BUNDLE_NAME = "assets/res/gamelauncher.prefab.assetbundle";
    static constexpr std::string_view SHADER_BUNDLE_NAME = "assets/res/shader.assetbundle";

    // Whether bundles are opened over several frames, and whether assets come from bundles at all. The floors that
    // act on them keep them.
    static bool& AsyncLoad;
    static bool& UseBundle;

    static Launcher& Inst();

    // An engine routine.
    Routine LaunchGameCoroutine();
    void OnLaunchSucceeded();
    // The entry of a native helper library, which this client does not have: always false.
    static bool LoadGame(std::uint64_t code, std::int32_t size, std::int32_t buildType, std::string_view version);

    EnumLauncherStatus Status = EnumLauncherStatus::LoadGameLauncher;
    EnumLauncherResult Result = EnumLauncherResult::Succeeded;
    // From 0 to 1, for scripts; they take it on from 0.3.
    float PreloadResourceProgress = 0;
    // The logos are over.
    bool CanLoadLogin = false;

private:
    Launcher();

    Ref<Plinth::Bundle> m_Shaders;
    Handle<Plinth::SceneObject> m_LauncherGO;
};

} // namespace Quill::Launch
