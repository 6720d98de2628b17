/*
 * Declares the render classes to scripts, after the resources, game and records floors they stand
 * on. The flag is set before the first call, so a repeated or nested call does nothing.
 */
#include "render/bindings/bindings.h"

#include "game/bindings/bindings.h"
#include "records/bindings/bindings.h"
#include "resources/bindings/bindings.h"

#include <utility>

namespace Quill::Render {

void BindRender() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Resources::BindResources();
    Game::BindGame();
    Records::BindRecords();
    BindSceneBehaviours();
    Render::BindModelAnimators();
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

} // namespace Quill::Render
