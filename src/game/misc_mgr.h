#pragma once

#include "base/callback.h"
#include "base/object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Plinth {
class JavaClass;
class SceneObject;
} // namespace Plinth

namespace Quill::Script {
class Value;
}

namespace Quill::Game {

// Small services for the scripts: RSA for short texts to the servers, `StringCipher` for long ones, URL escaping,
// the sound of a disabled button, direct log lines, and the hand-over of a login to the external authenticator app
// through the game's activity. The RSA keys are the settings "misc.encrypt_key_file" (a public key) and
// "misc.data_key_file" (a key pair). No secret reaches the log. Main thread only.
class CMiscMgr final : public Object {
public:
    static CMiscMgr& Inst();

    // Plays an interface sound event once, with no parameters; the audio floor fills it.
    static inline Callback<void(const std::string&)> s_PlayInterfaceSound;
    static constexpr std::string_view NEGATIVE_CLICK_SOUND = "event:/UI/UI_Click_Negative";

    // The engine player's class, whose static field "currentActivity" is the game's activity.
    Plinth::JavaClass& jc;

    // Base64 of the UTF-8 bytes under the public key.
    std::string GetEncryptString(std::string_view content);
    // Base64 of the UTF-8 bytes under the public half of the key pair.
    std::string Encrypt4Data(std::string_view content);
    // The reverse of `Encrypt4Data`, with the private half.
    std::string Decrypt4Data(std::string_view content);
    std::string EncryptLongString(std::string_view long_content, std::string_view cipher);
    std::string DecryptLongString(std::string_view to_decrypt, std::string_view cipher);

    // A space becomes "+", and each byte outside printable ASCII or among the reserved characters a lower-case
    // percent escape.
    std::string UrlEncode(std::string_view content);
    // The object is not used.
    void DisabledButtonExtraProcess(Plinth::SceneObject* go);
    void DebugLuaCSObj(const Script::Value& obj);

    std::int32_t StartBriselLogin(std::string_view Uri);
    void StartBriselLoginNew(std::string_view kdv, std::string_view pid, std::string_view uuid, std::string_view sign,
                             std::int32_t activationStatus, std::int32_t flag);
    // The answer, if any, comes back through the activity.
    void GetSign(std::string_view packageName);

private:
    CMiscMgr();
};

} // namespace Quill::Game
