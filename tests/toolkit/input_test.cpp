/*
 * Types into a ToolkitInput on a label and checks its value, its caret, the label's text and the
 * pixels drawn. Text and keys arrive either straight through OnText and OnKey, which act at once,
 * or through Plinth::Input, which needs a frame to deliver them. The field has to be selected
 * before it takes typing. The first fixture selects it from code on a screen without a
 * ToolkitCamera; the second has that camera and selects by touch. The caret is blue on a black
 * background, so counting blue pixels finds the caret and the composition underline.
 */
#include "drawing/stage.h"
#include "engine/clipboard.h"
#include "engine/graphics/font.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/camera.h"
#include "toolkit/events.h"
#include "toolkit/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using Plinth::Key;
using Plinth::KeyPress;
using Plinth::Pixel;

// An input field on the label of the middle of a 100 by 200 screen, whose units are its pixels.
std::string Screen() {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] }],
                "children": [{ "name": "Panel", "components": [{ "class": "ToolkitPanel" }],
                               "children": [{ "name": "Field",
                                              "components": [{ "class": "ToolkitLabel", "width": 90, "height": 30,
                                                               "pivot": "Left", "fontSize": 24,
                                                               "overflowMethod": "ClampContent" },
                                                             { "class": "ToolkitInput", "defaultText": "请输入",
                                                               "caretColor": [0, 0, 1, 1] }] }] }] })";
}

KeyPress Press(Key key, bool shift = false, bool control = false) {
    KeyPress press;
    press.key = key;
    press.shift = shift;
    press.control = control;
    return press;
}

class InputTest : public Stage {
protected:
    // The scene names no font, so the label gets one here before the first frame is stepped.
    InputTest() {
        BindToolkit();
        shown = &Show(Screen());
        Plinth::SceneObject& field = *shown->Find("Panel/Field");
        // The label's pivot is its left edge, so at -50 from the middle it starts at the screen's
        // left edge and covers columns 0 to 90.
        field.SetLocalPosition({-50, 0, 0});
        label = field.GetComponent<ToolkitLabel>();
        label->SetTrueTypeFont(font.Get());
        input = field.GetComponent<ToolkitInput>();
        Frame();
    }

    void Frame() { Quill::Testing::StepFrames(1); }

    // Sends the presses in order within the current frame; a test that looks at the label or the
    // screen afterwards steps a frame itself.
    void Keys(std::initializer_list<KeyPress> presses) {
        for (const KeyPress& press : presses)
            input->OnKey(press);
    }

    // Pixels of the screen that are mostly blue, in a band of rows counted from the top.
    static int BlueIn(int fromY, int toY) {
        const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
        int count = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Rows are stored from the bottom, so with a height of 200 the row 110 from the
                // top is read at 89.
                const Pixel p = screen.At(x, screen.Height() - 1 - y);
                // The limits on red and green keep white or grey text from counting, since its
                // blue is high as well.
                count += p.b > 200 && p.r < 60 && p.g < 60 ? 1 : 0;
            }
        }
        return count;
    }

    Ref<Plinth::Font> font = Quill::New<Plinth::Font>(FontFile());
    Plinth::SceneObject* shown = nullptr;
    ToolkitLabel* label = nullptr;
    ToolkitInput* input = nullptr;
};

TEST_F(InputTest, ComposedTextShowsUnderlinedAtTheCaretUntilItIsHandedOver) {
    // An empty field that is not selected shows its default text. Selecting it clears the label,
    // while the value is empty throughout.
    EXPECT_EQ(label->Text(), "请输入");
    input->Select(true);
    EXPECT_EQ(label->Text(), "");
    Plinth::Input::InjectText("ab");
    Frame();
    EXPECT_EQ(input->Value(), "ab");

    Plinth::Input::InjectComposition({"中", 3, 0});
    Frame();
    Frame();
    // The composition is only displayed: the label shows it after \"ab\", but the value must not
    // take it before it is handed over as text.
    EXPECT_EQ(input->Value(), "ab");
    EXPECT_EQ(label->Text(), "ab中");
    // Under the composed character runs a line in the caret's colour, at the bottom of the line.
    const int underline = BlueIn(110, 113);
    EXPECT_GT(underline, 10);

    // The composition is emptied before the finished text arrives, so the character is not shown
    // twice, once as composed and once as written.
    Plinth::Input::InjectComposition({});
    Plinth::Input::InjectText("中");
    Frame();
    Frame();
    EXPECT_EQ(input->Value(), "ab中");
    EXPECT_EQ(input->CaretPosition(), 3);
    // Fewer blue pixels, not none: the field is still selected, and its caret may reach into the
    // same rows.
    EXPECT_LT(BlueIn(110, 113), underline);

    input->RemoveFocus();
    Frame();
    EXPECT_EQ(Plinth::PointerDispatcher::KeyboardFocus(), nullptr);
    // The whole screen is searched, as neither caret nor underline may remain once the focus is
    // gone.
    EXPECT_EQ(BlueIn(0, 200), 0);
}

