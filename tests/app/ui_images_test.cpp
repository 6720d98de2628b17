#include "app/sample_world.h"

namespace Quill::Testing {
namespace {

using Plinth::Picture;

// The sample at its login window; nothing on that window moves between two captures of the screen.
class UIImages : public SampleOnScreen {
protected:
    // Steps frames until neither image has a load running.
    static bool Settle() {
        return StepUntil([] { return RunScript<bool>("return image.LoadingCount == 0 and raw.LoadingCount == 0"); },
                         1.0 / 30);
    }
};

// The login window's feather takes the skill icons; a raw image beside it takes the same materials by path. A load
// whose material is already cached ends within a frame or two while a fresh one still reads its bundle, which is how
// the test makes the first of two requests end last.
TEST_F(UIImages, OfTwoRequestsInARowOnlyTheSecondShowsAlsoWhenTheFirstEndsLast) {
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
    StepFrames(5, 1.0 / 30);
    RunScript(R"(
        local feather = SampleLogin.root:Find("Feather")
        widget = feather:GetComponent("ToolkitTexture")
        image = feather:AddComponent("Quill.UI.CUITexture")
        local holder = Plinth.SceneObject("Raw")
        holder:SetParent(SampleLogin.root)
        element = holder:AddComponent("Plinth.RawImage")
        raw = holder:AddComponent("Quill.UI.CRawImage")
        SKILL = "UI/Texture/Skill/Material/"
        function Ask(name)
            image:LoadSkillIcon(name, false)
            raw:LoadMaterial(SKILL, name, false)
        end
        function Shows(r, g)
            local function Is(material)
                return material ~= nil and math.abs(material.color.r - r) < 1e-3 and math.abs(material.color.g - g) < 1e-3
            end
            return Is(widget.material) and Is(element.Material)
        end
        function ShowsFrost() return Shows(0.3, 0.65) end
        function ShowsEmber() return Shows(1, 0.45) end)");

    RunScript("Ask('frost')");
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(RunScript<bool>("return ShowsFrost()"));
    StepFrames(1, 1.0 / 30);
    const Picture frost = Plinth::Graphics::CaptureScreen();

    // Ember has never been read, frost is cached: frost ends first, and ember, ending after it, is dropped.
    RunScript("Ask('ember'); Ask('frost')");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return ShowsFrost()"); }, 1.0 / 30));
    EXPECT_EQ(RunScript<int>("return image.LoadingCount"), 1) << "the first request is still loading";
    EXPECT_EQ(RunScript<int>("return raw.LoadingCount"), 1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(RunScript<bool>("return ShowsFrost()"));
    EXPECT_EQ(RunScript<std::string>("return image.lastPath"), "UI/Texture/Skill/Material/frost.mat");
    StepFrames(1, 1.0 / 30);
    EXPECT_EQ(Changed(frost, Plinth::Graphics::CaptureScreen()), 0) << "the late first image never reached the screen";

    RunScript("Ask('ember')");
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(RunScript<bool>("return ShowsEmber()"));
    StepFrames(1, 1.0 / 30);
    const Picture ember = Plinth::Graphics::CaptureScreen();
    EXPECT_GT(Changed(frost, ember), 500) << "the two images look apart where the feather stands";

    // Both cached now, so they end in the order asked: the second still wins.
    RunScript("Ask('frost'); Ask('ember')");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(RunScript<bool>("return ShowsEmber()"));
    StepFrames(1, 1.0 / 30);
    EXPECT_EQ(Changed(ember, Plinth::Graphics::CaptureScreen()), 0);

    // Cleared by an empty name straight after a request, the widget stays empty once that load ends.
    RunScript("Ask('frost'); Ask('')");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(RunScript<bool>("return widget.material == nil and element.Material == nil"));
}

} // namespace
} // namespace Quill::Testing
