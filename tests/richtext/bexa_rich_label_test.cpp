/*
 * Puts a rich label and a sprite animation on the emoticon stage, steps frames and checks the
 * sprites, atlases and picture names that come out. The label tests set a text, let the rich label
 * process it and then read its sprite list and its map of atlas loads directly. Processing runs in
 * the first frames after the component is added, and later when the label is measured again after
 * a new text. Atlas loads end some frames later, so the tests wait for them, while the animation
 * moves by the length of the frames it is given.
 */
#include "emoticon_stage.h"
#include "support/scripting.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using Vellum::Pivot;
using Vellum::ToolkitSprite;

class RichLabel : public EmoticonStage {
protected:
    // A label with a rich label beside it, started.
    RichText::BexaRichLabel& Rich(Vellum::ToolkitLabel& label) {
        // The rich label goes on the label's own object. The callback is set before the frames are
        // stepped, so that the first processing is counted too: a test that has only called this
        // sees `finished` at 1.
        RichText::BexaRichLabel& rich = *label.Owner().AddComponent<RichText::BexaRichLabel>();
        rich.OnProcessFinish = [this] { ++finished; };
        StepFrames();
        return rich;
    }
    // Plain pointers are copied out, so that a test can still look at the sprites after processing
    // has emptied `m_Emotions`. An entry may be null if its handle no longer leads to a sprite, so
    // callers check before use.
    static std::vector<ToolkitSprite*> Shown(RichText::BexaRichLabel& rich) {
        std::vector<ToolkitSprite*> shown;
        shown.reserve(rich.m_Emotions.size());
        for (const Handle<ToolkitSprite>& sprite : rich.m_Emotions)
            shown.push_back(sprite.Get());
        return shown;
    }

    int finished = 0;
};

TEST_F(RichLabel, EachPlacementGetsASpriteWhereTheLayoutPutItAndAnEmptyTextRemovesThem) {
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    label.SetDepth(7);
    label.SetText("ab#1cd#2");
    RichText::BexaRichLabel& rich = Rich(label);
    EXPECT_TRUE(label.EnableEmotion());
    const std::vector<ToolkitSprite*> shown = Shown(rich);
    ASSERT_EQ(shown.size(), 2U);
    ASSERT_EQ(label.EmotionInfoList().size(), 2U);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Vellum::EmotionInfo& info = label.EmotionInfoList()[i];
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(shown[i]->Owner().Parent(), &label.Owner()) << i;
        // The layout counts y downwards and the scene counts it upwards, hence the changed sign: a
        // picture laid out at x 20, y 10 stands at (20, -10, 0). The top-left pivot adds no shift
        // of its own.
        EXPECT_EQ(shown[i]->Owner().LocalPosition(),
                  (Plinth::Vector3{static_cast<float>(info.x), -static_cast<float>(info.y), 0}))
            << i;
        EXPECT_EQ(shown[i]->Depth(), 7);
        EXPECT_TRUE(shown[i]->Owner().ActiveInHierarchy());
        EXPECT_EQ(shown[i]->Atlas(), defaultAtlas.Get());
    }
    EXPECT_GT(label.EmotionInfoList()[1].x, label.EmotionInfoList()[0].x);
    // The label scales numbered pictures and rounds them to whole pixels.
    EXPECT_EQ(shown[1]->Width(), static_cast<int>(label.EmotionInfoList()[1].size.x));
    EXPECT_EQ(shown[1]->Height(), static_cast<int>(label.EmotionInfoList()[1].size.y));
    // The two checks above only compare the sprite with the layout. This one fixes the height
    // itself, so a change that moved both together would still be noticed.
    EXPECT_EQ(shown[1]->Height(), 37);
    EXPECT_EQ(finished, 1);

    label.SetText("no pictures");
    // Measuring makes the label lay out the new text at once, so the sprite list is already empty
    // here without another frame. A pass that finds no pictures still reports its end, which
    // brings the count to 2.
    label.PrintedSize();
    EXPECT_TRUE(rich.m_Emotions.empty());
    EXPECT_EQ(finished, 2);
    StepFrames();
    for (ToolkitSprite* old : shown)
        EXPECT_FALSE(old->Owner().ActiveSelf());
}

