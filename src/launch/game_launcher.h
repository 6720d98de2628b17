#pragma once

#include "engine/behaviour.h"

namespace Quill {

// The second stage of the launch: it makes `Main`, loads the scripts and runs "main.lua". The scripts finish the launch
// with the routines below, which are for `CCoroutineMgr`, and then call `SetSucceeded`.
class GameLauncher final : public Plinth::Behaviour {
public:
    static constexpr std::string_view MAIN_BUNDLE_NAME = "assets/res/main.prefab.assetbundle";
    static constexpr std::string_view MAIN_ASSET_NAME = "assets/res/main.prefab";
    static constexpr std::string_view SOUND_ASSET_NAME = "SoundManager.prefab";

    GameLauncher();

    Routine PreloadResource();
    Routine LoadSound();
    // Then tries again the code patches that failed for want of the data.
    static Routine LoadDesignData();
    static Routine StartGame();

    static void SetSucceeded();
    static void SetFailed();
    static void UpdateProgress(float progress);

private:
    void OnStart() override;
    Routine LoadMain();
};

} // namespace Quill
