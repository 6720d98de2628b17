#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/routine.h"
#include "engine/java.h"

#include <string>

namespace Plinth {
class Texture;
class Behaviour;
} // namespace Plinth

namespace Vellum {
class ToolkitTexture;
}

namespace Quill::Media {

// The result at the head of a pick answer, written by its name.
enum class ENUM_AVATAR_RESULT : std::int32_t {
    eResult_Failed = 0,
    eResult_Camera = 1,
    eResult_Picture = 2,
    eResult_Cancel = 3,
    eResult_Success = 4,
    eResult_Finish = 5,
};

// Asks the activity to let the player pick or shoot a picture. The activity saves it under the given file name in
// the persistent folder and answers, in a later frame, with a message to the named scene object and method: the
// result's name, then optionally "|" and the saved file's path. Also loads a picture file as a texture.
class NativeHandle : public Object {
public:
    // Where an answer goes unless the caller names a receiver.
    static inline std::string strObjectName = "Main/VoiceListener";
    static inline std::string strFuncName = "OnAvaterCallBack";
    // For the scripts, which tell the player that a desktop cannot upload or take photos.
    static const std::string& AlertString();
    static const std::string& AlertString1();

    // The behaviour that runs picture loads; `app` lends it.
    static inline Callback<Plinth::Behaviour*()> s_FindMain;

    NativeHandle();

    // The width and height are not passed on: the activity decides the picture's size.
    void SettingAvaterFormMobile(const NullableText& strObjectName, const NullableText& strFuncName,
                                 const NullableText& strFileName, int picWidth, int picHeight);
    void SettingAvaterFormMobile(const NullableText& strFileName);
    // The widget shows the picture once it has loaded; nothing happens when it cannot be loaded.
    void LoadPicture(Vellum::ToolkitTexture* uiTexture, std::string imgPath);

    Ref<Plinth::JavaObject> m_NativeObj;

private:
    static Routine LoadPhotoTexture(std::string imgPath, Callback<void(Ref<Plinth::Texture>)> callback);
};

// Screen recording for replays, which the game does not offer.
class ReplayManager {
public:
    static bool IsSupportReplay() { return false; }
    static bool IsRecording() { return false; }
    static void StartRecording() {}
    static void StopRecording(bool /*openContent*/) {}
    static void DiscardRecording() {}
    static void DisplayRecordingContent() {}
};

class NativeCommon : public Object {};

} // namespace Quill::Media
