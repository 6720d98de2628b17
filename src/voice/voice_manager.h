#pragma once

#include "base/callback.h"
#include "base/object.h"

#include <cstdint>
#include <string_view>

namespace Quill::Voice {

// The one way to the app's voice service. It records and plays nothing itself and keeps no state of a recording or a
// playback: each operation is a call on the service, and the service answers later, in a later frame, through the
// slots below (see `VoiceListener`). A failed call raises to the caller unchanged, unlogged. Main thread only.
class VoiceManager : public Object {
public:
    using Slot = Callback<void(std::string_view)>;

    // Filled by scripts and by the voice facade of the game; nothing here assigns or clears them.
    static inline Slot onRecordStart;
    static inline Slot onRecordSuccess;
    static inline Slot onRecordFailed;
    static inline Slot onRecordCancel;
    static inline Slot onRecordReachedMaxTime;
    static inline Slot onPlayStart;
    static inline Slot onPlayCompletion;
    static inline Slot onPlayInterrupt;
    static inline Slot onPlayError;
    static inline Slot onLogMsg;
    static inline Slot onPicMsg;
    static inline Action onHmtShareSuccess;
    static inline Action onHmtInviteSuccess;

    // Both stop the service's playback first. Without a limit the service's own one holds.
    static void StartRecord();
    static void StartRecord(std::int32_t maxSecond);
    static void StopRecord();
    static void CancelRecord();
    static void Play(std::string_view path);
    static void StopPlay();
    static bool IsPlaying();
};

// The service's calls, on the app's Java side. Each makes the call on the service's class; the activity, where one is
// passed, is read anew from the engine's player every time.
class AndroidVoice : public Object {
public:
    static void StartRecord();
    // The limit in milliseconds saturates rather than wrapping round to a negative one.
    static void StartRecordWithDuration(std::int32_t maxSecond);
    static void StopRecord();
    static void CancelRecord();
    static void StartPlay(std::string_view path);
    static void StopPlay();
    static bool IsPlaying();

private:
    static constexpr std::string_view SDK_PACKAGE = "com.velmora.k77.VoiceService";
};

// The same calls where there is no voice service: each does nothing, and nothing is playing.
class IOSVoice : public Object {
public:
    static void StartRecord() {}
    static void StopRecord() {}
    static void CancelRecord() {}
    static void StartPlay(std::string_view /*path*/) {}
    static void StopPlay() {}
    static bool IsPlaying() { return false; }
    static void StartRecordWithDuration(std::int32_t /*maxSecond*/) {}
};

} // namespace Quill::Voice