// Up by the pivot as the printed height goes, and left as the label's width goes, where the label draws its text.
TEST_F(RichLabel, PicturesMoveByTheLabelsPivot) {
    struct Case {
        Pivot pivot;
        float raisedBy;
        float leftBy;
    };
    // With a width of 100 and a height of 60, Center turns (3, -4, 5) into (3 - 50, -4 + 30, 5),
    // which is (-47, 26, 5). The z value passes through unchanged.
    for (const Case c : {Case{Pivot::TopLeft, 0, 0}, Case{Pivot::Top, 0, 0.5F}, Case{Pivot::Left, 0.5F, 0},
                         Case{Pivot::Center, 0.5F, 0.5F}, Case{Pivot::Right, 0.5F, 1}, Case{Pivot::BottomLeft, 1, 0},
                         Case{Pivot::BottomRight, 1, 1}}) {
        Vellum::ToolkitLabel& label = MakeLabel(c.pivot);
        label.SetText("a#1\nb");
        RichText::BexaRichLabel& rich = Rich(label);
        const float height = label.PrintedSize().y;
        const auto width = static_cast<float>(label.Width());
        // With a height near zero the upper, middle and lower pivots would all give the same y,
        // and the comparison below would prove nothing.
        ASSERT_GT(height, 24);
        EXPECT_EQ(rich.GetEmotionRootPosition({3, -4, 5}),
                  (Plinth::Vector3{3 - c.leftBy * width, -4 + c.raisedBy * height, 5}))
            << static_cast<int>(c.pivot);
    }
}

TEST_F(RichLabel, OnlyWholeIdsFrom300HaveAnAtlasOfTheirOwn) {
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    RichText::BexaRichLabel& rich = Rich(label);
    // 299 and 300 stand on either side of the limit. "30x" starts with digits but is not a number
    // as a whole, and 9999999999 does not fit 32 bits: it counts as no id and does not wrap round
    // to one.
    const std::pair<std::string_view, bool> cases[] = {{"299", false},  {"300", true},        {"4000", true},
                                                       {"", false},     {"30x", false},       {"abc", false},
                                                       {"-300", false}, {"9999999999", false}};
    for (const auto& [id, own] : cases)
        EXPECT_EQ(rich.IsNewEmotion({std::string(id)}), own) << id;
    // The switch is static and so shared by all rich labels. It is set back below, and the check
    // between does not leave the test when it fails.
    RichText::BexaRichLabel::s_UseNewEmotion = false;
    EXPECT_FALSE(rich.IsNewEmotion({"300"}));
    RichText::BexaRichLabel::s_UseNewEmotion = true;
}

TEST_F(RichLabel, AnOwnAtlasLoadsAndAReusedCopyGetsTheTemplatesAtlasBack) {
    Ship("ui/atlas/emotion/300.prefab", R"({ "name": "300", "components": [{ "class": "ToolkitAtlas" }] })");
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    label.SetText("#I(gold)");
    RichText::BexaRichLabel& rich = Rich(label);
    ASSERT_EQ(rich.m_Emotions.size(), 1U);
    ToolkitSprite* icon = rich.m_Emotions[0].Get();
    // Until its own atlas has loaded the sprite has none, and not the default one, which may lack
    // the picture.
    EXPECT_EQ(icon->Atlas(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return icon->Atlas() != nullptr; }));
    EXPECT_NE(icon->Atlas(), defaultAtlas.Get());
    // A finished load stays in the map as a ready coroutine; it is not removed when it ends.
    EXPECT_TRUE(rich.m_LoadAtlasCoroutines.Size() == 1 && rich.m_LoadAtlasCoroutines.begin()->second->IsReady());

    // The pooled copy comes back for an ordinary emoticon, which must not be drawn from the icon's atlas.
    label.SetText("#1");
    label.PrintedSize();
    ASSERT_EQ(rich.m_Emotions.size(), 1U);
    EXPECT_EQ(rich.m_Emotions[0].Get(), icon);
    EXPECT_EQ(icon->Atlas(), defaultAtlas.Get());
}

TEST_F(RichLabel, ProcessingAgainCancelsAtlasLoadsStillRunning) {
    Ship("ui/atlas/emotion/300.prefab", R"({ "name": "300", "components": [{ "class": "ToolkitAtlas" }] })");
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    label.SetText("#I(gold)");
    RichText::BexaRichLabel& rich = Rich(label);
    ASSERT_EQ(rich.m_LoadAtlasCoroutines.Size(), 1U);
    // This reference keeps the first coroutine alive after the map has dropped it, so that its
    // cancelled state can still be read.
    const Ref<Core::CCoroutine> first = rich.m_LoadAtlasCoroutines.begin()->second;
    ASSERT_FALSE(first->IsReady());
    label.SetText("#I(gold)#I(gold)");
    label.PrintedSize();
    EXPECT_TRUE(first->Cancelled());
    // Two equal codes start two loads, one for each sprite, though both want the same atlas.
    ASSERT_EQ(rich.m_LoadAtlasCoroutines.Size(), 2U);
    ASSERT_TRUE(StepUntil([&] { return rich.m_Emotions[1]->Atlas() != nullptr; }));
    EXPECT_NE(rich.m_Emotions[0]->Atlas(), nullptr);
}

