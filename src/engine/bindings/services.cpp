#include "base/settings.h"
#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Quill::Script;

void BindInputAndScreen() {
    Enum<TouchPhase>("Plinth.TouchPhase", {{"Began", TouchPhase::Began},
                                           {"Moved", TouchPhase::Moved},
                                           {"Stationary", TouchPhase::Stationary},
                                           {"Ended", TouchPhase::Ended},
                                           {"Cancelled", TouchPhase::Cancelled}});
    Class<Touch>("Plinth.Touch")
        .Field("finger", &Touch::finger)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position);
    Module("Plinth.Input")
        .StaticProperty("Touches", Input::Touches)
        .StaticProperty("BackKeyPressed", Input::BackKeyPressed)
        .Static("InjectTouch", Input::InjectTouch)
        .Static("InjectBackKey", Input::InjectBackKey);

    Enum<ScreenOrientation>("Plinth.ScreenOrientation",
                            {{"Portrait", ScreenOrientation::Portrait}, {"Landscape", ScreenOrientation::Landscape}});
    Module("Plinth.Screen")
        .StaticField<const int>("Width", &Screen::width)
        .StaticField<const int>("Height", &Screen::height)
        .StaticField("Orientation", &Screen::orientation)
        .StaticField("NeverSleep", &Screen::neverSleep)
        .StaticField("KeyboardHidesInput", &Screen::keyboardHidesInput);
}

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

void BindStorage() {
    using Key = std::string_view;

    Module("Plinth.Paths")
        .StaticProperty("StreamingAssets", Paths::StreamingAssets)
        .StaticProperty("PersistentData", Paths::PersistentData)
        .StaticProperty("TemporaryCache", Paths::TemporaryCache);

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

    Module("Plinth.Settings").Static("Text", Quill::Settings::Text).Static("Integer", Quill::Settings::Integer);
}

} // namespace

void BindServices() {
    Module("Plinth.Application")
        .Static("Quit", &Application::Quit)
        .Static("Quit", [] { Application::Quit(); })
        .StaticProperty("HasFocus", &Application::HasFocus)
        .StaticProperty("LastFrameSeconds", &Application::LastFrameSeconds);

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
