/*
 * Sends requests for message boxes and tips through the window manager with the sample's real
 * templates, then reads captions, presses buttons and checks which actions ran. A request names
 * its text, captions and actions; Box() steps until the window has loaded, Click() presses through
 * the input relay, and the actions made by Note() leave their names in `acted`. Time passes only
 * by stepping frames of 125 ms, so eight frames are a second and the frame counts in the tests are
 * derived from that. One box serves the requests of a kind, so a later request takes over the
 * window of an earlier one.
 */
#include "base/files.h"
#include "engine/animation.h"
#include "engine/bindings/bindings.h"
#include "engine/box_collider.h"
#include "engine/bundle.h"
#include "pack/packer.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/camera.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "ui/bexa_button.h"
#include "ui/manager_stage.h"
#include "ui/message_box.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Vellum::ToolkitInputRelay;
namespace fs = std::filesystem;

// The sample's box and tip templates, packed with the atlas and the font they draw with, under the window manager.
class MessageBoxes : public WindowManagerTest {
protected:
    MessageBoxes() {
        // The keys are paths relative to the sample's root, the same form that the window modules
        // use for their assets.
        Pack::FileTree sources;
        const fs::path sample = QUILL_SAMPLE_DIR;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample / "assets/res/ui/atlas"))
            if (entry.is_regular_file())
                sources[fs::relative(entry.path(), sample).generic_string()] = ReadFile(entry.path());
        for (const char* name : {"MessageBox.prefab", "MessageBoxBgCanClick.prefab", "common/CommonTip.prefab"})
            sources[std::string("assets/res/ui/prefab/") + name] = ReadFile(sample / "assets/res/ui/prefab" / name);
        // The font comes from the machine and not from the sample, so these tests need it
        // installed at this place.
        sources["assets/res/ui/font/default.ttf"] = ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        Pack::WriteTree(Pack::PackGame(sources), content.Path());
        Plinth::BindEngine();
    }

    // Steps until the latest request's window has loaded; null when it is not shown.
    static CMessageBox* Box() {
        EXPECT_TRUE(StepUntil([] { return !CUIManager::IsLoading(&CIndirectUIResources::MessageBox()); }));
        SceneObject* view = CUIManager::Instance()->GetStagel(&CIndirectUIResources::MessageBox());
        // A view that still exists but is switched off counts as not shown, both here and in Open.
        return view && view->ActiveInHierarchy() ? view->GetComponent<CMessageBox>() : nullptr;
    }
    static bool Open(CUIModule& module) {
        SceneObject* view = CUIManager::Instance()->GetStagel(&module);
        return view && view->ActiveInHierarchy();
    }
    static std::string Caption(const Handle<SceneObject>& button) { return CMessageBox::Caption(button.Get())->Text(); }
    static bool Shows(const Handle<SceneObject>& button) { return button && button->ActiveSelf(); }
    // A press as the input relay gets it, once the click debounce has passed.
    static void Click(const Handle<SceneObject>& button) {
        // These three frames, 375 ms, also move a running countdown on, which tests with short
        // times have to reckon with.
        StepFrames(3);
        ToolkitInputRelay::Get(*button)->OnClick();
    }

    std::vector<std::string> acted;
    // The text is captured by value, because the action runs long after the call that made it has
    // returned.
    Action Note(std::string what) {
        return [this, what] { acted.push_back(what); };
    }
};

