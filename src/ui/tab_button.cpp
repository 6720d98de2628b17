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

constexpr float PRESS_SECONDS = 0.2F;

// Scales the button down while it is held, and widens its collider by as much, so that the touch area keeps its
// size on the screen.
void PressScale(SceneObject& owner, Plinth::BoxCollider* col, float animationScale, float width, float height,
                bool pressed) {
    const float scale = animationScale <= 0 ? 0.8F : animationScale;
    const float to = pressed ? scale : 1;
    Vellum::ToolkitTweenScale::Begin(owner, PRESS_SECONDS, Vector3{to, to, to});
    if (col)
        col->size = pressed ? Vector3{width / scale, height / scale, 1} : Vector3{width, height, 1};
}

// A disabled look with no picture of its own leaves the UI camera's view; any other look comes back into it.
void PlaceForState(SceneObject& owner, CButton::State state, bool disabledPictureShown) {
    Vector3 position = owner.LocalPosition();
    if (state == CButton::State::Disabled) {
        if (disabledPictureShown)
            return;
        position.z = CButton::HIDDEN_Z;
    } else if (position.z < 0) {
        position.z = 0;
    } else {
        return;
    }
    owner.SetLocalPosition(position);
}

const std::string& OrElse(const std::string& sprite, const std::string& normal) {
    return sprite.empty() ? normal : sprite;
}

// What the two tab buttons do to their pieces for a look: each change only where it is switched on and differs.
void ShowSprite(bool enabled, Vellum::ToolkitSprite* sprite, const std::string& name) {
    if (enabled && sprite && !name.empty() && sprite->SpriteName() != name)
        sprite->SetSpriteName(name);
}

void ShowFontColor(bool enabled, Vellum::ToolkitLabel* text, Plinth::Color color) {
    if (enabled && text && text->Color() != color)
        text->SetColor(color);
}

void ShowOutlineColor(bool enabled, Vellum::ToolkitLabel* text, Plinth::Color color) {
    if (enabled && text && text->EffectStyle() != Vellum::ToolkitLabel::Effect::None && text->EffectColor() != color)
        text->SetEffectColor(color);
}

void ShowFontSize(bool enabled, Vellum::ToolkitLabel* text, int size) {
    if (enabled && text && text->FontSize() != size)
        text->SetFontSize(size);
}

} // namespace

void CButton::Init() {
    HOTFIX(CButton, Init);
    if (inited)
        return;
    inited = true;
    if (const Vellum::ToolkitSprite* back = background.Get())
        normalSprite = back->SpriteName();
    if (const Vellum::ToolkitSprite* fore = foreground.Get())
        normalForeSprite = fore->SpriteName();
    if (const Vellum::ToolkitLabel* text = label.Get()) {
        normalFontColor = text->Color();
        normalOutlineColor = text->EffectColor();
        normalFontSize = text->FontSize();
    }
    if (Plinth::BoxCollider* box = Owner().GetComponent<Plinth::BoxCollider>()) {
        col = box;
        width = box->size.x;
        height = box->size.y;
    }
}

void CButton::OnEnable() {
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
    if (EnableSound && pressed == PlaySoundWhenPressed)
        PlayUISound(CustomSound && !SoundEvent.empty() ? SoundEvent : std::string(BexaButton::COMMON_CLICK));
    if (!selected) {
        SetState(pressed ? State::Highlighted : State::Normal);
        SetAnimation(pressed);
    }
}

std::optional<std::string> CButton::Text() {
    Init();
    if (const Vellum::ToolkitLabel* text = label.Get())
        return text->Text();
    return std::nullopt;
}

void CButton::SetText(const NullableText& text) {
    HOTFIX_AS(void, CButton, "set_Text", this, text);
    Init();
    if (Vellum::ToolkitLabel* caption = label.Get())
        caption->SetText(text);
}

bool CButton::Selected() {
    Init();
    return selected;
}

void CButton::SetSelected(bool value) {
    HOTFIX_AS(void, CButton, "set_Selected", this, value);
    Init();
    if (!Enabled())
        return;
    selected = value;
    SetState(value ? State::Highlighted : State::Normal);
}

void CButton::SetIsEnabled(bool value) {
    HOTFIX_AS(void, CButton, "set_Enabled", this, value);
    Init();
    for (const Ref<CButton>& button : Owner().GetComponents<CButton>())
        button->SetState(value ? State::Normal : State::Disabled);
    // The input relay takes a disabled object's clicks as clicks on something disabled.
    Owner().SetTag(value ? "enabled" : "disabled");
    SetEnabled(value);
}

void CButton::SetBackgroundSprite(const std::string& sprite) {
    HOTFIX(CButton, SetBackgroundSprite, sprite);
    normalSprite = sprite;
    if (Vellum::ToolkitSprite* back = background.Get())
        back->SetSpriteName(sprite);
}

void CButton::SetState(State state) {
    HOTFIX(CButton, SetState, state);
    if (background) {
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
    }
    if (foreground && state != State::Disabled)
        SetForeSprite(state == State::Highlighted ? OrElse(highlightedForeSprite, normalForeSprite) : normalForeSprite);
    if (label && state == State::Highlighted) {
        SetFontColor(highlightedFontColor);
        SetOutlineColor(highlightedOutlineColor);
        SetFontSize(highlightedFontSize);
    } else if (label && state == State::Normal) {
        SetFontColor(normalFontColor);
        SetOutlineColor(normalOutlineColor);
        SetFontSize(normalFontSize);
    }
    PlaceForState(Owner(), state, enableHighlightedSprite && !disabledSprite.empty());
}

void CButton::SetSprite(const std::string& sprite) {
    HOTFIX(CButton, SetSprite, sprite);
    ShowSprite(enableHighlightedSprite, background.Get(), sprite);
}

