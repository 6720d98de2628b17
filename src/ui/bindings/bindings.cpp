/*
 * Runs the binding functions of the toolkit, the game, rich text and the interface in one fixed
 * order, once per process.
 */
#include "ui/bindings/bindings.h"

#include "game/bindings/bindings.h"
#include "richtext/bindings/bindings.h"
#include "toolkit/bindings/bindings.h"

#include <utility>

namespace Quill::UI {

void BindUI() {
    // The flag is set before any binding starts, so a nested call returns at once too.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Vellum::BindToolkit();
    Game::BindGame();
    RichText::BindRichText();
    BindPlaceholders();
    BindModules();
    BindWindows();
    BindUIManager();
    BindCommon();
    BindLoading();
    BindMessageBoxes();
    BindMiddleNotices();
    BindGMWindow();
    BindButtons();
    BindTabs();
    BindOtherWidgets();
    BindListViews();
    BindScrollViews();
    BindImages();
}

} // namespace Quill::UI
