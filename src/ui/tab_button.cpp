/*
 * Gives two kinds of tab button their looks, and turns input relay events into look changes,
 * sounds and clicks. Init records the normal looks once and SetState later returns to them, so
 * Init has to run before the first look change. SetState works through virtual setters such as
 * SetSprite, which pass the hot-fix slots in TabButton and end in the Show bodies here, behind
 * their switches. A press changes the look only until release; the lasting choice is `selected`,
 * which a tab bar sets through SetSelected.
 */
#include "ui/tab_button.h"

#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/tween.h"
#include "ui/bexa_button.h"
#include "ui/ui_sound.h"

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;

// How long the scale tween takes, both when pressed and when released.
constexpr float PRESS_SECONDS = 0.2F;

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const std::string& OrElse(const std::string& sprite, const std::string& normal) {
    return sprite.empty() ? normal : sprite;
}

// A piece's picture for a look: changed only where it is switched on and differs.
void ShowPicture(bool enabled, Vellum::ToolkitSprite* sprite, const std::string& name) {
    // An empty name leaves the current picture in place.
    if (enabled && sprite && !name.empty() && sprite->SpriteName() != name)
        sprite->SetSpriteName(name);
}

} // namespace

// The result lets a derived Init record its extra normal values in the same single pass. A second
// pass while highlighted would store the highlighted look as the normal one.
bool TabButtonLooks::TakeNormalLooks(SceneObject& owner) {
    if (inited)
        return false;
    inited = true;
    if (const Vellum::ToolkitSprite* back = background.Get())
        normalSprite = back->SpriteName();
    if (const Vellum::ToolkitLabel* text = label.Get()) {
        normalFontColor = text->Color();
        normalOutlineColor = text->EffectColor();
        normalFontSize = text->FontSize();
    }
    if (Plinth::BoxCollider* box = owner.GetComponent<Plinth::BoxCollider>()) {
        // The resting size is kept because the press animation computes from it, not from the
        // collider's current size; repeated presses therefore do not add up.
        col = box;
        width = box->size.x;
        height = box->size.y;
    }
    return true;
}

void TabButtonLooks::ShowPress(bool pressed) {
    // A selected tab is already highlighted, and without this test its release would turn it back
    // to normal.
    if (!selected) {
        SetState(pressed ? State::Highlighted : State::Normal);
        SetAnimation(pressed);
    }
}

std::optional<std::string> TabButtonLooks::LabelText() {
    Init();
    if (const Vellum::ToolkitLabel* text = label.Get())
        return text->Text();
    return std::nullopt;
}

void TabButtonLooks::SetLabelText(const NullableText& text) {
    Init();
    if (Vellum::ToolkitLabel* caption = label.Get())
        caption->SetText(text);
}

bool TabButtonLooks::IsSelected() {
    Init();
    return selected;
}

// Applies the look even when the value is unchanged, which also repairs a look altered by a press.
void TabButtonLooks::Select(bool value) {
    selected = value;
    SetState(value ? State::Highlighted : State::Normal);
}

bool TabButtonLooks::ShowBackground(State state) {
    if (!background)
        return false;
    switch (state) {
    case State::Highlighted:
        SetSprite(OrElse(highlightedSprite, normalSprite));
        break;
    case State::Disabled:
        SetSprite(OrElse(disabledSprite, normalSprite));
        break;
    case State::Normal:
        SetSprite(normalSprite);
        break;
    }
    // True means that a background exists, not that its picture changed; the switch may have held
    // the change back.
    return true;
}

void TabButtonLooks::ShowLabelAndPlace(SceneObject& owner, State state) {
    if (label && state == State::Highlighted) {
        SetFontColor(highlightedFontColor);
        SetOutlineColor(highlightedOutlineColor);
        SetFontSize(highlightedFontSize);
    } else if (label && state == State::Normal) {
        SetFontColor(normalFontColor);
        SetOutlineColor(normalOutlineColor);
        SetFontSize(normalFontSize);
    }
    // A disabled look with no picture of its own leaves the UI camera's view; any other look comes back into it.
    Vector3 position = owner.LocalPosition();
    // A disabled button without a usable picture goes from z 0 to -1000, and the next normal or
    // highlighted look brings it to 0. The earlier z is not stored, so any negative z ends at 0,
    // while z 5 stays as it is unless the button was hidden in between.
    if (state == State::Disabled) {
        if (enableHighlightedSprite && !disabledSprite.empty())
            return;
        position.z = HIDDEN_Z;
    } else if (position.z < 0) {
        position.z = 0;
    } else {
        return;
    }
    owner.SetLocalPosition(position);
}

