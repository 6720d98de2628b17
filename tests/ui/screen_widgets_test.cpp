/*
 * Checks that a full-screen widget is kept two units larger than the screen each way, following
 * later size changes, and that PanelUpdate picks up the panel on its object.
 */
#include "engine/application.h"
#include "engine/screen.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/screen_widgets.h"

#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

TEST(ScreenWidgets, AFullScreenWidgetOutgrowsTheScreenByTwoUnitsAsItChanges) {
    BindUI();
    Plinth::Screen::width = 300;
    Plinth::Screen::height = 200;
    SceneObject& backdrop = SceneObject::Create("Backdrop");
    auto texture = backdrop.AddComponent<Vellum::ToolkitTexture>();
    backdrop.AddComponent<UIWidgetFullScreen>();
    Testing::StepFrames();
    EXPECT_EQ(texture->Width(), 302);
    EXPECT_EQ(texture->Height(), 202);
    // Only the width changes, so 640 + 2 = 642 while the height stays at 200 + 2 = 202.
    Plinth::Screen::width = 640;
    Testing::StepFrames();
    EXPECT_EQ(texture->Width(), 642);
    EXPECT_EQ(texture->Height(), 202);

    auto panel = backdrop.AddComponent<Vellum::ToolkitPanel>();
    Testing::SetGlobal("backdrop", Ref<SceneObject>(&backdrop));
    // `updater` is left global because the check after the next frame runs as a separate script.
    Testing::RunScript("updater = backdrop:AddComponent(PanelUpdate)");
    Testing::StepFrames();
    EXPECT_TRUE(Testing::RunScript<bool>("return updater.m_Panel ~= nil"));
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::UI