void CButton::SetForeSprite(const std::string& sprite) {
    HOTFIX(CButton, SetForeSprite, sprite);
    ShowSprite(enableHighlightedForeSprite, foreground.Get(), sprite);
}

void CButton::SetFontColor(Plinth::Color color) {
    HOTFIX(CButton, SetFontColor, color);
    ShowFontColor(enableHighlightedFontColor, label.Get(), color);
}

void CButton::SetOutlineColor(Plinth::Color color) {
    HOTFIX(CButton, SetOutlineColor, color);
    ShowOutlineColor(enableHighlightedOutlineColor, label.Get(), color);
}

void CButton::SetFontSize(int size) {
    HOTFIX(CButton, SetFontSize, size);
    ShowFontSize(enableHighlightedFontSize, label.Get(), size);
}

void CButton::SetAnimation(bool pressed) {
    HOTFIX(CButton, SetAnimation, pressed);
    if (enableAnimation)
        PressScale(Owner(), col.Get(), animationScale, width, height, pressed);
}

void BexaTabButton::Awake() {
    if (Inited())
        return;
    CBaseWidget::OnCreate();
    Init();
}

void BexaTabButton::Init() {
    HOTFIX(BexaTabButton, Init);
    if (inited)
        return;
    inited = true;
    if (const Vellum::ToolkitSprite* back = background.Get()) {
        normalSprite = back->SpriteName();
        normalBgDepth = back->Depth();
    }
    if (const Vellum::ToolkitLabel* text = label.Get()) {
        normalFontColor = text->Color();
        normalOutlineColor = text->EffectColor();
        normalFontSize = text->FontSize();
    }
    if (Plinth::BoxCollider* box = Owner().GetComponent<Plinth::BoxCollider>()) {
        col = box;
        width = box->size.x;
        height = box->size.y;
    }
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
    if (!selected) {
        SetState(pressed ? State::Highlighted : State::Normal);
        SetAnimation(pressed);
    }
}

void BexaTabButton::Clicked(SceneObject* /*go*/) {
    onClick(this);
}

std::optional<std::string> BexaTabButton::Text() {
    Init();
    if (const Vellum::ToolkitLabel* text = label.Get())
        return text->Text();
    return std::nullopt;
}

void BexaTabButton::SetText(const NullableText& text) {
    HOTFIX_AS(void, BexaTabButton, "set_Text", this, text);
    Init();
    if (Vellum::ToolkitLabel* caption = label.Get())
        caption->SetText(text);
}

bool BexaTabButton::Selected() {
    Init();
    return selected;
}

void BexaTabButton::SetSelected(bool value) {
    HOTFIX_AS(void, BexaTabButton, "set_Selected", this, value);
    Init();
    if (!IsEnabled())
        return;
    selected = value;
    SetState(value ? State::Highlighted : State::Normal);
}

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
    if (!box) {
        SetEnabled(value);
        return;
    }
    box->SetEnabled(value);
    for (const Ref<BexaTabButton>& button : Owner().GetComponents<BexaTabButton>())
        button->SetState(value ? State::Normal : State::Disabled);
}

void BexaTabButton::SetState(State state) {
    HOTFIX(BexaTabButton, SetState, state);
    if (background) {
        switch (state) {
        case State::Highlighted:
            SetSprite(OrElse(highlightedSprite, normalSprite));
            SetBgDepth(highlightedBgDepth);
            break;
        case State::Disabled:
            SetSprite(OrElse(disabledSprite, normalSprite));
            break;
        case State::Normal:
            SetSprite(normalSprite);
            SetBgDepth(normalBgDepth);
            break;
        }
    }
    if (Vellum::ToolkitSprite* fore = foreground.Get())
        fore->SetEnabled(state == State::Highlighted);
    if (label && state == State::Highlighted) {
        SetFontColor(highlightedFontColor);
        SetOutlineColor(highlightedOutlineColor);
        SetFontSize(highlightedFontSize);
    } else if (label && state == State::Normal) {
        SetFontColor(normalFontColor);
        SetOutlineColor(normalOutlineColor);
        SetFontSize(normalFontSize);
    }
    PlaceForState(Owner(), state, enableHighlightedSprite && !disabledSprite.empty());
}

void BexaTabButton::SetSprite(const std::string& sprite) {
    HOTFIX(BexaTabButton, SetSprite, sprite);
    ShowSprite(enableHighlightedSprite, background.Get(), sprite);
}

void BexaTabButton::SetFontColor(Plinth::Color color) {
    HOTFIX(BexaTabButton, SetFontColor, color);
    ShowFontColor(enableHighlightedFontColor, label.Get(), color);
}

void BexaTabButton::SetOutlineColor(Plinth::Color color) {
    HOTFIX(BexaTabButton, SetOutlineColor, color);
    ShowOutlineColor(enableHighlightedOutlineColor, label.Get(), color);
}

void BexaTabButton::SetFontSize(int size) {
    HOTFIX(BexaTabButton, SetFontSize, size);
    ShowFontSize(enableHighlightedFontSize, label.Get(), size);
}

void BexaTabButton::SetBgDepth(int depth) {
    HOTFIX(BexaTabButton, SetBgDepth, depth);
    Vellum::ToolkitSprite* back = background.Get();
    if (enableHighlightedBgDepth && back && back->Depth() != depth)
        back->SetDepth(depth);
}

void BexaTabButton::SetAnimation(bool pressed) {
    HOTFIX(BexaTabButton, SetAnimation, pressed);
    if (enableAnimation)
        PressScale(Owner(), col.Get(), animationScale, width, height, pressed);
}

} // namespace Quill::UI