TEST_F(RichLabel, AFailedAtlasLeavesTheSpriteWithout) {
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    label.SetText("#I(gold)");
    RichText::BexaRichLabel& rich = Rich(label);
    // The coroutine becomes ready after a failure as well. The test waits for that and not for an
    // atlas, which would never come.
    ASSERT_TRUE(StepUntil([&] { return rich.m_LoadAtlasCoroutines.begin()->second->IsReady(); }));
    EXPECT_EQ(rich.m_Emotions[0]->Atlas(), nullptr);
}

TEST_F(RichLabel, AScriptReplacementOfTheOwnAtlasTestIsWhatProcessingAsks) {
    Vellum::ToolkitLabel& label = MakeLabel(Pivot::TopLeft);
    label.SetText("#I(gold)");
    // The replacement has to be in place before the label starts, because the first processing
    // already asks it. Its answer of false keeps the default atlas and starts no load.
    RunScript(R"lua(hotfix(BexaRichLabel, "IsNewEmotion", function(self, info) return false end))lua");
    RichText::BexaRichLabel& rich = Rich(label);
    ASSERT_EQ(rich.m_Emotions.size(), 1U);
    EXPECT_TRUE(rich.m_LoadAtlasCoroutines.Empty());
    EXPECT_EQ(rich.m_Emotions[0]->Atlas(), defaultAtlas.Get());
    // Without a function, `hotfix` takes the replacement away. The call below then reaches the
    // bound method, which refuses a number where the picture's info belongs.
    RunScript(R"lua(hotfix(BexaRichLabel, "IsNewEmotion"))lua");
    SetGlobal("rich", &rich);
    EXPECT_THAT(ScriptError("rich:IsNewEmotion(5)"), testing::HasSubstr("IsNewEmotion"));
}

class SpriteAnimation : public EmoticonStage {
protected:
    SpriteAnimation() {
        Plinth::SceneObject& object = Plinth::SceneObject::Create("Frames", &root);
        sprite = object.AddComponent<ToolkitSprite>().Get();
        animation = object.AddComponent<RichText::BexaSpriteAnimation>().Get();
        StepFrames();
    }
    // One frame of the given length.
    std::string After(double seconds) {
        StepFrames(1, seconds);
        return sprite->SpriteName();
    }

    ToolkitSprite* sprite;
    RichText::BexaSpriteAnimation* animation;
};

TEST_F(SpriteAnimation, AdvancesOneFrameACallAndLoopsOrStopsAtTheEnd) {
    animation->Play({"A", "B", "C"});
    EXPECT_EQ(animation->frames(), 3);
    // `Play` with several names does not show the first one itself: the first step already moves
    // on, from index 0 to "B".
    EXPECT_EQ(After(0.04), "B");
    EXPECT_EQ(After(0.04), "C");
    EXPECT_EQ(After(0.04), "A");
    // A long pause still moves one frame; the time over carries into the next.
    EXPECT_EQ(After(0.5), "B");
    EXPECT_EQ(After(0.001), "C");

    animation->m_Loop = false;
    animation->ResetToBeginning();
    EXPECT_EQ(sprite->SpriteName(), "A");
    // Clears the time left over from the long pause, so that the steps below depend only on their
    // own lengths.
    animation->m_Delta = 0;
    EXPECT_EQ(After(0.04), "B");
    EXPECT_EQ(After(0.04), "C");
    // Past the last frame without a loop, the index returns to 0 and playing ends, but the sprite
    // keeps "C".
    EXPECT_EQ(After(0.04), "C");
    EXPECT_EQ(animation->m_Index, 0);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(After(0.04), "C");
}

TEST_F(SpriteAnimation, PauseHoldsAndAStillPictureShowsAtOnce) {
    animation->Play({"A", "B"});
    animation->Pause();
    EXPECT_EQ(After(0.1), "");
    animation->Play({"only"});
    EXPECT_EQ(sprite->SpriteName(), "only");
    EXPECT_EQ(After(0.1), "only");
    animation->Play({});
    EXPECT_EQ(animation->frames(), 0);
    // With no frames there is no first name to show, so this must not read the list; the animation
    // counts as playing all the same.
    animation->ResetToBeginning();
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(SpriteAnimation, ScriptsDriveItAndWrongArgumentsAreErrors) {
    SetGlobal("animation", animation);
    // A failed assert in the script would raise an error as well, so the message is checked for
    // the method's name and not just for being there.
    const std::string failed = ScriptError(R"lua(
        animation:Play({ "x", "y" })
        assert(animation.frames == 2 and animation.isPlaying)
        animation:Pause()
        assert(not animation.isPlaying)
        animation:Play(12)
    )lua");
    EXPECT_THAT(failed, testing::HasSubstr("Play"));
}

} // namespace
} // namespace Quill::Testing