TEST_F(MessageBoxes, OkClosesThenActsAndCancelActsThenCloses) {
    // Whether the box had begun to close when its action ran.
    std::vector<bool> closingWhenActed;
    // Asks, at the moment the action runs, whether the closing animation is already playing. This
    // tells the two orders apart, which the final state cannot.
    const auto closing = [&] {
        SceneObject* view = CUIManager::Instance()->GetStagel(&CIndirectUIResources::MessageBox());
        closingWhenActed.push_back(view->GetComponent<Plinth::Animation>()->IsPlaying("MessageBox_gb"));
    };
    MessageWndManager::ShowOKMessage("只有确定", closing, false);
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textLabel->Text(), "只有确定");
    EXPECT_TRUE(Shows(box->okButton));
    EXPECT_FALSE(Shows(box->cancelButton));
    EXPECT_FALSE(Shows(box->noticeButton));
    Click(box->okButton);
    // True: the OK button starts the closing before it runs its action.
    EXPECT_EQ(closingWhenActed, std::vector<bool>{true});
    StepFrames(4);
    EXPECT_FALSE(Open(CIndirectUIResources::MessageBox()));

    // A given caption replaces the template's and an absent one leaves it, hence "好" next to the
    // usual "取消".
    MessageWndManager::ShowOKCancelMessage("两个按钮", nullptr, closing, "好", std::nullopt, true, false);
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(box->okButton), "好");
    EXPECT_EQ(Caption(box->cancelButton), "取消");
    EXPECT_EQ(box->textLabel->Color(), (Plinth::Color{1, 1, 1, 1}));
    Click(box->cancelButton);
    // The new entry is false: the cancel action ran while the box was still fully open.
    EXPECT_EQ(closingWhenActed, (std::vector<bool>{true, false}));
    StepFrames(4);
    EXPECT_FALSE(Open(CIndirectUIResources::MessageBox()));

    // The close button runs the action that was given for cancel. With no caption given, the
    // titled box labels its OK button "进入" instead of "确定".
    MessageWndManager::ShowOKCancelMessageWithTitle("标题", "进出", nullptr, Note("close"), std::nullopt, std::nullopt);
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->ShowTitle);
    EXPECT_EQ(box->Title, "标题");
    EXPECT_EQ(Caption(box->okButton), "进入");
    Click(box->closeButton);
    EXPECT_EQ(acted, std::vector<std::string>{"close"});
}

TEST_F(MessageBoxes, ConfirmCountsDownOnTheDefaultButtonAndTakesItsAnswer) {
    const struct {
        bool okIsDefault;
        std::vector<std::string> counting;
        std::string plain;
        std::string answer;
    } cases[] = {
        {true, {"确定(10)", "确定(9)", "确定(8)"}, "取消", "ok"},
        {false, {"取消(10)", "取消(9)", "取消(8)"}, "确定", "cancel"},
    };
    for (const auto& check : cases) {
        acted.clear();
        MessageWndManager::ShowConfirmMessage("倒数", 10, check.okIsDefault, Note("ok"), Note("cancel"));
        CMessageBox* box = Box();
        ASSERT_NE(box, nullptr);
        // The count and the automatic answer belong to the same button; the other one keeps its
        // plain caption.
        const Handle<SceneObject> counted = check.okIsDefault ? box->okButton : box->cancelButton;
        const Handle<SceneObject> other = check.okIsDefault ? box->cancelButton : box->okButton;
        // The caption changes at each half-second step, and the answer comes at the step after ten seconds.
        EXPECT_EQ(Caption(other), check.plain);
        std::vector<std::string> seen{Caption(counted)};
        int frames = 0;
        // The limit of 100 frames, 12.5 seconds, makes a countdown that never answers fail instead
        // of running forever.
        for (; acted.empty() && frames < 100; ++frames) {
            StepFrames();
            // Keeps the first three different captions. The check for an answer comes first, so a
            // caption seen once the box has answered is not taken for a step of the count.
            if (acted.empty() && Caption(counted) != seen.back() && seen.size() < 3)
                seen.push_back(Caption(counted));
        }
        EXPECT_EQ(seen, check.counting);
        EXPECT_EQ(acted, std::vector<std::string>{check.answer});
        // Ten seconds are 80 frames; the bounds leave four frames, one half-second step, on either
        // side.
        EXPECT_GE(frames, 76);
        EXPECT_LE(frames, 84);
        StepFrames(2);
        EXPECT_FALSE(Open(CIndirectUIResources::MessageBox()));
    }

    acted.clear();
    MessageWndManager::ShowConfirmMessage("零", 0, true, Note("ok"), Note("cancel"));
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Caption(box->okButton), "确定(0)");
    // The first step comes half a second after the box opened, within a frame.
    StepFrames(3);
    EXPECT_TRUE(acted.empty());
    StepFrames(2);
    EXPECT_EQ(acted, std::vector<std::string>{"ok"});
}

