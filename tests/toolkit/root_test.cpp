/*
 * Checks how the cut-out margins turn from pixels into the units of a root, from C++ and from
 * scripts. The fixture fixes the screen at 50 by 100 pixels and collects the logged lines, so both
 * the scale and the log can be compared exactly.
 */
#include "engine/application.h"
#include "engine/screen.h"
#include "support/scripting.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;

class RootTest : public testing::Test {
protected:
    RootTest() {
        BindToolkit();
        Plinth::Screen::width = 50;
        Plinth::Screen::height = 100;
        ToolkitRoot::logSink = [this](const std::string& line) { lines.push_back(line); };
    }
    ~RootTest() override { Plinth::Application::Shutdown(); }

    std::vector<std::string> lines;
};

TEST_F(RootTest, CutOutMarginsAreCountedInUnitsOfTheFirstRoot) {
    // Without a root a unit is a pixel.
    EXPECT_EQ(ToolkitRoot::VirtualIPhoneXWidthMargin(), 90);
    // Reading the height margin logs two lines; reading the width margin logs none, as the empty
    // list further down shows.
    EXPECT_EQ(ToolkitRoot::VirtualIPhoneXHeightMargin(), 132);
    EXPECT_THAT(lines, ElementsAre("marginheight == 132", "pixelSizeAdjustment == 1"));
    lines.clear();

    // 200 units over 100 pixels; a second root does not count.
    for (const int height : {200, 50}) {
        // The first root gives 200 / 100 = 2 units to a pixel, so 90 becomes 180 and 132 becomes
        // 264. The second would give 0.5 and a width margin of 45.
        auto root = Plinth::SceneObject::Create("Root").AddComponent<ToolkitRoot>();
        root->scalingStyle = ScalingStyle::Constrained;
        root->manualHeight = height;
    }
    EXPECT_EQ(ToolkitRoot::VirtualIPhoneXWidthMargin(), 180);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(RunScript<float>("return ToolkitRoot.VirtualIPhoneXHeightMargin"), 264);
    EXPECT_THAT(lines, ElementsAre("marginheight == 264", "pixelSizeAdjustment == 2"));

    EXPECT_FALSE(ToolkitRoot::EnableIPhoneXAdaptation());
    RunScript(R"(
        ToolkitRoot.EnableIPhoneXAdaptation = true
        assert(ToolkitRoot.s_EnableIPhoneXAdaptation)
        ToolkitRoot.IPhoneXWidthMargin = 45)");
    EXPECT_TRUE(ToolkitRoot::s_EnableIPhoneXAdaptation);
    // The margin set by the script is in pixels: 45 * 2 = 90.
    EXPECT_EQ(ToolkitRoot::VirtualIPhoneXWidthMargin(), 90);
}

} // namespace
} // namespace Vellum
