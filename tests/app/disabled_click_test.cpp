#include "app/wiring.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::App {
namespace {

// A click that nothing takes, or one on a disabled object, sounds through the member that scripts may replace.
TEST(DeadClicks, ReachAScriptThatReplacedTheDisabledButtonSound) {
    Wire();
    Plinth::SceneObject& disabled = Plinth::SceneObject::Create("Disabled");
    disabled.SetTag("disabled");
    Testing::SetGlobal("disabled", &disabled);
    Testing::SetGlobal("bare", &Plinth::SceneObject::Create("Bare"));
    Testing::StepFrames(1, 1);
    Testing::RunScript(R"(
        local heard = {}
        hotfix(CMiscMgr, "DisabledButtonExtraProcess", function(self, go) heard[#heard + 1] = go.Name end)
        local relay = ToolkitInputRelay.Get(disabled)
        relay.onClick:Add(function() heard[#heard + 1] = "click" end)
        relay:OnClick()
        ToolkitInputRelay.Get(bare):OnClick()
        assert(#heard == 2 and heard[1] == "Disabled" and heard[2] == "Bare", table.concat(heard, ","))
        hotfix(CMiscMgr, "DisabledButtonExtraProcess"))");
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::App
