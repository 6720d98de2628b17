#pragma once

#include "engine/java.h"

#include <filesystem>

// What stands for the app's Java side on a desktop.
namespace Quill::Device::Desktop {

void DefineTools(Plinth::JavaClass& tools);
// With the system classes that the activity's methods take and answer.
void DefineActivity(Plinth::JavaObject& activity);
// The publisher's SDK of this machine, behind the classes that the game calls: a store of properties, a login and a
// sandbox for orders on the development server, and answers as callback messages in a later frame.
void DefineSdk();
// A schedule of one notification of each kind, shown with notify-send while the game runs. Nothing shows once the
// game has quit.
void DefineNotifications(Plinth::JavaObject& activity);
// Shows, once, each notification that has come due. The schedule checks every second.
void ShowDueNotifications();
// The kinds that are waiting.
std::vector<std::int32_t> ScheduledNotifications();
// How a notification is shown (notify-send, with the title and the text as arguments of their own), and the time in
// seconds since 1970 UTC; tests put their own in place.
inline Callback<void(std::string, std::string)> ShowNotification;
inline Callback<double()> UnixNow;

// Picture picks: the file that the setting "media.picture_file" names, else what the user chooses with zenity, else
// a failure. The picture is cropped to its centred square and saved as a PNG under the base name of the file name
// that the game gives, in the persistent folder.
void DefinePicker(Plinth::JavaObject& activity);
struct PickedPicture {
    enum Result { Chosen, Cancelled, Failed } result = Failed;
    std::string path;
};

// The voice service: recordings from the default microphone, or from the sound file that the setting
// "voice.input_file" names, encoded as narrow-band speech into the temporary cache; playback of such files beside the
// game's sound. It answers the object "Main/VoiceListener" at the start of a later frame, never inside a call.
inline constexpr std::string_view VOICE_SERVICE = "com.velmora.k77.VoiceService";
// Without a limit a recording ends after this long.
inline constexpr std::int32_t VOICE_DEFAULT_LIMIT_SECONDS = 30;
void DefineVoiceService();

// Reports are files in "CrashReports" of the persistent folder, one for each key. They go nowhere else.
void DefineCrashService(Plinth::JavaObject& activity);

// The charge of the batteries that feed the machine, from 0 to 1; -1 when it has none.
float BatteryLevel(const std::filesystem::path& powerSupplies = "/sys/class/power_supply");
// The user's XDG pictures folder.
std::filesystem::path PicturesFolder();

} // namespace Quill::Device::Desktop
