#pragma once

#include "base/date_time.h"
#include "engine/behaviour.h"
#include "script/value.h"
#include "sdk/sdk_records.h"

namespace Quill::Sdk {

struct SdkCallbackMessage;

// The receiver on the object "SarvoCallback" that the launcher makes: it sees every message of the SDK, tells the
// launcher that the SDK is ready, and relays everything to the game's dispatcher once one has started. A malformed
// message is logged and kept as `LastError`; it never raises out of here.
class SdkPlinthCallbackInternal final : public Plinth::Behaviour {
public:
    static constexpr std::string_view CALLBACKTYPE_OnFinishInit = "OnFinishInit";
    static inline std::string ProjectName = "k88";
    static inline std::string SourceName = "velmora_p1";
    // The relay holds its target, so that what the SDK answers is dispatched even after that target's object is
    // gone; a dispatcher that starts later takes over.
    static inline Callback<void(std::string_view)> OnSdkCallBack;
    // Answers the launcher's controller, when there is one, once the SDK has finished its start-up.
    static inline Callback<void(std::int32_t, std::string_view)> s_FinishInit;

    // Never makes one.
    static SdkPlinthCallbackInternal* GetInstance();
    static void StartGame();
    // Adds the basic fields of a report, as texts; a field that `data` holds already raises.
    static void AddBasicInfo(OrderedMap<std::string, Script::Value>& data);
    // `value` is a local date and time.
    static std::int64_t ConvertToTimestamp(DateTime value);
    // Why the last message was refused; empty when none was.
    static const std::string& LastError() { return s_LastError; }

    void OnSdkMsgCallback(std::string_view jsonstr);

private:
    friend class SdkPlinthCallbackMessage;

    // Logs and keeps the reason when `text` is longer than "sdk.max_message_bytes".
    static bool Oversized(std::string_view text, std::string_view receiver);

    static inline Handle<SdkPlinthCallbackInternal> s_Instance;
    static inline std::string s_LastError;
};

// The game's dispatcher of SDK messages: one hook per callback type, which scripts may replace. It is made by
// `GetInstance` or by a scene that holds one, and takes the relay when it starts.
class SdkPlinthCallbackMessage final : public Plinth::Behaviour {
public:
    static inline std::string TessikLogKey = "TessikSDKLog";
    static constexpr std::string_view BILLING_USERNAME = "billing_username";

    static SdkPlinthCallbackMessage& GetInstance();

    // A malformed message is logged and dropped; its reason is kept as `SdkPlinthCallbackInternal::LastError`.
    void OnSdkMsgCallback(std::string_view jsonstr);
    void OnShare(std::int32_t code, bool success);
    void log(std::string_view msg);

    void OnFinishInit(std::int32_t code, std::string_view msg);
    void OnLoginDone(std::int32_t code, std::string_view msg);
    void OnLogoutDone(std::int32_t code, std::string_view msg);
    void OnLeaveSdk(std::int32_t code, std::string_view msg);
    // `order` is the order's JSON text.
    void OnOrderCheck(std::int32_t code, std::string_view order);
    void OnQuerySkuDetails(std::int32_t code, std::string_view msg);
    void OnContinue(std::int32_t code, std::string_view msg);
    void OnExitView(std::int32_t code, std::string_view msg);
    void OnExitViewFailed(std::int32_t code, std::string_view msg);
    void OnIsDarenUpdated(std::int32_t code, bool updated);
    void TessikSDK_UIDidShowed(std::int32_t code, std::string_view msg);
    void TessikSDK_UIDidHide(std::int32_t code, std::string_view msg);
    void TessikSDK_StartRecord(std::int32_t code, std::string_view msg);
    void TessikSDK_FinishRecord(std::int32_t code, std::string_view msg);
    void TessikSDK_CanceledRecord(std::int32_t code, std::string_view msg);
    void OnReceivedNotification(std::int32_t code, bool received);
    void OnExtendFuncCall(std::int32_t code, std::string_view msg);
    void OnSuccess(std::int32_t code, std::string_view msg);
    void OnFailure(std::int32_t code, std::string_view msg);
    void OnCodeScannerFinish(std::int32_t code, std::string_view msg);
    void OnGMTokenExpire(std::int32_t code, std::string_view msg);

private:
    void OnStart() override;
    void Dispatch(const SdkCallbackMessage& message);

    static inline Handle<SdkPlinthCallbackMessage> s_Instance;
};

} // namespace Quill::Sdk
