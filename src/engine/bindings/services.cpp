/*
 * Connects scripts to the engine's services: application, clock, input, gestures, screen, log,
 * paths, preferences and settings. BindServices registers the first two itself and then calls the
 * three helpers, which are local to this file and have no other caller. Functions bound as static
 * properties read like values in a script but are called in C++, while static fields point
 * straight at a variable. Nothing here keeps state of its own; the registered functions and
 * variables hold it.
 */
#include "base/settings.h"
#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/clock.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "script/bind.h"

#include <fmt/core.h>

namespace Plinth {
namespace {

using namespace Quill::Script;

// Enums are registered next to the records and modules that go with them. An enum entry pairs the
// name a script uses with the C++ value, so a new enumerator stays unknown to scripts until it is
// added to its list here.
void BindInputAndScreen() {
    Enum<TouchPhase>("Plinth.TouchPhase", {{"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Cancelled", TouchPhase::Cancelled}});
    // Touch, KeyPress and Composition are registered without a constructor, in contrast to Gesture
    // further down.
    Class<Touch>("Plinth.Touch")
        .Field("finger", &Touch::finger)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position);
    // Keys that write a character are that character's code, as `string.byte` gives it.
    Enum<Key> keys("Plinth.Key", {{"None", Key::None},
                                  {"Backspace", Key::Backspace},
                                  {"Tab", Key::Tab},
                                  {"Return", Key::Return},
                                  {"Escape", Key::Escape},
                                  {"Space", Key::Space},
                                  {"Delete", Key::Delete},
                                  {"Left", Key::Left},
                                  {"Right", Key::Right},
                                  {"Up", Key::Up},
                                  {"Down", Key::Down},
                                  {"Home", Key::Home},
                                  {"End", Key::End},
                                  {"PageUp", Key::PageUp},
                                  {"PageDown", Key::PageDown},
                                  {"Insert", Key::Insert},
                                  {"LeftShift", Key::LeftShift},
                                  {"RightShift", Key::RightShift},
                                  {"LeftControl", Key::LeftControl},
                                  {"RightControl", Key::RightControl},
                                  {"LeftAlt", Key::LeftAlt},
                                  {"RightAlt", Key::RightAlt},
                                  {"LeftCommand", Key::LeftCommand},
                                  {"RightCommand", Key::RightCommand},
                                  {"Back", Key::Back},
                                  {"Paste", Key::Paste}});
    // Adds F1 to F12 by counting up from Key::F1: function 1 gives F1 + 0 and function 12 gives F1
    // + 11. This relies on the twelve enumerators having consecutive values in Key, so nothing may
    // be put between them. It is also why the enum is kept in a variable, as Add is called after
    // the list was given.
    for (int function = 1; function <= 12; ++function)
        keys.Add(fmt::format("F{}", function), static_cast<Key>(static_cast<int>(Key::F1) + function - 1));
    // The modifier keys are bound as separate fields of the key press, so a script can test a
    // combination on the record itself without asking for the state of another key.
    Class<KeyPress>("Plinth.KeyPress")
        .Field("key", &KeyPress::key)
        .Field("isDown", &KeyPress::isDown)
        .Field("isRepeat", &KeyPress::isRepeat)
        .Field("shift", &KeyPress::shift)
        .Field("control", &KeyPress::control)
        .Field("alt", &KeyPress::alt)
        .Field("command", &KeyPress::command);
    // A script finds this type under the same word as the Composition property of the input
    // module, but one is the record's class and the other is read from the module.
    Class<Composition>("Plinth.Composition")
        .Field("text", &Composition::text)
        .Field("cursor", &Composition::cursor)
        .Field("selectionLength", &Composition::selectionLength);
    // The reading side consists mostly of properties, but IsKeyDown has to be a function because
    // it needs an argument. The Composition property is served by Input::CurrentComposition, so
    // the script name and the C++ name differ. The Inject functions sit in the same module as the
    // readers, which lets a script supply input as well as read it.
    Module("Plinth.Input")
        .StaticProperty("Touches", Input::Touches)
        .StaticProperty("BackKeyPressed", Input::BackKeyPressed)
        .StaticProperty("MousePosition", Input::MousePosition)
        .StaticProperty("Wheel", Input::Wheel)
        .StaticProperty("Keys", Input::Keys)
        .Static("IsKeyDown", Input::IsKeyDown)
        .StaticProperty("TypedText", Input::TypedText)
        .StaticProperty("Composition", Input::CurrentComposition)
        .Static("StartTextInput", Input::StartTextInput)
        .Static("StopTextInput", Input::StopTextInput)
        .StaticProperty("TextInputArea", Input::TextInputArea)
        .Static("InjectTouch", Input::InjectTouch)
        .Static("InjectBackKey", Input::InjectBackKey)
        .Static("InjectMouse", Input::InjectMouse)
        .Static("InjectWheel", Input::InjectWheel)
        .Static("InjectKey", Input::InjectKey)
        .Static("InjectText", Input::InjectText)
        .Static("InjectComposition", Input::InjectComposition);

