#include "render/bindings/bindings.h"

#include "game/bindings/bindings.h"
#include "records/bindings/bindings.h"
#include "resources/bindings/bindings.h"

#include <utility>

namespace Quill::Engine {

void BindRender() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindResources();
    Game::BindGame();
    BindRecords();
    BindSceneBehaviours();
    Game::BindModelAnimators();
    BindClientObjects();
    BindRenderObject();
    BindModelTables();
    BindShaderCommands();
    BindPreDraw();
    BindCameraFilters();
    BindEffectLight();
    BindImagePostEffects();
    BindUIEffects();
    BindCameraControl();
}

} // namespace Quill::Engine
