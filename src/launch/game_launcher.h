#pragma once

#include "engine/behaviour.h"

#include <array>

namespace Quill::Launch {

// The second stage of the launch: it makes `Main` with the UI root, loads the templates that every screen needs one at
// a time, loads the scripts and runs "main.lua", and then makes the sound manager under the UI root. The scripts
// finish the launch with the routines below, which are for `CCoroutineMgr`, and then call `SetSucceeded`.
class GameLauncher final : public Plinth::Behaviour {
public:
    static constexpr std::string_view MAIN_BUNDLE_NAME = "assets/res/main.prefab.assetbundle";
    static constexpr std::string_view MAIN_ASSET_NAME = "assets/res/main.prefab";
    // Window templates loaded ahead and kept; one that cannot be loaded is skipped.
    static constexpr std::array<std::string_view, 7> PRELOAD_PREFABS = {
        "UI/Prefab/SignIn/SignInWnd.prefab",
        "UI/Prefab/DailyOnline/DailyOnline.prefab",
        "UI/Prefab/BonusPool/BonusPool.prefab",
        "Assets/Res/UI/Prefab/HuangSong/HuangSong.prefab",
        "Assets/Res/UI/Prefab/HuangSong/HuangSongTreasure.prefab",
        "Assets/Res/UI/Prefab/HuangSong/HuangSongCommodity.prefab",
        "Assets/Res/UI/Prefab/GardenWnd/GardenWnd.prefab",
    };
    // The templates that every screen needs: without one of them the launch fails.
    static constexpr std::string_view EMOTION_ASSET_NAME = "ui/prefab/emotiontemplate.prefab";
    static constexpr std::string_view BGDIALOG_ASSET_NAME = "ui/prefab/common/dialogwithbg.prefab";
    static constexpr std::string_view BGDIALOG_ASSET_NAME2 = "ui/prefab/common/dialogwithbg2.prefab";
    static constexpr std::string_view ITEM_TEMPLATE = "ui/prefab/common/itemtemplate.prefab";
    static constexpr std::string_view ITEM_TEMPLATE_2 = "ui/prefab/common/itemtemplate_2.prefab";
    static constexpr std::string_view WAITING_NAME = "ui/prefab/WaitingWnd.prefab";
    static constexpr std::string_view BACKGROUND_NAME = "ui/prefab/BackgroundWnd.prefab";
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

} // namespace Quill::Launch