void TabButtonLooks::ShowSprite(const std::string& sprite) {
    ShowPicture(enableHighlightedSprite, background.Get(), sprite);
}

void TabButtonLooks::ShowFontColor(Plinth::Color color) {
    Vellum::ToolkitLabel* text = label.Get();
    if (enableHighlightedFontColor && text && text->Color() != color)
        text->SetColor(color);
}

void TabButtonLooks::ShowOutlineColor(Plinth::Color color) {
    Vellum::ToolkitLabel* text = label.Get();
    // A label without an effect has no outline to colour, so it is left alone.
    if (enableHighlightedOutlineColor && text && text->EffectStyle() != Vellum::ToolkitLabel::Effect::None &&
        text->EffectColor() != color)
        text->SetEffectColor(color);
}

void TabButtonLooks::ShowFontSize(int size) {
    Vellum::ToolkitLabel* text = label.Get();
    if (enableHighlightedFontSize && text && text->FontSize() != size)
        text->SetFontSize(size);
}

// Scales the button down while it is held, and widens its collider by as much, so that the touch area keeps its
// size on the screen.
void TabButtonLooks::ShowAnimation(SceneObject& owner, bool pressed) {
    if (!enableAnimation)
        return;
    // The fallback also keeps the divisions below away from zero and negative scales.
    const float scale = animationScale <= 0 ? 0.8F : animationScale;
    const float to = pressed ? scale : 1;
    Vellum::ToolkitTweenScale::Begin(owner, PRESS_SECONDS, Vector3{to, to, to});
    // At a width of 100 and a scale of 0.8 the collider becomes 125 wide, and 125 * 0.8 is 100
    // again once the tween has ended. The collider changes at once, the scale over the tween.
    if (Plinth::BoxCollider* box = col.Get())
        box->size = pressed ? Vector3{width / scale, height / scale, 1} : Vector3{width, height, 1};
}

void CButton::Init() {
    HOTFIX(CButton, Init);
    if (!TakeNormalLooks(Owner()))
        return;
    if (const Vellum::ToolkitSprite* fore = foreground.Get())
        normalForeSprite = fore->SpriteName();
}

void CButton::OnEnable() {
    // OnDisable drops the press handler, so a button hidden while held does not see its release
    // and would come back shrunken. Before Init, `width` and `height` are still 0 and must not
    // reach the collider.
    if (s_EnableResetScaleWhenOnEnable && inited) {
        Owner().SetLocalScale({1, 1, 1});
        if (Plinth::BoxCollider* box = col.Get())
            box->size = {width, height, 1};
    }
    Vellum::ToolkitInputRelay::Get(Owner())->onPress.Add({this, &CButton::Pressed});
}

void CButton::OnDisable() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>())
        relay->onPress.Remove({this, &CButton::Pressed});
}

void CButton::Pressed(SceneObject* /*go*/, bool pressed) {
    if (!Enabled())
        return;
    // `pressed` is true on press and false on release, so comparing it with the setting picks one
    // of the two moments for the sound. A custom sound without an event name falls back to the
    // common click.
    if (EnableSound && pressed == PlaySoundWhenPressed)
        PlayUISound(CustomSound && !SoundEvent.empty() ? SoundEvent : std::string(BexaButton::COMMON_CLICK));
    ShowPress(pressed);
}

void CButton::SetIsEnabled(bool value) {
    HOTFIX_AS(void, CButton, "set_Enabled", this, value);
    // Has to come before the disabled look, which would otherwise be recorded as the normal one.
    Init();
    // The look changes on each CButton of the object, whereas SetEnabled below acts on this one
    // alone. `selected` is not touched.
    for (const Ref<CButton>& button : Owner().GetComponents<CButton>())
        button->SetState(value ? State::Normal : State::Disabled);
    // The input relay takes a disabled object's clicks as clicks on something disabled.
    Owner().SetTag(value ? "enabled" : "disabled");
    SetEnabled(value);
}