// The sample's box, but with an OK button of the game's own.
class OwnButtonBox : public MessageBoxes {
protected:
    OwnButtonBox() {
        // The last argument lets the parser skip comments in the template, and the ordered type
        // keeps the keys as they stand in the file.
        nlohmann::ordered_json box = nlohmann::ordered_json::parse(
            ReadFile(fs::path(QUILL_SAMPLE_DIR) / "assets/res/ui/prefab/MessageBox.prefab"), nullptr, true, true);
        // The button is reached by position, so a change in the template's layout breaks this
        // line; the check of the name below reports it.
        nlohmann::ordered_json& ok = box["children"][0]["children"][1]["children"][0];
        EXPECT_EQ(ok["name"], "OK");
        // Only the toolkit's button component is exchanged. The collider stays, which the test
        // needs, and the label is given by its path from the template's root.
        for (nlohmann::ordered_json& component : ok["components"]) {
            if (component["class"] == "ToolkitButtonColor")
                component = {{"class", "Quill.UI.BexaButton"},
                             {"m_Label", {{"$object", "Card/Buttons/OK/Caption"}, {"$component", "ToolkitLabel"}}}};
        }
        // The base class has already packed the sample, so this bundle, under the asset's
        // lower-case name, is the one the box is then loaded from.
        const std::string name = "assets/res/ui/prefab/messagebox.prefab";
        WriteFileAtomically(content.Path() / (name + ".assetbundle"), Plinth::WriteBundle({{name, box.dump()}}));
    }
};

TEST_F(OwnButtonBox, ItsOkButtonIsDisabledAndCaptionedThroughItself) {
    MessageWndManager::ShowDelayOKCancelMessage("等一等", Note("ok"), Note("cancel"), 2);
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    auto* ok = box->okButton->GetComponent<BexaButton>();
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->Enabled());
    // Both the button and its collider are off during the delay, and both have to come back.
    EXPECT_FALSE(box->okButton->GetComponent<Plinth::BoxCollider>()->Enabled());
    EXPECT_EQ(ok->Text(), "确定(2)");
    // The press goes straight to the relay and so past the collider; that nothing happens shows
    // that the disabled state is checked as well.
    Click(box->okButton);
    EXPECT_TRUE(acted.empty());
    EXPECT_TRUE(StepUntil([&] { return ok->Enabled(); }));
    EXPECT_EQ(ok->Text(), "确定");
    EXPECT_TRUE(box->okButton->GetComponent<Plinth::BoxCollider>()->Enabled());
    Click(box->okButton);
    EXPECT_EQ(acted, std::vector<std::string>{"ok"});
}

TEST_F(MessageBoxes, AButtonStopsTheCountdownSoTheDefaultNeverFollows) {
    // The default answer falls due half a second after opening, while the box is still fading out.
    MessageWndManager::ShowConfirmMessage("快", 0, true, Note("ok"), Note("cancel"));
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    // Click steps 375 ms before it presses, so the answer is given 125 ms before the default would
    // fall due.
    Click(box->cancelButton);
    EXPECT_TRUE(Open(CIndirectUIResources::MessageBox()));
    // One second covers both the moment of the default answer and the rest of the fading, so a
    // countdown left running would show in `acted`.
    StepFrames(8);
    EXPECT_EQ(acted, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Open(CIndirectUIResources::MessageBox()));
}

// The box is one window: an answer that asks for another box is answered in the same one, which must stay open.
TEST_F(MessageBoxes, AnAnswerThatOpensAnotherBoxLeavesItOpen) {
    // Makes an action that opens a further box. The inner function holds its own copy of the text,
    // as the parameter is gone when the action runs.
    const auto follow = [this](std::string text) {
        return [this, text] { MessageWndManager::ShowOKMessage(text, Note(text), false); };
    };
    MessageWndManager::ShowConfirmMessage("倒数", 0, true, follow("时间到"), Note("cancel"));
    ASSERT_NE(Box(), nullptr);
    // Twenty frames, 2.5 seconds, are enough for the answer at half a second and for any closing
    // begun by the first box to finish.
    StepFrames(20);
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textLabel->Text(), "时间到");
    EXPECT_EQ(Caption(box->okButton), "确定");

    // Here the order is the other way round: cancel acts first and closes afterwards, so the
    // closing must not take away the box that its own action has just opened.
    MessageWndManager::ShowOKCancelMessage("再问", nullptr, follow("取消了"), std::nullopt, std::nullopt, true, false);
    box = Box();
    ASSERT_NE(box, nullptr);
    Click(box->cancelButton);
    StepFrames(20);
    box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textLabel->Text(), "取消了");
    Click(box->okButton);
    StepFrames(20);
    EXPECT_EQ(acted, std::vector<std::string>{"取消了"});
    EXPECT_FALSE(Open(CIndirectUIResources::MessageBox()));
}

