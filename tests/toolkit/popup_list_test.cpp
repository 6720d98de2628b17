/*
 * Drives a popup list through the calls a tap would make and checks the value, the label, the
 * listener and the option lines. The fixture builds one button that carries a sprite, the popup
 * and a child label, then steps frames before a test begins. A test opens the list, looks up its
 * lines below the button and picks one of them by clicking it. The listener reads the popup from
 * ToolkitPopupList::Current(), so what it records depends on that being set while onChange runs.
 */
#include "engine/application.h"
#include "support/frames.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/label.h"
#include "toolkit/popup_list.h"
#include "toolkit/sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using Quill::Testing::StepFrames;
using testing::ElementsAre;

class PopupListTest : public testing::Test {
protected:
    PopupListTest() {
        BindToolkit();
        button.AddComponent<ToolkitSprite>()->SetDimensions(120, 30);
        label = SceneObject::Create("Label", &button).AddComponent<ToolkitLabel>().Get();
        popup = button.AddComponent<ToolkitPopupList>().Get();
        popup->items = {"Low", "Medium", "High"};
        popup->textLabel = label;
        popup->onChange.Add([this] { heard.push_back(ToolkitPopupList::Current()->Value()); });
        StepFrames();
    }
    ~PopupListTest() override { Plinth::Application::Shutdown(); }

    // The lines of the open list, in order.
    std::vector<ToolkitPopupOption*> Options() {
        std::vector<ToolkitPopupOption*> options;
        // With no such object below the button the result is empty, which is how a test sees that
        // a closed list is gone.
        if (SceneObject* list = button.FindByName("Drop-down List")) {
            for (const auto& each : list->GetComponents<ToolkitPopupOption>(SceneObject::Reach::AllChildren))
                options.push_back(each.Get());
        }
        return options;
    }

    // Member initialisers run before the constructor's body, so the button already exists when the
    // body adds components to it.
    SceneObject& button = SceneObject::Create("Quality");
    ToolkitLabel* label = nullptr;
    ToolkitPopupList* popup = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PopupListTest, ShowsItsFirstOptionUntilAnotherIsChosenFromTheOpenList) {
    EXPECT_EQ(popup->Value(), "Low");
    EXPECT_EQ(label->Text(), "Low");

    popup->OnClick();
    ASSERT_TRUE(popup->IsOpen());
    const std::vector<ToolkitPopupOption*> options = Options();
    ASSERT_EQ(options.size(), 3U);
    EXPECT_EQ(options[2]->Owner().GetComponent<ToolkitLabel>()->Text(), "High");

    options[2]->OnClick();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->Value(), "High");
    EXPECT_EQ(label->Text(), "High");
    // IsOpen turns false at once, but the lines are looked for after frames have passed.
    StepFrames();
    EXPECT_TRUE(Options().empty());

    // Choosing the option that is shown tells no one.
    popup->Show();
    Options()[2]->OnClick();
    // One entry proves two silences: the initial Low was not announced, nor was the second choice
    // of High.
    EXPECT_THAT(heard, ElementsAre("High"));
}

TEST_F(PopupListTest, ClosesUnchosenWhenTappedAgainOrTurnedOff) {
    popup->OnClick();
    popup->OnClick();
    EXPECT_FALSE(popup->IsOpen());

    popup->Show();
    button.SetActive(false);
    EXPECT_FALSE(popup->IsOpen());
    button.SetActive(true);
    popup->Show();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Value(), "Low");
    EXPECT_TRUE(heard.empty());
}

TEST_F(PopupListTest, AListWithoutOptionsDoesNotOpen) {
    popup->items.clear();
    popup->OnClick();
    EXPECT_FALSE(popup->IsOpen());
}

} // namespace
} // namespace Vellum