void CButton::SetBackgroundSprite(const std::string& sprite) {
    HOTFIX(CButton, SetBackgroundSprite, sprite);
    // Becomes the picture that later normal looks return to. The sprite is then set directly, so
    // this works even with `enableHighlightedSprite` off.
    normalSprite = sprite;
    if (Vellum::ToolkitSprite* back = background.Get())
        back->SetSpriteName(sprite);
}

void CButton::SetState(State state) {
    HOTFIX(CButton, SetState, state);
    ShowBackground(state);
    // A disabled look leaves the foreground as it was.
    if (foreground && state != State::Disabled)
        SetForeSprite(state == State::Highlighted ? OrElse(highlightedForeSprite, normalForeSprite) : normalForeSprite);
    ShowLabelAndPlace(Owner(), state);
}

void CButton::SetForeSprite(const std::string& sprite) {
    HOTFIX(CButton, SetForeSprite, sprite);
    ShowPicture(enableHighlightedForeSprite, foreground.Get(), sprite);
}

void BexaTabButton::Awake() {
    // Inited() is the widget's own state, apart from the `inited` flag of the looks. The test lets
    // BexaTabView wake a button early without a second creation.
    if (Inited())
        return;
    CBaseWidget::OnCreate();
    Init();
}

void BexaTabButton::Init() {
    HOTFIX(BexaTabButton, Init);
    if (!TakeNormalLooks(Owner()))
        return;
    // Read only on the first Init, before a highlighted look can change the depth.
    if (const Vellum::ToolkitSprite* back = background.Get())
        normalBgDepth = back->Depth();
}

void BexaTabButton::OnEnable() {
    Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(Owner());
    relay->onPress.Add({this, &BexaTabButton::Pressed});
    relay->onClick.Add({this, &BexaTabButton::Clicked});
}

void BexaTabButton::OnDisable() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>()) {
        relay->onPress.Remove({this, &BexaTabButton::Pressed});
        relay->onClick.Remove({this, &BexaTabButton::Clicked});
    }
}

void BexaTabButton::OnDestroy() {
    onClick.Clear();
    CBaseWidget::OnDestroy();
}

void BexaTabButton::Pressed(SceneObject* /*go*/, bool pressed) {
    if (!IsEnabled())
        return;
    if (pressed)
        PlayUISound(std::string(BexaButton::COMMON_CLICK));
    ShowPress(pressed);
}

void BexaTabButton::Clicked(SceneObject* /*go*/) {
    // Passes itself along, since BexaTabView finds the tab by comparing button pointers.
    onClick(this);
}

// Without a collider this is false, and SetSelected then changes nothing.
bool BexaTabButton::IsEnabled() {
    const Plinth::BoxCollider* box = Owner().GetComponent<Plinth::BoxCollider>();
    return Enabled() && box && box->Enabled();
}

void BexaTabButton::SetIsEnabled(bool value) {
    HOTFIX_AS(void, BexaTabButton, "set_Enabled", this, value);
    Init();
    if (IsEnabled() == value)
        return;
    Plinth::BoxCollider* box = Owner().GetComponent<Plinth::BoxCollider>();
    // Reached only with `value` true, because a button without a collider already counts as
    // disabled and returns above.
    if (!box) {
        SetEnabled(value);
        return;
    }
    // The collider carries the state here; the behaviour's own enabled flag stays as it is.
    // Buttons on the same object share that collider, so all of them take the new look.
    box->SetEnabled(value);
    for (const Ref<BexaTabButton>& button : Owner().GetComponents<BexaTabButton>())
        button->SetState(value ? State::Normal : State::Disabled);
}

void BexaTabButton::SetState(State state) {
    HOTFIX(BexaTabButton, SetState, state);
    // The depth follows the look only where there is a background, and a disabled look keeps the
    // last depth.
    if (ShowBackground(state) && state != State::Disabled)
        SetBgDepth(state == State::Highlighted ? highlightedBgDepth : normalBgDepth);
    if (Vellum::ToolkitSprite* fore = foreground.Get())
        fore->SetEnabled(state == State::Highlighted);
    ShowLabelAndPlace(Owner(), state);
}

void BexaTabButton::SetBgDepth(int depth) {
    HOTFIX(BexaTabButton, SetBgDepth, depth);
    Vellum::ToolkitSprite* back = background.Get();
    if (enableHighlightedBgDepth && back && back->Depth() != depth)
        back->SetDepth(depth);
}

} // namespace Quill::UI