// The text is chat text: its links show in the toolkit's markup, and a tap runs the link under the last touch.
TEST_F(MessageBoxes, ATapOnALinkInTheTextRunsItsActionAndATapBesideItNothing) {
    // The action of a web link is replaced by one that stores the address in a global, so nothing
    // is opened.
    RunScript(R"(hotfix(ChatLinkActions, "WebLinkClick", function(url) LINKED = url end))");
    MessageWndManager::ShowOKMessage("看看 <link url={Id=https://example.com/a,Display=网页}> 吧", nullptr, false);
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    Vellum::ToolkitLabel& text = *box->textLabel;
    EXPECT_THAT(text.Text(), testing::HasSubstr("[url={\"type\":\"url\""));
    text.PrintedSize();
    // Where the item link and the blank after the text lie, found as a player's finger would find them.
    std::optional<Plinth::Vector3> onLink, blank;
    const Plinth::Vector4 box4 = text.DrawingDimensions();
    // Walks along the middle of the text in steps of 4 units, from the left edge to the right. The
    // points are turned into world positions, since that is how a touch arrives.
    for (float x = box4.x; x < box4.z; x += 4) {
        const Plinth::Vector3 point = text.Owner().TransformPoint({x, (box4.y + box4.w) / 2, 0});
        const std::optional<std::string> url = text.GetUrlAtPosition(point);
        // Keeps the first point on the link, while `blank` is overwritten and ends as the last
        // point without one.
        if (url && url->find("WebLinkClick") != std::string::npos && !onLink)
            onLink = point;
        if (!url)
            blank = point;
    }
    ASSERT_TRUE(onLink && blank);
    // The handler takes the position from this static hit and not from its argument, so it is set
    // before each tap.
    Vellum::ToolkitCamera::lastHit.point = *blank;
    box->OnTextLabelClick(&text.Owner());
    // The blank has to be tried first: once the link has run, the global stays set.
    EXPECT_EQ(RunScript<Script::Value>("return LINKED").GetType(), Script::Type::Nil);
    Vellum::ToolkitCamera::lastHit.point = *onLink;
    box->OnTextLabelClick(&text.Owner());
    EXPECT_EQ(RunScript<std::string>("return LINKED"), "https://example.com/a");
}

TEST_F(MessageBoxes, DelayedOkIsDisabledUntilItsSecondsHavePassed) {
    MessageWndManager::ShowDelayOKCancelMessage("稍等", Note("ok"), Note("cancel"), 3);
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(CMessageBox::ButtonEnabled(box->okButton.Get()));
    std::vector<std::string> seen{Caption(box->okButton)};
    // Twelve frames are 1.5 seconds, half of the wait, and the caption has already reached 1 by
    // then.
    for (int frame = 0; frame < 12; ++frame) {
        StepFrames();
        if (Caption(box->okButton) != seen.back())
            seen.push_back(Caption(box->okButton));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"确定(3)", "确定(2)", "确定(1)"}));
    // Pressed without Click, so no time passes between the last caption seen and the press.
    ToolkitInputRelay::Get(*box->okButton)->OnClick();
    EXPECT_TRUE(acted.empty());
    // With the twelve frames before, this makes four seconds, past the three of the delay.
    StepFrames(20);
    EXPECT_EQ(Caption(box->okButton), "确定");
    EXPECT_TRUE(CMessageBox::ButtonEnabled(box->okButton.Get()));
    // The end of the delay only enables the button. Unlike a confirm box, it gives no answer by
    // itself and stays open.
    EXPECT_TRUE(Open(CIndirectUIResources::MessageBox()));
    Click(box->okButton);
    EXPECT_EQ(acted, std::vector<std::string>{"ok"});
}

TEST_F(MessageBoxes, ARequestWhileOpenReinitialisesTheBoxWithTheTemplatesCaptions) {
    MessageWndManager::ShowConfirmMessage("先", 10, true, Note("first"), Note("first cancel"));
    CMessageBox* first = Box();
    ASSERT_NE(first, nullptr);
    StepFrames(4);
    MessageWndManager::ShowOKMessage("后", Note("second"), false);
    CMessageBox* box = Box();
    // The second request reuses the very same component, so whatever the first one set has to be
    // undone by it.
    ASSERT_EQ(box, first);
    EXPECT_EQ(box->textLabel->Text(), "后");
    // The first request had written its count into this caption; the plain text shows that the
    // template's caption was put back.
    EXPECT_EQ(Caption(box->okButton), "确定");
    EXPECT_FALSE(Shows(box->cancelButton));
    // 12.5 seconds, more than the ten of the first countdown, which would have answered by now if
    // the new request had not stopped it.
    StepFrames(100);
    EXPECT_TRUE(acted.empty());
    Click(box->okButton);
    EXPECT_EQ(acted, std::vector<std::string>{"second"});
}