TEST_F(InputTest, KeysEditAndMoveWithoutSplittingCharacters) {
    input->Select(true);
    struct Step {
        std::vector<KeyPress> keys;
        std::string_view typed;
        std::string_view value;
        // Counted in UTF-16 units, so 中 is one and 😀 is two.
        int caret;
    };
    // Each step goes on from the text and caret the last one left. \"ab中😀\" puts the caret at 2 +
    // 1 + 2 = 5, and one Backspace removes both units of the emoji, giving 3. Two Lefts lead to 1,
    // where \"x\" makes \"axb中\" with the caret at 2. Later, End and two shifted Lefts select
    // \"b中\", which \"y\" replaces. In the last step the second Backspace meets an empty field and
    // changes nothing.
    const Step steps[] = {
        {{}, "ab中😀", "ab中😀", 5},
        {{Press(Key::Backspace)}, "", "ab中", 3},
        {{Press(Key::Left), Press(Key::Left)}, "x", "axb中", 2},
        {{Press(Key::Home), Press(Key::Delete)}, "", "xb中", 0},
        {{Press(Key::End), Press(Key::Left, true), Press(Key::Left, true)}, "y", "xy", 2},
        {{Press(Key{'a'}, false, true)}, "新", "新", 1},
        {{Press(Key::Left), Press(Key::Right)}, "", "新", 1},
        {{Press(Key::Backspace), Press(Key::Backspace)}, "", "", 0},
    };
    // The keys come before the text, so a step can move the caret or select first and then type
    // there.
    for (const Step& step : steps) {
        for (const KeyPress& press : step.keys)
            input->OnKey(press);
        if (!step.typed.empty())
            input->OnText(step.typed);
        EXPECT_EQ(input->Value(), step.value) << step.typed;
        EXPECT_EQ(input->CaretPosition(), step.caret) << step.typed;
    }
}

TEST_F(InputTest, ALineLongerThanTheFieldFollowsTheCaret) {
    input->Select(true);
    const std::string line = "0123456789abcdefghijklmnopqrstuvwxyz";
    input->OnText(line);
    Frame();
    // The label shows the end that the caret is at, and not all of it fits.
    EXPECT_TRUE(line.ends_with(label->Text())) << label->Text();
    // The line has 36 characters, so at least 11 must have been left out at the front for the
    // caret at the end to stay in view.
    EXPECT_LT(label->Text().size(), line.size() - 10);
    EXPECT_GT(BlueIn(85, 115), 0);

    Keys({Press(Key::Home)});
    Frame();
    // With the caret at the start the label is given the whole line again, and its own
    // ClampContent cuts what does not fit.
    EXPECT_EQ(label->Text(), line);

    // Deleting from the end lets the start come back into view.
    Keys({Press(Key::End)});
    // 33 of the 36 characters go, leaving \"012\". A field that kept its old scroll position would
    // show less than that.
    for (std::size_t each = 0; each < line.size() - 3; ++each)
        Keys({Press(Key::Backspace)});
    Frame();
    EXPECT_EQ(label->Text(), "012");
    input->RemoveFocus();
    Frame();
    EXPECT_EQ(label->Text(), "012");
}

