/*
 * Runs the client's last start-up step as one routine on `CCoroutineMgr`, which starts the
 * emotions, unloads unused resources and moves `LoadProgress` along for scripts to read.
 */
#include "launch/game_main.h"

#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "resources/resource_mgr.h"
#include "richtext/emotion_mgr.h"
#include "script/hotfix.h"

#include <filesystem>

namespace Quill::Launch {

using Core::CCoroutineMgr;

Ref<Core::IWaitable> CGameMain::Start() {
    HOTFIX_STATIC(CGameMain, Start);
    LoadProgress = 0;
    return CCoroutineMgr::Inst().StartCoroutine(StartClient());
}

Routine CGameMain::StartClient() {
    HOTFIX_STATIC_ROUTINE(CGameMain, StartClient);
    // With the error code, a working directory that cannot be read gives an empty path instead of
    // an exception.
    std::error_code unknown;
    Core::CLogMgr::Log(std::filesystem::current_path(unknown).native());
    // Fixed marks, not measurements: the value stays at 0.8 for as long as the emotions take.
    LoadProgress = 0.8F;
    co_yield CCoroutineMgr::Inst().StartCoroutine(RichText::CEmotionMgr::Inst().StartUp());
    LoadProgress = 0.95F;
    Resources::CResourceMgr::Inst().UnloadUnusedResource(true);
    LoadProgress = 1;
}

void CGameMain::OnRPCTooFrequent(std::string_view message) {
    HOTFIX_STATIC(CGameMain, OnRPCTooFrequent, message);
}

void CGameMain::Prewarm() {
    HOTFIX_STATIC(CGameMain, Prewarm);
}

} // namespace Quill::Launch