    Enum<GestureKind>("Plinth.GestureKind", {{"SimpleTap", GestureKind::SimpleTap},
                                             {"LongTapStart", GestureKind::LongTapStart},
                                             {"Swipe", GestureKind::Swipe},
                                             {"PinchIn", GestureKind::PinchIn},
                                             {"PinchOut", GestureKind::PinchOut},
                                             {"Drag", GestureKind::Drag},
                                             {"PinchEnd", GestureKind::PinchEnd}});
    Enum<SwipeDirection>("Plinth.SwipeDirection", {{"None", SwipeDirection::None},
                                                   {"Left", SwipeDirection::Left},
                                                   {"Right", SwipeDirection::Right},
                                                   {"Up", SwipeDirection::Up},
                                                   {"Down", SwipeDirection::Down}});
    // The empty constructor lets a script make a gesture of its own and fill in the fields, rather
    // than only receive one from the engine. The fields are bound by member pointer, so renaming
    // one in C++ leaves its script name alone as long as the string here is kept.
    Class<Gesture>("Plinth.Gesture")
        .Constructor<>()
        .Field("kind", &Gesture::kind)
        .Field("pickedObject", &Gesture::pickedObject)
        .Field("luaFuncName", &Gesture::luaFuncName)
        .Field("swipe", &Gesture::swipe)
        .Field("swipeLength", &Gesture::swipeLength)
        .Field("swipeVector", &Gesture::swipeVector)
        .Field("startPosition", &Gesture::startPosition)
        .Field("position", &Gesture::position)
        .Field("deltaPosition", &Gesture::deltaPosition)
        .Field("deltaPinch", &Gesture::deltaPinch)
        .Field("twistAngle", &Gesture::twistAngle)
        .Field("twoFingerDistance", &Gesture::twoFingerDistance)
        .Field("fingerIndex", &Gesture::fingerIndex)
        .Field("touchCount", &Gesture::touchCount)
        .Field("actionTime", &Gesture::actionTime)
        .Field("deltaTime", &Gesture::deltaTime)
        .Field("isGuiCamera", &Gesture::isGuiCamera)
        .Field("isOverGui", &Gesture::isOverGui);
    Module("Plinth.Gestures")
        .StaticProperty("IsRunning", Gestures::IsRunning)
        .Static("HandlerName", Gestures::HandlerName);

