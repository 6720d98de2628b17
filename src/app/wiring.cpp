#include "app/wiring.h"

#include "app/bindings/bindings.h"
#include "device/bindings/bindings.h"
#include "device/zembla_mgr.h"
#include "engine/bindings/bindings.h"
#include "game/bindings/bindings.h"
#include "patch/bindings/bindings.h"
#include "patch/patch_mgr.h"
#include "records/bindings/bindings.h"

#include <utility>

namespace Quill {

void Wire() {
    if (static bool wired = false; std::exchange(wired, true))
        return;
    Plinth::BindEngine();
    BindDevice();
    Engine::BindPatch();
    BindRecords();
    Game::BindGame();
    Engine::BindMain();

    ZemblaMgr::s_PatchVersion = [] { return Engine::PatchMgr::Inst().PatchVersion(); };
}

} // namespace Quill