TEST_F(InputTest, ValidationAndLimitShapeWhatIsWritten) {
    input->Select(true);
    struct Case {
        ToolkitInput::Validation validation;
        int limit;
        std::string_view typed;
        std::string_view value;
    };
    using V = ToolkitInput::Validation;
    // The rules look at what is already written, not just at the character typed. Integer takes a
    // minus only at the front, so \"-12-3a\" becomes \"-123\", and Float drops the second point.
    // Name drops the leading space, keeps one of two spaces and capitalises each word. The limit
    // counts UTF-16 units: after \"a\" a limit of 2 has one unit left, so the emoji, needing two,
    // is dropped whole.
    const Case cases[] = {
        {V::None, 0, "a\nb\tc中", "abc中"}, {V::None, 3, "中文字符", "中文字"},
        {V::None, 2, "a😀", "a"},           {V::Integer, 0, "-12-3a", "-123"},
        {V::Float, 0, "1.2.3", "1.23"},     {V::Alphanumeric, 0, "a_B-9中", "aB9"},
        {V::Username, 0, "AbC_1", "abc1"},  {V::Name, 0, " john  smith", "John Smith"},
    };
    for (const Case& c : cases) {
        // Emptying the field first keeps one case's text from counting towards the next one's
        // limit or deciding what its rule accepts.
        input->Reset();
        input->validation = c.validation;
        input->characterLimit = c.limit;
        input->OnText(c.typed);
        EXPECT_EQ(input->Value(), c.value) << c.typed;
    }
    // A value set from code is cut to the limit as well, not only typed text.
    input->characterLimit = 2;
    input->SetValue("中文字");
    EXPECT_EQ(input->Value(), "中文");
}

TEST_F(InputTest, ListenersHearChangesAndSubmitsWithTheFieldAsCurrent) {
    std::vector<std::string> heard;
    // The listeners read the value through Current(), which is the field just while they are being
    // told and null again afterwards.
    input->ChangeEvent().Add([&] { heard.push_back("change " + ToolkitInput::Current()->Value()); });
    input->SubmitEvent().Add([&] { heard.push_back("submit " + ToolkitInput::Current()->Value()); });
    input->Select(true);
    EXPECT_EQ(ToolkitInput::Selection(), input);
    input->OnText("hi");
    input->OnKey(Press(Key::Return));
    // The value is already \"hi\", so setting it again tells nobody. Reset does change it, which
    // gives the last entry, a change to an empty value.
    input->SetValue("hi");
    input->Reset();
    EXPECT_THAT(heard, testing::ElementsAre("change hi", "submit hi", "change "));
    EXPECT_EQ(ToolkitInput::Current(), nullptr);
    // A field that is not selected takes nothing from the keyboard.
    input->RemoveFocus();
    input->OnText("x");
    EXPECT_EQ(input->Value(), "");
    EXPECT_EQ(ToolkitInput::Selection(), nullptr);
    EXPECT_EQ(label->Text(), "请输入");
}

TEST_F(InputTest, PasswordsShowStarsAndAreNotCopied) {
    input->inputType = ToolkitInput::InputType::Password;
    input->Select(true);
    // A known text in the clipboard makes a refused copy visible: it must still be there
    // afterwards.
    Plinth::Clipboard::SetText("before");
    input->OnText("秘密1");
    // One star for each character, not for each byte: the text has three characters but seven
    // bytes in UTF-8.
    EXPECT_EQ(label->Text(), "***");
    input->OnKey(Press(Key{'a'}, false, true));
    input->OnKey(Press(Key{'c'}, false, true));
    EXPECT_EQ(Plinth::Clipboard::Text(), "before");
    // The selection made by Ctrl+A is still in place, so the same text can now be cut. This shows
    // that the password type stopped the copy, not a lack of selected text.
    input->inputType = ToolkitInput::InputType::Standard;
    input->OnKey(Press(Key{'x'}, false, true));
    EXPECT_EQ(Plinth::Clipboard::Text(), "秘密1");
    EXPECT_EQ(input->Value(), "");
}

TEST_F(InputTest, PlayersBracketsAreShownAsWritten) {
    input->Select(true);
    input->OnText("[ff0000]红");
    EXPECT_FALSE(label->SupportEncoding());
    // Read as markup, the colour would not be shown at all; the caret at the end keeps the end in view.
    EXPECT_THAT(label->ProcessedText(), testing::HasSubstr("]红"));
    input->RemoveFocus();
    input->Reset();
    // Left and emptied, the field gives the label its markup back.
    EXPECT_TRUE(label->SupportEncoding());
}