    Enum<ScreenOrientation>("Plinth.ScreenOrientation",
                            {{"Portrait", ScreenOrientation::Portrait}, {"Landscape", ScreenOrientation::Landscape}});
    // Width and Height are bound through pointers to const int, which give no way to write the
    // variables behind them. The other three are bound with their own types. All five refer to the
    // variables themselves, with no function that could react to a change.
    Module("Plinth.Screen")
        .StaticField<const int>("Width", &Screen::width)
        .StaticField<const int>("Height", &Screen::height)
        .StaticField("Orientation", &Screen::orientation)
        .StaticField("NeverSleep", &Screen::neverSleep)
        .StaticField("KeyboardHidesInput", &Screen::keyboardHidesInput);
}

// Enabled has a getter and a setter, whereas Written is bound with a getter alone.
void BindLog() {
    Enum<LogType>("Plinth.LogType", {{"Error", LogType::Error},
                                     {"Assert", LogType::Assert},
                                     {"Warning", LogType::Warning},
                                     {"Log", LogType::Log},
                                     {"Exception", LogType::Exception}});
    Module("Plinth.Log")
        .StaticProperty("Enabled", Log::Enabled, Log::SetEnabled)
        .StaticProperty("Written", Log::Written)
        .Static("Info", Log::Info)
        .Static("Warning", Log::Warning)
        .Static("Error", Log::Error);
}

// The local alias Key hides the enum of the same name that the input bindings use, so within this
// function Key means the text under which a preference is stored.
void BindStorage() {
    using Key = std::string_view;

    Module("Plinth.Paths")
        .StaticProperty("StreamingAssets", Paths::StreamingAssets)
        .StaticProperty("PersistentData", Paths::PersistentData)
        .StaticProperty("TemporaryCache", Paths::TemporaryCache);

    // Each getter has two forms: the full one, where the script passes its own fallback, and a
    // lambda with the key alone, which leaves the fallback to the C++ default. The setters need no
    // second form, since they are called with both key and value.
    Module("Plinth.Preferences")
        .Static("GetInt", Preferences::GetInt)
        .Static("GetInt", [](Key key) { return Preferences::GetInt(key); })
        .Static("GetFloat", Preferences::GetFloat)
        .Static("GetFloat", [](Key key) { return Preferences::GetFloat(key); })
        .Static("GetString", Preferences::GetString)
        .Static("GetString", [](Key key) { return Preferences::GetString(key); })
        .Static("SetInt", Preferences::SetInt)
        .Static("SetFloat", Preferences::SetFloat)
        .Static("SetString", Preferences::SetString)
        .Static("HasKey", Preferences::HasKey)
        .Static("DeleteKey", Preferences::DeleteKey)
        .Static("Save", Preferences::Save);

    // These two come from the Quill base library and not from the engine, hence the different
    // namespace.
    Module("Plinth.Settings").Static("Text", Quill::Settings::Text).Static("Integer", Quill::Settings::Integer);
}

} // namespace

// The single entry point of this file. A new helper in the unnamed namespace takes effect only
// once it is called from here.
void BindServices() {
    // Quit can be called with its argument or without; the lambda exists because the default
    // argument is lost when the function's address is taken.
    Module("Plinth.Application")
        .Static("Quit", &Application::Quit)
        .Static("Quit", [] { Application::Quit(); })
        .StaticProperty("HasFocus", &Application::HasFocus)
        .StaticProperty("LastFrameSeconds", &Application::LastFrameSeconds);

    // TimeScale and TargetFrameRate are the two values a script may set. The other six are bound
    // with a getter alone.
    Module("Plinth.Clock")
        .StaticProperty("DeltaTime", Clock::DeltaTime)
        .StaticProperty("UnscaledDeltaTime", Clock::UnscaledDeltaTime)
        .StaticProperty("Time", Clock::Time)
        .StaticProperty("RealTime", Clock::RealTime)
        .StaticProperty("UnixMilliseconds", Clock::UnixMilliseconds)
        .StaticProperty("FrameCount", Clock::FrameCount)
        .StaticProperty("TimeScale", Clock::TimeScale, Clock::SetTimeScale)
        .StaticProperty("TargetFrameRate", Clock::TargetFrameRate, Clock::SetTargetFrameRate);

    BindInputAndScreen();
    BindLog();
    BindStorage();
}

} // namespace Plinth