TEST_F(MessageBoxes, IdsWrapAndCloseOnlyTheLatestRequestsOwnWindow) {
    // IDs are counted up to 65535, the largest value of 16 bits, and then start again at 1,
    // leaving out 0.
    MessageWndManager::s_NextMessageBoxID = 65534;
    EXPECT_EQ(MessageWndManager::GetNextID(), 65535u);
    EXPECT_EQ(MessageWndManager::GetNextID(), 1u);

    const std::uint32_t older = MessageWndManager::ShowOKMessage("一", nullptr, false);
    ASSERT_NE(Box(), nullptr);
    const std::uint32_t tip = MessageWndManager::ShowTip("提示");
    EXPECT_TRUE(StepUntil([] { return !CUIManager::IsLoading(&CIndirectUIResources::TipWnd()); }));
    EXPECT_TRUE(Open(CIndirectUIResources::TipWnd()));
    // The tip was requested later, so this ID is no longer the latest and closing by it does
    // nothing.
    MessageWndManager::CloseMessageBox(older);
    StepFrames();
    EXPECT_TRUE(Open(CIndirectUIResources::MessageBox()));
    // The latest ID closes the window of its own request, the tip, and not the box that is still
    // open behind it.
    MessageWndManager::CloseMessageBox(tip);
    StepFrames();
    EXPECT_TRUE(Open(CIndirectUIResources::MessageBox()));
    EXPECT_FALSE(Open(CIndirectUIResources::TipWnd()));

    // This kind of box is a window apart from the plain one, so both can be open and only this one
    // is closed by its ID.
    const std::uint32_t latest =
        MessageWndManager::ShowOKCancelMessageBgCanClick("背景", nullptr, nullptr, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(StepUntil([] { return !CUIManager::IsLoading(&CIndirectUIResources::MessageBoxBgCanClick()); }));
    MessageWndManager::CloseMessageBox(latest);
    StepFrames();
    EXPECT_FALSE(Open(CIndirectUIResources::MessageBoxBgCanClick()));
    EXPECT_TRUE(Open(CIndirectUIResources::MessageBox()));
}

TEST_F(MessageBoxes, ATipClosesItselfAfterFourSeconds) {
    MessageWndManager::ShowTip("一会儿就走");
    EXPECT_TRUE(StepUntil([] { return !CUIManager::IsLoading(&CIndirectUIResources::TipWnd()); }));
    SceneObject* view = CUIManager::Instance()->GetStagel(&CIndirectUIResources::TipWnd());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<CTipWnd>()->textLabel->Text(), "一会儿就走");
    // 31 frames are 3.875 seconds and 33 are 4.125, so the checks lie just before and just after
    // the four seconds.
    StepFrames(31);
    EXPECT_TRUE(Open(CIndirectUIResources::TipWnd()));
    StepFrames(2);
    EXPECT_FALSE(Open(CIndirectUIResources::TipWnd()));
}

TEST_F(MessageBoxes, ScriptsOpenBoxesAndTheCatalogueRoutesItsModesToThem) {
    // The script passes nil for the actions and captions it leaves out. The returned ID is also
    // kept as the current one, and the request's type can be read from the manager afterwards.
    RunScript(R"(
        local Boxes = Quill.UI.MessageWndManager
        local id = Boxes.ShowOKCancelWithNoticeMessage("看公告", nil, nil, nil, nil, nil, "NO_ROW")
        assert(id == Boxes.s_CurrentMessageBoxUUID)
        assert(Boxes.MessageBoxInfo.type == Quill.UI.MessageBoxType.OKCancelNotice)
    )");
    CMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    // In this type the notice button is shown and the cancel button is not.
    EXPECT_TRUE(Shows(box->noticeButton));
    EXPECT_FALSE(Shows(box->cancelButton));
    // Mode 3 ends in the same message box, which is still open and takes the new text.
    MessageWndManager::Inst().Display(3, "显示");
    EXPECT_EQ(Box()->textLabel->Text(), "显示");
}

} // namespace
} // namespace Quill::UI
