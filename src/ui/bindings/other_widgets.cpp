/*
 * Registers a set of small, mutually independent widgets with scripts: press and long-press
 * buttons, a number bar, a draggable button, a button animation, an alert icon, a slide area, a
 * sound trigger and a text helper. BindOtherWidgets handles them one after another, and every
 * class among them gets an empty constructor. Much of their running state is bound as plain
 * fields, so scripts can reach it without going through a method.
 */
#include "engine/graphics/camera.h"
#include "engine/sound/sound_system.h"
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "ui/bindings/bindings.h"
#include "ui/press_widgets.h"
#include "ui/small_widgets.h"

namespace Quill::UI {

using namespace Script;

void BindOtherWidgets() {
    // PressedFinishTime is passed by value as a constant, whereas the other data members are bound
    // by pointer. Press state has two routes: the fields _hasPressed and _hasFinished, and the
    // properties HasPressed and HasFinished, which run accessors and have no setter.
    Class<PressedBtn, Plinth::Behaviour>("Quill.UI.PressedBtn")
        .Constructor<>()
        .Constant("PressedFinishTime", PressedBtn::PressedFinishTime)
        .Stored("_pressedBg", &PressedBtn::_pressedBg)
        .Stored("_progressBarBg", &PressedBtn::_progressBarBg)
        .Stored("_progressBar", &PressedBtn::_progressBar)
        .Stored("_finishImage", &PressedBtn::_finishImage)
        .Stored("PressedSound", &PressedBtn::PressedSound)
        .Field("soundEventInstance", &PressedBtn::soundEventInstance)
        .Field("_pressedTime", &PressedBtn::_pressedTime)
        .Field("_hasPressed", &PressedBtn::_hasPressed)
        .Field("_hasFinished", &PressedBtn::_hasFinished)
        .Property("HasFinished", &PressedBtn::HasFinished)
        .Property("HasPressed", &PressedBtn::HasPressed)
        .Property("Pressed", &PressedBtn::Pressed);
    // The numbers can be reached directly as _currentNum and _allNum, or changed through SetNum
    // and SetCurrentNum. Direct access does not run those methods.
    Class<ProgressBar, Plinth::Behaviour>("Quill.UI.ProgressBar")
        .Constructor<>()
        .Stored("_numLabel", &ProgressBar::_numLabel)
        .Stored("_numSprite", &ProgressBar::_numSprite)
        .Stored("_currentNum", &ProgressBar::_currentNum)
        .Stored("_allNum", &ProgressBar::_allNum)
        .Method("SetNum", &ProgressBar::SetNum)
        .Method("SetCurrentNum", &ProgressBar::SetCurrentNum);
    // The spelling hasDraged is part of the script interface; correcting the string would break
    // scripts that use it.
    Class<FloatButton, Plinth::Behaviour>("Quill.UI.FloatButton")
        .Constructor<>()
        .Field("guiCamera", &FloatButton::guiCamera)
        .Field("hasDraged", &FloatButton::hasDraged)
        .Stored("localContentHalfWidth", &FloatButton::localContentHalfWidth)
        .Stored("localContentHalfHeight", &FloatButton::localContentHalfHeight)
        .Field("localHalfWidth", &FloatButton::localHalfWidth)
        .Field("localHalfHeight", &FloatButton::localHalfHeight)
        .Method("FinalPosition", &FloatButton::FinalPosition);
    // The reset switch is static and so shared by all button animations, while animationScale
    // belongs to each one.
    Class<CButtonAnimation, Plinth::Behaviour>("Quill.UI.CButtonAnimation")
        .Constructor<>()
        .StaticField("s_EnableResetScaleWhenOnEnable", &CButtonAnimation::s_EnableResetScaleWhenOnEnable)
        .Field("x", &CButtonAnimation::x)
        .Field("y", &CButtonAnimation::y)
        .Field("col", &CButtonAnimation::col)
        .Field("inited", &CButtonAnimation::inited)
        .Stored("animationScale", &CButtonAnimation::animationScale);
    // longPressDelta is static: changing it changes the one value that all buttons of this class
    // share. CUILongPressButton below has a delta per instance instead, so one of its buttons can
    // be tuned alone.
    Class<UILongPressButton, Plinth::Behaviour>("Quill.UI.UILongPressButton")
        .Constructor<>()
        .StaticField("longPressDelta", &UILongPressButton::longPressDelta)
        .Field("OnClickDelegate", &UILongPressButton::OnClickDelegate)
        .Field("OnLongPressDelegate", &UILongPressButton::OnLongPressDelegate)
        .Field("OnLongPressEndDelegate", &UILongPressButton::OnLongPressEndDelegate)
        .Field("lastPressStartTime", &UILongPressButton::lastPressStartTime)
        .Field("pressBegan", &UILongPressButton::pressBegan)
        .Field("dragged", &UILongPressButton::dragged);
    Class<CUILongPressButton, CUIVorbel>("Quill.UI.CUILongPressButton")
        .Constructor<>()
        .Stored("delta", &CUILongPressButton::delta)
        .Field("callback", &CUILongPressButton::callback)
        .Field("startInvoke", &CUILongPressButton::startInvoke)
        .Field("elapsedTime", &CUILongPressButton::elapsedTime)
        .Stored("enableLongPressAction", &CUILongPressButton::enableLongPressAction)
        .Method("OnClick", &CUILongPressButton::OnClick)
        .Method("OnPress", &CUILongPressButton::OnPress);
    // Assigning Visible goes through SetVisibleProperty, while SetVisible is bound as a method of
    // its own. A change to the native SetVisible therefore affects assignments only if
    // SetVisibleProperty calls it.
    Class<UIAlertIcon, Plinth::Behaviour>("Quill.UI.UIAlertIcon")
        .Constructor<>()
        .Stored("sprite", &UIAlertIcon::sprite)
        .Stored("label", &UIAlertIcon::label)
        .Property("Visible", &UIAlertIcon::Visible, &UIAlertIcon::SetVisibleProperty)
        .Method("SetVisible", &UIAlertIcon::SetVisible);
    Enum<CSlideArea::Direction>("Quill.UI.CSlideArea.Direction", {{"vertical", CSlideArea::Direction::vertical},
                                                                  {"horizontal", CSlideArea::Direction::horizontal}});
    // Has two members for callbacks, the OnSlide field and the SetLuaDragCallback method, next to
    // a lua field that is bound directly.
    Class<CSlideArea, Plinth::Behaviour>("Quill.UI.CSlideArea")
        .Constructor<>()
        .Stored("sensity", &CSlideArea::sensity)
        .Stored("dict", &CSlideArea::dict)
        .Field("lua", &CSlideArea::lua)
        .Field("OnSlide", &CSlideArea::OnSlide)
        .Method("SetLuaDragCallback", &CSlideArea::SetLuaDragCallback);
    // Configured by data alone: the two sound events are bound and no method is, so a script sets
    // them up but has nothing here to call.
    Class<PlaySoundWhenEnable, Plinth::Behaviour>("Quill.UI.PlaySoundWhenEnable")
        .Constructor<>()
        .Stored("enableSoundEvent", &PlaySoundWhenEnable::enableSoundEvent)
        .Stored("disableSoundEvent", &PlaySoundWhenEnable::disableSoundEvent);
    // FoundCount has no setter, so scripts can read the count but not assign it.
    Class<PrefabTextSet, Plinth::Behaviour>("Quill.UI.PrefabTextSet")
        .Constructor<>()
        .Property("FoundCount", &PrefabTextSet::FoundCount);
}

} // namespace Quill::UI
