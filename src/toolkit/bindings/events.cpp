/*
 * Makes the event camera, input relay, buttons, toggle, popup list and tweens reachable from
 * scripts and templates. BindEvents is the one entry point and runs a private function for each
 * group, which registers enums and classes by chaining member pointers onto a Class object. The
 * string literals are the names scripts use, so they may differ from the C++ names and must stay
 * as they are when a C++ member is renamed. Stored marks what a template can carry, while Field
 * and Property expose values to scripts at run time. Base classes from this file are registered
 * ahead of the classes that derive from them.
 */
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bindings/lists.h"
#include "toolkit/button.h"
#include "toolkit/camera.h"
#include "toolkit/input.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/popup_list.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"
#include "toolkit/toggle.h"
#include "toolkit/vellum_extensions.h"
#include "toolkit/vellum_util.h"

namespace Vellum {
namespace {

using namespace Quill::Script;

// Registers the camera with its hit record, then two classes of static helpers. The helpers get no
// constructor and no instance members here, so scripts reach them through the class name alone.
void BindCamera() {
    using Hit = ToolkitCamera::RaycastHit;
    // The constructor lets a script make a hit of its own, and since all three members are plain
    // fields it can fill them in too.
    Class<Hit>("ToolkitCamera.RaycastHit")
        .Constructor<>()
        .Field("collider", &Hit::collider)
        .Field("point", &Hit::point)
        .Field("distance", &Hit::distance);

    // StaticField takes the address of the C++ static itself, so scripts and the toolkit share one
    // variable. "list" runs its lambda, and with it LiveMembers, at each read, so a script sees
    // the cameras as they are at that read. "current" and "currentCamera" have no setter, while
    // "selectedObject" has one. DOUBLE_CLICK_SECONDS is a Constant, unlike the drag thresholds,
    // which can be set for each camera.
    Class<ToolkitCamera, Plinth::Behaviour>("ToolkitCamera")
        .StaticField("onlyGuideTag", &ToolkitCamera::onlyGuideTag)
        .StaticField("lastHit", &ToolkitCamera::lastHit)
        .StaticField("lastEventPosition", &ToolkitCamera::lastEventPosition)
        .StaticProperty("list", [] { return LiveMembers(ToolkitCamera::List()); })
        .StaticProperty("current", &ToolkitCamera::Current)
        .StaticProperty("currentCamera", &ToolkitCamera::CurrentCamera)
        .StaticProperty("selectedObject", &ToolkitCamera::SelectedObject, &ToolkitCamera::SetSelectedObject)
        .Static("FindCameraForLayer", &ToolkitCamera::FindCameraForLayer)
        .Static("Raycast", &ToolkitCamera::Raycast)
        .Property("cachedCamera", &ToolkitCamera::CachedCamera)
        .Stored("eventReceiverMask", &ToolkitCamera::eventReceiverMask)
        .Stored("allowMultiTouch", &ToolkitCamera::allowMultiTouch)
        .Stored("mouseDragThreshold", &ToolkitCamera::mouseDragThreshold)
        .Stored("touchDragThreshold", &ToolkitCamera::touchDragThreshold)
        .Stored("tooltipDelay", &ToolkitCamera::tooltipDelay)
        .Constant("DOUBLE_CLICK_SECONDS", ToolkitCamera::DOUBLE_CLICK_SECONDS);

    // The script name carries a dotted prefix that the C++ class, which lives in Vellum, does not
    // have. Scripts must use the full name as written here.
    Class<VellumUtil>("Quill.UI.VellumUtil")
        .StaticProperty("UILayerMask", &VellumUtil::UILayerMask)
        .Static("HasTouchOnUI", &VellumUtil::HasTouchOnUI)
        .Static("UpdateCharacterPosition", &VellumUtil::UpdateCharacterPosition)
        .Static("CalculateSinglePosition", &VellumUtil::CalculateSinglePosition)
        .Static("CalculatePrintedSize", &VellumUtil::CalculatePrintedSize);

    using X = VellumExtensions;
    // Copy is overloaded, so a bare &X::Copy would be ambiguous; Pick names the parameter types of
    // the one wanted. All six go under one script name and are told apart by their arguments.
    // ToolkitButton derives from ToolkitButtonColor, so two buttons fit both of those entries, and
    // the button entry is listed first. Those two take their source by non-const reference and the
    // other four by const reference; each Pick has to follow the C++ signature.
    Class<X>("Quill.UI.VellumExtensions")
        .Static("Copy", Pick<const ToolkitLabel&, ToolkitLabel&>(&X::Copy))
        .Static("Copy", Pick<const ToolkitSprite&, ToolkitSprite&>(&X::Copy))
        .Static("Copy", Pick<ToolkitButton&, ToolkitButton&>(&X::Copy))
        .Static("Copy", Pick<ToolkitButtonColor&, ToolkitButtonColor&>(&X::Copy))
        .Static("Copy", Pick<const ToolkitTexture&, ToolkitTexture&>(&X::Copy))
        .Static("Copy", Pick<const ToolkitInput&, ToolkitInput&>(&X::Copy));
}

// Registers the relay, which has no Stored members: its handlers are meant to be attached by
// scripts at run time and are not part of a template.
void BindRelay() {
    using Relay = ToolkitInputRelay;
    // Handler fields and event methods differ only in the case of their first letter: "onClick" is
    // the field that holds a handler, "OnClick" the method that can be called. A new event needs
    // both entries to match the others. Click, press and drag start also have a Lua field and a
    // setter method each, such as "onLuaClick" and "SetLuaClick". CLICK_INTERVAL_DURATION is a
    // StaticField, so a change to it applies to all relays.
    Class<Relay, Plinth::Behaviour>("ToolkitInputRelay")
        .StaticField("CLICK_INTERVAL_DURATION", &Relay::CLICK_INTERVAL_DURATION)
        .Static("Get", &Relay::Get)
        .Field("parameter", &Relay::parameter)
        .Field("onSubmit", &Relay::onSubmit)
        .Field("onClick", &Relay::onClick)
        .Field("onDoubleClick", &Relay::onDoubleClick)
        .Field("onHover", &Relay::onHover)
        .Field("onPress", &Relay::onPress)
        .Field("onSelect", &Relay::onSelect)
        .Field("onScroll", &Relay::onScroll)
        .Field("onDragStart", &Relay::onDragStart)
        .Field("onDrag", &Relay::onDrag)
        .Field("onDragOver", &Relay::onDragOver)
        .Field("onDragOut", &Relay::onDragOut)
        .Field("onDragEnd", &Relay::onDragEnd)
        .Field("onDrop", &Relay::onDrop)
        .Field("onKey", &Relay::onKey)
        .Field("onTooltip", &Relay::onTooltip)
        .Field("onLuaClick", &Relay::onLuaClick)
        .Field("onLuaPress", &Relay::onLuaPress)
        .Field("onLuaDragStart", &Relay::onLuaDragStart)
        .Field("luaObj", &Relay::luaObj)
        .Field("lastClickTime", &Relay::lastClickTime)
        .Property("isColliderEnabled", &Relay::IsColliderEnabled)
        .Method("SetLuaClick", &Relay::SetLuaClick)
        .Method("SetLuaPress", &Relay::SetLuaPress)
        .Method("SetLuaDragStart", &Relay::SetLuaDragStart)
        .Method("OnClick", &Relay::OnClick)
        .Method("OnPress", &Relay::OnPress)
        .Method("OnDragStart", &Relay::OnDragStart)
        .Method("OnSubmit", &Relay::OnSubmit)
        .Method("OnDoubleClick", &Relay::OnDoubleClick)
        .Method("OnHover", &Relay::OnHover)
        .Method("OnSelect", &Relay::OnSelect)
        .Method("OnScroll", &Relay::OnScroll)
        .Method("OnDrag", &Relay::OnDrag)
        .Method("OnDragOver", &Relay::OnDragOver)
        .Method("OnDragOut", &Relay::OnDragOut)
        .Method("OnDragEnd", &Relay::OnDragEnd)
        .Method("OnDrop", &Relay::OnDrop)
        .Method("OnKey", &Relay::OnKey)
        .Method("OnTooltip", &Relay::OnTooltip);
}

// Registers the color and scale behaviours and the button. ToolkitButtonScale stands beside
// ToolkitButtonColor and does not derive from it, so the two share no members despite the like
// names.
void BindButtons() {
    using State = ToolkitButtonColor::State;
    Enum<State>("ToolkitButtonColor.State", {{"Normal", State::Normal},
                                             {"Hover", State::Hover},
                                             {"Pressed", State::Pressed},
                                             {"Disabled", State::Disabled}});
    // "state" needs a setter that takes just the new value, so it uses SetStateProperty, while
    // SetState is bound apart as a method with its own parameters. State, default color and
    // enabled flag are properties and not Stored, so a template gives the colors and duration but
    // not the current state.
    Class<ToolkitButtonColor, Plinth::Behaviour>("ToolkitButtonColor")
        .Stored("tweenTarget", &ToolkitButtonColor::tweenTarget)
        .Stored("hover", &ToolkitButtonColor::hover)
        .Stored("pressed", &ToolkitButtonColor::pressed)
        .Stored("disabledColor", &ToolkitButtonColor::disabledColor)
        .Stored("duration", &ToolkitButtonColor::duration)
        .Property("state", &ToolkitButtonColor::GetState, &ToolkitButtonColor::SetStateProperty)
        .Property("defaultColor", &ToolkitButtonColor::DefaultColor, &ToolkitButtonColor::SetDefaultColor)
        .Property("isEnabled", &ToolkitButtonColor::IsEnabled, &ToolkitButtonColor::SetIsEnabled)
        .Method("SetState", &ToolkitButtonColor::SetState);

    Class<ToolkitButtonScale, Plinth::Behaviour>("ToolkitButtonScale")
        .Stored("tweenTarget", &ToolkitButtonScale::tweenTarget)
        .Stored("hover", &ToolkitButtonScale::hover)
        .Stored("pressed", &ToolkitButtonScale::pressed)
        .Stored("duration", &ToolkitButtonScale::duration);

    // Adds only the sprite and drag settings, as the colors, state and enabled flag come from
    // ToolkitButtonColor. "normalSprite" goes through accessors where the other sprites are bound
    // as bare members, so setting it runs SetNormalSprite.
    Class<ToolkitButton, ToolkitButtonColor>("ToolkitButton")
        .Stored("dragHighlight", &ToolkitButton::dragHighlight)
        .Stored("hoverSprite", &ToolkitButton::hoverSprite)
        .Stored("pressedSprite", &ToolkitButton::pressedSprite)
        .Stored("disabledSprite", &ToolkitButton::disabledSprite)
        .Stored("pixelSnap", &ToolkitButton::pixelSnap)
        .Stored("normalSprite", &ToolkitButton::NormalSprite, &ToolkitButton::SetNormalSprite);
}

void BindToggle() {
    // A template gives "startsActive", while "value" is the run-time state and is not Stored.
    // Assigning "value" calls SetValue; Set is bound separately for scripts that need its own
    // parameters.
    Class<ToolkitToggle, Plinth::Behaviour>("ToolkitToggle")
        .StaticProperty("current", &ToolkitToggle::Current)
        .Static("GetActiveToggle", &ToolkitToggle::GetActiveToggle)
        .Stored("group", &ToolkitToggle::group)
        .Stored("activeSprite", &ToolkitToggle::activeSprite)
        .Stored("startsActive", &ToolkitToggle::startsActive)
        .Stored("optionCanBeNone", &ToolkitToggle::optionCanBeNone)
        .Field("onChange", &ToolkitToggle::onChange)
        .Property("value", &ToolkitToggle::Value, &ToolkitToggle::SetValue)
        .Method("Set", &ToolkitToggle::Set)
        .Method("OnClick", &ToolkitToggle::OnClick);
}

void BindPopupList() {
    // "value" is the last Stored entry, after the items, label and fonts, so a template filled in
    // this order has those in place when SetValue runs. Atlas, fonts and value use accessors
    // because setting them has to go through the setter; the remaining Stored members are written
    // directly.
    Class<ToolkitPopupList, Plinth::Behaviour>("ToolkitPopupList")
        .StaticProperty("current", &ToolkitPopupList::Current)
        .Stored("items", &ToolkitPopupList::items)
        .Stored("textLabel", &ToolkitPopupList::textLabel)
        .Stored("backgroundSprite", &ToolkitPopupList::backgroundSprite)
        .Stored("highlightSprite", &ToolkitPopupList::highlightSprite)
        .Stored("fontSize", &ToolkitPopupList::fontSize)
        .Stored("textColor", &ToolkitPopupList::textColor)
        .Stored("padding", &ToolkitPopupList::padding)
        .Stored("atlas", &ToolkitPopupList::Atlas, &ToolkitPopupList::SetAtlas)
        .Stored("bitmapFont", &ToolkitPopupList::GetBitmapFont, &ToolkitPopupList::SetBitmapFont)
        .Stored("trueTypeFont", &ToolkitPopupList::TrueTypeFont, &ToolkitPopupList::SetTrueTypeFont)
        .Stored("value", &ToolkitPopupList::Value, &ToolkitPopupList::SetValue)
        .Field("onChange", &ToolkitPopupList::onChange)
        .Property("isOpen", &ToolkitPopupList::IsOpen)
        .Method("Show", &ToolkitPopupList::Show)
        .Method("Close", &ToolkitPopupList::Close)
        .Method("OnClick", &ToolkitPopupList::OnClick);

    Class<ToolkitPopupOption, Plinth::Behaviour>("ToolkitPopupOption")
        .Field("popup", &ToolkitPopupOption::popup)
        .Field("index", &ToolkitPopupOption::index);
}

// Registers one concrete tween class. T must derive from ToolkitTweener and have from, to, Value,
// SetValue and a static Begin that is not overloaded, since &T::Begin has to name a single
// function. The value type is taken from the members, so it may differ from tween to tween.
template <class T>
void BindTween(std::string_view name) {
    Class<T, ToolkitTweener>(name)
        .Stored("from", &T::from)
        .Stored("to", &T::to)
        .Property("value", &T::Value, &T::SetValue)
        .Static("Begin", &T::Begin);
}

void BindTweens() {
    using Tweener = ToolkitTweener;
    Enum<Tweener::Method>("ToolkitTweener.Method", {{"Linear", Tweener::Method::Linear},
                                                    {"EaseIn", Tweener::Method::EaseIn},
                                                    {"EaseOut", Tweener::Method::EaseOut},
                                                    {"EaseInOut", Tweener::Method::EaseInOut}});
    Enum<Tweener::Style>(
        "ToolkitTweener.Style",
        {{"Once", Tweener::Style::Once}, {"Loop", Tweener::Style::Loop}, {"PingPong", Tweener::Style::PingPong}});
    Enum<Tweener::Direction>("ToolkitTweener.Direction",
                             {{"Reverse", Tweener::Direction::Reverse}, {"Forward", Tweener::Direction::Forward}});
    // Holds the timing and playback members that the concrete tweens inherit. "direction" is given
    // without a setter, whereas "tweenFactor" has one.
    Class<Tweener, Plinth::Behaviour>("ToolkitTweener")
        .Stored("method", &Tweener::method)
        .Stored("style", &Tweener::style)
        .Stored("delay", &Tweener::delay)
        .Stored("duration", &Tweener::duration)
        .Stored("ignoreTimeScale", &Tweener::ignoreTimeScale)
        .Field("onFinished", &Tweener::onFinished)
        .Property("tweenFactor", &Tweener::TweenFactor, &Tweener::SetTweenFactor)
        .Property("direction", &Tweener::direction)
        .Method("Play", &Tweener::Play)
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("Toggle", &Tweener::Toggle)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning)
        .Method("Sample", &Tweener::Sample)
        .Static("Ease", &Tweener::Ease);
    // For example, this call registers ToolkitTweenAlpha with its own "from", "to", "value" and
    // "Begin", and leaves "duration", "Play" and the rest to the base registered just above.
    BindTween<ToolkitTweenAlpha>("ToolkitTweenAlpha");
    BindTween<ToolkitTweenColor>("ToolkitTweenColor");
    BindTween<ToolkitTweenPosition>("ToolkitTweenPosition");
    BindTween<ToolkitTweenScale>("ToolkitTweenScale");
}

} // namespace

// No group uses a class from another group as its base, so only the order inside each function
// matters for inheritance.
void BindEvents() {
    BindCamera();
    BindRelay();
    BindButtons();
    BindToggle();
    BindPopupList();
    BindTweens();
}

} // namespace Vellum
