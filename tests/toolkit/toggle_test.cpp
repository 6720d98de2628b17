/*
 * Clicks toggles inside and outside a radio group and checks the order of the change notices that
 * their listeners collect in one list, `heard`.
 */
#include "engine/application.h"
#include "support/frames.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using testing::ElementsAre;

class ToggleTest : public testing::Test {
protected:
    ToggleTest() { BindToolkit(); }
    ~ToggleTest() override { Plinth::Application::Shutdown(); }

    ToolkitToggle& Toggle(const std::string& name, int group, bool startsActive = false) {
        SceneObject& object = SceneObject::Create(name);
        // The object stays inactive until its fields and listener are in place, so activation
        // comes with the group and starting state already set.
        object.SetActive(false);
        const Ref<ToolkitToggle> toggle = object.AddComponent<ToolkitToggle>();
        toggle->group = group;
        toggle->startsActive = startsActive;
        toggle->onChange.Add(
            [this, name] { heard.push_back(name + (ToolkitToggle::Current()->Value() ? " on" : " off")); });
        object.SetActive(true);
        return *toggle;
    }

    std::vector<std::string> heard;
};

TEST_F(ToggleTest, ARadioGroupKeepsOneOnAndTellsTheOneGoingOffFirst) {
    ToolkitToggle& a = Toggle("A", 1, true);
    ToolkitToggle& b = Toggle("B", 1);
    ToolkitToggle& free = Toggle("Free", 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ToolkitToggle::GetActiveToggle(1), &a);

    // The second click on B adds nothing, since a grouped toggle stays on when clicked again;
    // Free, in group 0, goes on and then off.
    b.OnClick();
    b.OnClick();
    free.OnClick();
    free.OnClick();
    EXPECT_THAT(heard, ElementsAre("A off", "B on", "Free on", "Free off"));
    EXPECT_EQ(ToolkitToggle::GetActiveToggle(1), &b);

    heard.clear();
    b.optionCanBeNone = true;
    b.OnClick();
    // `a` comes on without a notice, as the second argument is false.
    a.Set(true, false);
    EXPECT_THAT(heard, ElementsAre("B off"));
    EXPECT_TRUE(a.Value());
}

} // namespace
} // namespace Vellum
