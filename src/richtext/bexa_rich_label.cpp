/*
 * Draws a label's emoticons as pooled child sprites and animates them. A finished layout reaches
 * OnLabelProcessed, which takes down the label's flag and runs ProcessEmotion; that drops the
 * previous sprites and pending atlas loads before it makes a template copy for each placement.
 * Pictures without an atlas of their own borrow the template's at once, while LoadEmotionAtlas
 * supplies the others later through a handle that may have gone empty by then. The animation on
 * each copy gets its frame names through Play and steps them in OnUpdate.
 */
#include "richtext/bexa_rich_label.h"

#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "resources/resource_mgr.h"
#include "richtext/bexa_rich_label_resource.h"
#include "script/hotfix.h"
#include "toolkit/atlas.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

#include <charconv>
#include <cmath>

namespace Quill::RichText {
namespace {

// An inclusive bound: IsNewEmotion compares with >=, so "299" uses the template's atlas and "300"
// loads its own.
constexpr std::int32_t FIRST_OWN_ATLAS_ID = 300;
constexpr std::string_view ID_SLOT = "xxx";

// The template's sprite, whose atlas holds the pictures below the first id with an atlas of its own.
Vellum::ToolkitSprite* TemplateSprite() {
    // Null until `Resource` has been filled; ProcessEmotion then leaves a copy's atlas as it is.
    const Ref<Plinth::SceneObject> original = BexaRichLabelResource::Inst().Resource.As<Plinth::SceneObject>();
    return original ? original->GetComponent<Vellum::ToolkitSprite>() : nullptr;
}

} // namespace

// Replaces the first slot alone, and a pattern without one comes back unchanged. With id "305",
// "UI/Atlas/Emotion/xxx.prefab" becomes "UI/Atlas/Emotion/305.prefab"; the pattern is taken by
// value, so the shared static stays intact.
std::string EmotionAtlasPath(std::string pattern, const std::string& id) {
    if (const std::size_t at = pattern.find(ID_SLOT); at != std::string::npos)
        pattern.replace(at, ID_SLOT.size(), id);
    return pattern;
}

void BexaSpriteAnimation::OnStart() {
    HOTFIX(BexaSpriteAnimation, OnStart);
    Sprite();
}

Vellum::ToolkitSprite* BexaSpriteAnimation::Sprite() {
    if (!mSprite)
        mSprite = Owner().GetComponent<Vellum::ToolkitSprite>();
    return mSprite.Get();
}

void BexaSpriteAnimation::OnUpdate() {
    Vellum::ToolkitSprite* sprite = mSprite.Get();
    // The rate is tested here because the next line divides by it. The handle is read directly,
    // without Sprite()'s component search, so this never looks for a sprite itself.
    if (!sprite || !sprite->IsVisible() || !m_Active || m_SpriteNames.size() < 2 || m_FPS <= 0)
        return;
    const float interval = 1.0F / static_cast<float>(m_FPS);
    m_Delta += Plinth::Clock::UnscaledDeltaTime();
    // One frame at most, whatever the pause was; the rest of the time carries over.
    if (m_Delta > interval) {
        // Subtracting keeps the remainder: at 30 frames a second the interval is about 0.033, so a
        // gathered 0.05 advances one frame and leaves about 0.017 for the next update.
        m_Delta -= interval;
        ++m_Index;
    }
    // Also catches an index left over from a longer list, since Play does not reset it: index 5
    // with three new names goes back to 0 before it is used as a subscript.
    if (m_Index >= static_cast<int>(m_SpriteNames.size())) {
        m_Index = 0;
        // Without looping the run ends here, and the return comes before the name is set, so the
        // last frame stays on screen although the index is already 0.
        m_Active = m_Loop;
        if (!m_Loop)
            return;
    }
    // Written on every update that gets here, even without a step, so the first of several names
    // shows without waiting for an interval to pass.
    sprite->SetSpriteName(m_SpriteNames[m_Index]);
}

void BexaSpriteAnimation::Play(std::vector<std::string> names) {
    HOTFIX(BexaSpriteAnimation, Play, names);
    m_SpriteNames = std::move(names);
    m_Active = true;
    // A still picture never advances, so it is shown now.
    if (m_SpriteNames.size() == 1 && Sprite())
        mSprite->SetSpriteName(m_SpriteNames.front());
}

void BexaSpriteAnimation::Pause() {
    HOTFIX(BexaSpriteAnimation, Pause);
    m_Active = false;
}

// The gathered time in `m_Delta` is kept, so the first frame may be shown for less than a full
// interval.
void BexaSpriteAnimation::ResetToBeginning() {
    HOTFIX(BexaSpriteAnimation, ResetToBeginning);
    m_Index = 0;
    m_Active = true;
    if (Sprite() && !m_SpriteNames.empty())
        mSprite->SetSpriteName(m_SpriteNames.front());
}

int BexaSpriteAnimation::frames() const {
    return static_cast<int>(m_SpriteNames.size());
}

void BexaRichLabel::OnStart() {
    HOTFIX(BexaRichLabel, OnStart);
    m_Label = Owner().GetComponent<Vellum::ToolkitLabel>();
    cachedTransform = &Owner();
    if (!m_Label)
        return;
    m_Label->SetEnableEmotion(true);
    // Must be set before the relayout below, or the notification that it raises would find no
    // listener.
    m_Label->OnProcessEmotion = {this, &BexaRichLabel::OnLabelProcessed};
    // Text laid out before emoticons were on holds no room for them yet; laying it out again tells the listener.
    m_Label->MarkAsChanged();
    m_Label->PrintedSize();
    // Covers a layout that did not notify; if it did, the flag is already down and this call
    // returns at once.
    OnLabelProcessed();
}

void BexaRichLabel::OnDestroy() {
    ClearCoroutines();
}

void BexaRichLabel::OnLabelProcessed() {
    if (!m_Label || !m_Label->shouldProcessEmotion)
        return;
    // Taken down before the work, so a call that comes back here during ProcessEmotion stops at
    // the guard unless the label has raised the flag again.
    m_Label->shouldProcessEmotion = false;
    ProcessEmotion();
}

void BexaRichLabel::ProcessEmotion() {
    HOTFIX(BexaRichLabel, ProcessEmotion);
    Resources::CResourceMgr& resources = Resources::CResourceMgr::Inst();
    for (const Handle<Vellum::ToolkitSprite>& old : m_Emotions) {
        if (Vellum::ToolkitSprite* sprite = old.Get()) {
            // Blanked before it goes back to the pool, so a reused copy does not carry the old
            // picture's name.
            sprite->SetSpriteName("");
            resources.Destroy(&sprite->Owner());
        }
    }
    m_Emotions.clear();
    // Has to come before the loop, which starts new loads in the same set; cancelling afterwards
    // would stop those too.
    ClearCoroutines();

    Vellum::ToolkitLabel* label = m_Label.Get();
    Plinth::SceneObject* parent = cachedTransform.Get();
    // If either is gone, the old sprites have still been removed and OnProcessFinish still runs.
    if (label && parent) {
        const Vellum::ToolkitSprite* templateSprite = TemplateSprite();
        // Copied, since a routine started below may run far enough to change the label.
        const std::vector<Vellum::EmotionInfo> placements = label->EmotionInfoList();
        for (const Vellum::EmotionInfo& info : placements) {
            const Ref<Plinth::SceneObject> copy = resources.Instantiate(BexaRichLabelResource::Inst(), false, 1);
            if (!copy)
                continue;
            copy->SetParent(parent, false);
            copy->SetActive(true);
            // The layout counts y downwards, hence the minus: a picture at x 40, y 30 goes to (40,
            // -30) before the pivot correction.
            copy->SetLocalPosition(
                GetEmotionRootPosition({static_cast<float>(info.x), -static_cast<float>(info.y), 0}));
            copy->SetLocalScale({1, 1, 1});
            copy->SetLayer(Plinth::Layers::NameToLayer("UI"));
            Vellum::ToolkitSprite* sprite = copy->GetComponent<Vellum::ToolkitSprite>();
            if (!sprite)
                continue;
            sprite->SetDepth(label->Depth());
            // Fractions are cut, not rounded: a size of 24.9 by 24.9 gives a sprite of 24 by 24.
            sprite->SetDimensions(Saturate<int>(std::trunc(info.size.x)), Saturate<int>(std::trunc(info.size.y)));
            sprite->SetSpriteName("");
            if (IsNewEmotion(info)) {
                // Stays without an atlas until the load ends, so a pooled copy cannot draw from
                // the atlas of its previous picture in the meantime.
                sprite->SetAtlas(nullptr);
                m_LoadAtlasCoroutines.Start(
                    *this, Handle<Vellum::ToolkitSprite>(sprite).Id(),
                    LoadEmotionAtlas(EmotionAtlasPath(s_NewEmotionAtlasTempaltePath, info.imgIndex), sprite));
            } else if (templateSprite) {
                // A pooled copy may come back from showing a picture with an atlas of its own.
                sprite->SetAtlas(templateSprite->Atlas());
            }
            // A picture the label does not know gives an empty list, which replaces the frames of
            // the copy's earlier use and leaves the sprite blank.
            if (BexaSpriteAnimation* animation = copy->GetComponent<BexaSpriteAnimation>())
                animation->Play(label->GetEmotionSprites(info.imgIndex).value_or(std::vector<std::string>{}));
            m_Emotions.emplace_back(sprite);
        }
    }
    if (OnProcessFinish)
        OnProcessFinish();
}

// Top pivots keep y as it is. With a printed height of 60 and y at -20, a middle pivot gives 10
// and a bottom pivot 40.
Plinth::Vector3 BexaRichLabel::GetEmotionRootPosition(Plinth::Vector3 position) {
    HOTFIX(BexaRichLabel, GetEmotionRootPosition, position);
    Vellum::ToolkitLabel* label = m_Label.Get();
    if (!label)
        return position;
    const float height = label->PrintedSize().y;
    // The label draws its text moved left by its pivot, so a picture must move with it, or it would stand half
    // or a whole label's width to the right of its room under a centre or right pivot.
    position.x += label->LayoutOffset().x;
    using Vellum::Pivot;
    switch (label->Pivot()) {
    case Pivot::Left:
    case Pivot::Center:
    case Pivot::Right:
        position.y += height * 0.5F;
        break;
    case Pivot::BottomLeft:
    case Pivot::Bottom:
    case Pivot::BottomRight:
        position.y += height;
        break;
    default:
        break;
    }
    return position;
}

bool BexaRichLabel::IsNewEmotion(const Vellum::EmotionInfo& info) {
    HOTFIX(BexaRichLabel, IsNewEmotion, info);
    if (!s_UseNewEmotion)
        return false;
    const std::string& text = info.imgIndex;
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be a number: "300" passes, while "300a", "+300", an empty text and a
    // value too large for 32 bits all fail and fall back to the template's atlas.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && id >= FIRST_OWN_ATLAS_ID;
}

void BexaRichLabel::ClearCoroutines() {
    HOTFIX(BexaRichLabel, ClearCoroutines);
    m_LoadAtlasCoroutines.CancelAll();
}

// Both parameters are taken by value because the routine keeps them across its wait; a reference
// to the path, a temporary in ProcessEmotion, would dangle.
Routine LoadEmotionAtlas(std::string path, Handle<Vellum::ToolkitSprite> sprite) {
    const Ref<Core::WaitForResourceLoad> load =
        Resources::CResourceMgr::Inst().Load<Plinth::SceneObject>(path, true, false);
    co_yield load;
    const Ref<Plinth::SceneObject> atlasObject = load->Resource.As<Plinth::SceneObject>();
    if (atlasObject && sprite)
        sprite->SetAtlas(atlasObject->GetComponent<Vellum::ToolkitAtlas>());
}

} // namespace Quill::RichText