// The UI camera's press selects the field, hands it the keyboard through itself, and a press elsewhere ends it.
class InputSelection : public Stage {
protected:
    InputSelection() { BindToolkit(); }
};

TEST_F(InputSelection, APressSelectsTheFieldAndTheCameraHandsItTheKeys) {
    using namespace Vellum::Testing;
    Plinth::SceneObject& shown = Show(UiScreen(UiPanel("Panel", 1, R"({ "name": "Field", "components": [
        { "class": "ToolkitLabel", "width": 80, "height": 30 },
        { "class": "Plinth.BoxCollider", "size": [80, 30, 0] },
        { "class": "ToolkitInput", "label": { "$object": "Panel/Field", "$component": "ToolkitLabel" } }] })")));
    shown.Find("Panel/Field")->GetComponent<ToolkitLabel>()->SetTrueTypeFont(New<Plinth::Font>(FontFile()).Get());
    auto* input = shown.Find("Panel/Field")->GetComponent<ToolkitInput>();
    int submits = 0;
    input->SubmitEvent().Add([&] { ++submits; });
    Quill::Testing::StepFrames(1);

    // A tap that is over within one frame.
    InjectTouch({1, TouchPhase::Began, At(0, 0)});
    // Both phases are queued before a frame runs, so the camera has to handle the press and the
    // release together.
    InjectTouch({1, TouchPhase::Ended, At(0, 0)});
    Quill::Testing::StepFrames(2);
    EXPECT_TRUE(input->IsSelected());
    // The keyboard belongs to the camera, which passes text and keys on to the selected field; the
    // cast gives null if anything else holds it.
    EXPECT_TRUE(dynamic_cast<ToolkitCamera*>(Plinth::PointerDispatcher::KeyboardFocus()));
    Plinth::Input::InjectText("你好");
    Plinth::Input::InjectKey({Key::Return});
    Quill::Testing::StepFrames(1);
    EXPECT_EQ(input->Value(), "你好");
    EXPECT_EQ(submits, 1);

    // The point is 80 above the middle, while the collider reaches 15, so the press misses the
    // field. The press alone ends the selection, with no release sent.
    InjectTouch({1, TouchPhase::Began, At(0, 80)});
    Quill::Testing::StepFrames(1);
    EXPECT_FALSE(input->IsSelected());
    EXPECT_EQ(ToolkitInput::Selection(), nullptr);
    // Selected from code, it is the camera's selection too.
    input->Select(true);
    EXPECT_EQ(ToolkitCamera::SelectedObject(), &input->Owner());
}

TEST_F(InputTest, ScriptsDriveTheField) {
    // The listener is removed before \"abcd\" is set, so it has heard one change. In \"你好a\" the
    // characters take 3 + 3 + 1 bytes, which puts the cursor at 7, where CaretPosition in C++
    // would count 3. Bytes 3 to 6 select the second character.
    RunScript(R"(
        local field = root:Find("Panel/Field"):GetComponent(ToolkitInput)
        local told = 0
        local function heard() told = told + 1 assert(ToolkitInput.current == field) end
        field.onChange:Add(heard)
        field.isSelected = true
        assert(ToolkitInput.selection == field)
        field.value = "abc"
        field.onChange:Remove(heard)
        field.value = "abcd"
        assert(told == 1 and field.cursorPosition == 4)
        field:SetSelection(1, 3)
        assert(field.selectionStart == 1 and field.selectionEnd == 3)
        -- Scripts count bytes of the UTF-8 value.
        field.value = "你好a"
        assert(field.cursorPosition == 7)
        field.cursorPosition = 3
        assert(field.cursorPosition == 3)
        field:SetSelection(3, 6)
        assert(field.selectionStart == 3 and field.selectionEnd == 6)
        field:Reset()
        assert(field.value == "")
        field:RemoveFocus()
        assert(not field.isSelected))");
}

} // namespace
} // namespace Vellum
