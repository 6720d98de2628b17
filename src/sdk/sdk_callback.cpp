/*
 * Receives the SDK's JSON messages and turns them into calls of typed hooks.
 * SdkPlinthCallbackInternal takes the text first, reports OnFinishInit to its own callback and
 * passes the raw text on through OnSdkCallBack. SdkPlinthCallbackMessage puts itself there in
 * OnStart, so until then nothing forwards to it. It parses the text again, and Dispatch finds the
 * hook in HANDLERS or handles the type in a branch of its own. Both classes check the size before
 * parsing and leave the reason of a refusal in the shared s_LastError.
 */
#include "sdk/sdk_callback.h"

#include "base/bytes.h"
#include "base/settings.h"
#include "core/client_version.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "device/app_side.h"
#include "device/local_time.h"
#include "device/native_utility.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "game/message_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "sdk/sdk_callback_message.h"
#include "sdk/sdk_plinth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include <cmath>

namespace Quill::Sdk {
namespace {

using Plinth::Log::Info;

// The result points into `json` and is good only while that document lives. A member whose value
// is null counts as present; it is up to the caller's type check to refuse it.
const SdkJson& Required(const SdkJson& json, std::string_view key) {
    if (!json.is_object())
        throw FormatError("an SDK message is not a JSON object");
    const auto found = json.find(key);
    if (found == json.end())
        throw FormatError(fmt::format("an SDK message has no \"{}\"", key));
    return *found;
}

// Nothing is converted: the number 5 is refused, not turned into "5". `what` names the part in the
// error, and the value itself is not quoted.
std::string TextOf(const SdkJson& value, std::string_view what) {
    if (!value.is_string())
        throw FormatError(fmt::format("the {} of an SDK message is not a string", what));
    return value.get<std::string>();
}

// Strict as well: 0, 1 and "true" are all refused.
bool BoolOf(const SdkJson& value) {
    if (!value.is_boolean())
        throw FormatError("the data of an SDK message is not a boolean");
    return value.get<bool>();
}

// A number written with a fraction is refused even when it is whole, as 1.0 is.
std::int32_t CodeOf(const SdkJson& value) {
    if (!value.is_number_integer())
        throw FormatError("the code of an SDK message is not an integer");
    // Reading 64 bits first lets the range be checked. 2147483648 arrives whole and is refused,
    // where a direct read as 32 bits would wrap it to -2147483648.
    const auto code = value.get<std::int64_t>();
    if (code < INT32_MIN || code > INT32_MAX)
        throw FormatError("the code of an SDK message is out of range");
    return static_cast<std::int32_t>(code);
}

// Gives the kernel's name and release, in the form "Linux 6.1.0", and an empty string when the
// system call fails.
std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0)
        return {};
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string_view NetworkName(Device::EnumNetworkType type) {
    switch (type) {
    case Device::EnumNetworkType::Wifi:
        return "wifi";
    case Device::EnumNetworkType::MobileEdge:
        return "2.5g";
    case Device::EnumNetworkType::Mobile3G:
        return "3g";
    case Device::EnumNetworkType::Mobile4G:
        return "4g";
    // Having no network and having a type without a case above both report "none".
    default:
        return "none";
    }
}

using TextHook = void (SdkPlinthCallbackMessage::*)(std::int32_t, std::string_view);
using BoolHook = void (SdkPlinthCallbackMessage::*)(std::int32_t, bool);
// A hook whose code and text come from members of the data, not from the message.
struct NestedHook {
    // With data {"code": 3, "message": "ok"} and textKey "message", the hook is called with 3 and
    // "ok", whatever code the message itself has.
    TextHook hook;
    // Names the member of the data that holds the text. The member for the code is "code" in each
    // case.
    std::string_view textKey;
};
// Recognised, and left alone.
struct Ignored {};
using Handler = std::variant<TextHook, BoolHook, NestedHook, Ignored>;

// The key is the type as the SDK sends it and is compared exactly, case included. The hook's
// signature picks the alternative: OnShare takes a bool and becomes a BoolHook, OnContinue takes a
// text and becomes a TextHook. A type listed here never reaches the branches at the end of
// Dispatch, so OnOrderCheck and the others handled there must stay out of the table.
const std::pair<std::string_view, Handler> HANDLERS[] = {
    {"OnFinishInit", &SdkPlinthCallbackMessage::OnFinishInit},
    {"OnLoginDone", &SdkPlinthCallbackMessage::OnLoginDone},
    {"onLogoutDone", &SdkPlinthCallbackMessage::OnLogoutDone},
    {"OnLeaveSdk", &SdkPlinthCallbackMessage::OnLeaveSdk},
    {"OnQuerySkuDetails", &SdkPlinthCallbackMessage::OnQuerySkuDetails},
    {"OnContinue", &SdkPlinthCallbackMessage::OnContinue},
    {"OnExitView", &SdkPlinthCallbackMessage::OnExitView},
    {"OnExitViewFailed", &SdkPlinthCallbackMessage::OnExitViewFailed},
    {"OnIsDarenUpdated", &SdkPlinthCallbackMessage::OnIsDarenUpdated},
    {"OnShare", &SdkPlinthCallbackMessage::OnShare},
    {"TessikSDK_UIDidShowed", &SdkPlinthCallbackMessage::TessikSDK_UIDidShowed},
    {"TessikSDK_UIDidHide", &SdkPlinthCallbackMessage::TessikSDK_UIDidHide},
    {"TessikSDK_StartRecord", &SdkPlinthCallbackMessage::TessikSDK_StartRecord},
    {"TessikSDK_FinishRecord", &SdkPlinthCallbackMessage::TessikSDK_FinishRecord},
    {"TessikSDK_CanceledRecord", &SdkPlinthCallbackMessage::TessikSDK_CanceledRecord},
    {"OnReceivedNotification", &SdkPlinthCallbackMessage::OnReceivedNotification},
    {"OnExtendFuncCall", &SdkPlinthCallbackMessage::OnExtendFuncCall},
    {"OnSuccess", NestedHook{&SdkPlinthCallbackMessage::OnSuccess, "message"}},
    {"OnFailure", NestedHook{&SdkPlinthCallbackMessage::OnFailure, "message"}},
    {"OnCodeScannerFinish", NestedHook{&SdkPlinthCallbackMessage::OnCodeScannerFinish, "extra"}},
    {"OnGMTokenExpire", &SdkPlinthCallbackMessage::OnGMTokenExpire},
    {"OnQueryFriendList", Ignored{}},
    {"OnQueryAvailablesInvitees", Ignored{}},
    {"OnQueryMyAccount", Ignored{}},
    {"OnApplyFriend", Ignored{}},
    {"OnQueryRank", Ignored{}},
    {"onPermissionDeniedBySystem", Ignored{}},
};

// Only logs, as an error; the caller sets s_LastError and decides whether to go on.
void Refuse(std::string reason, std::string_view receiver) {
    Plinth::Log::Error(fmt::format("{} refused an SDK message: {}", receiver, reason));
}

} // namespace

// Throws FormatError when the text is no object or when callbackType, code or data is missing or,
// for the first two, of the wrong type. The parts are read in that order, so the first bad one is
// the one reported. The parts are copied out, and the message outlives the parsed document.
SdkCallbackMessage ReadSdkCallbackMessage(std::string_view text) {
    const SdkJson json = ParseSdkJson(text);
    SdkCallbackMessage message{.callbackType = TextOf(Required(json, "callbackType"), "type"),
                               .code = CodeOf(Required(json, "code")),
                               .data = Required(json, "data")};
    // This part is optional. Without it the member keeps its default, and a handler that needs it
    // finds out through Required.
    if (const auto extra = json.find("extradata"); extra != json.end())
        message.extradata = *extra;
    return message;
}

// Makes the line for the log from the type, the code and the order's id, and leaves out the rest
// of the data, which may be private. An order message gives "type=OnOrderCheck code=1 order=A17".
// The cuts at 64 bytes keep a long value from flooding the log.
std::string Summarize(const SdkCallbackMessage& message) {
    std::string summary = fmt::format("type={} code={}", message.callbackType.substr(0, 64), message.code);
    if (message.data.is_object()) {
        // An orderId that is missing or not a string is passed over without an error, as this only
        // serves the log.
        if (const auto order = message.data.find("orderId"); order != message.data.end() && order->is_string())
            summary += " order=" + order->get<std::string>().substr(0, 64);
    }
    return summary;
}

// May return null, unlike the function of the same name in SdkPlinthCallbackMessage, which creates
// what it does not find. A failed search is not remembered, so the next call walks the scene
// again.
SdkPlinthCallbackInternal* SdkPlinthCallbackInternal::GetInstance() {
    if (!s_Instance) {
        for (const Ref<Plinth::SceneObject>& root : Plinth::Scene::Roots()) {
            if (auto* found = root->GetComponent<SdkPlinthCallbackInternal>(Plinth::SceneObject::Reach::AllChildren)) {
                s_Instance = found;
                break;
            }
        }
    }
    return s_Instance.Get();
}

void SdkPlinthCallbackInternal::StartGame() {
    HOTFIX_STATIC(SdkPlinthCallbackInternal, StartGame);
}

// Adds ten fields about the device and the build to a report and throws std::invalid_argument if
// one of the keys is already there.
void SdkPlinthCallbackInternal::AddBasicInfo(OrderedMap<std::string, Script::Value>& data) {
    HOTFIX_STATIC(SdkPlinthCallbackInternal, AddBasicInfo, Script::Out(data));
    // All values are gathered before the first is added, so a getter that throws leaves `data` as
    // it was.
    const std::pair<std::string_view, std::string> fields[] = {
        {"project", ProjectName},
        {"source", SourceName},
        {"udid", SdkPlinthInternal::getUdid()},
        {"app_ver", Core::CClientVersion::g_VersionInfo()},
        {"app_channel", SdkPlinthInternal::getChannel()},
        {"device_model", Plinth::Platform::DeviceModel()},
        {"os_name", SdkPlinthInternal::getPlatform()},
        {"os_ver", OperatingSystem()},
        {"mac_addr", Device::NativeUtility::GetMacAddress()},
        {"network", std::string(NetworkName(Device::NativeUtility::GetDetailNetworkInfo()))},
    };
    for (const auto& [key, value] : fields) {
        // try_emplace does not overwrite. If the report already holds "udid", the caller's value
        // stays and the call throws, but "project" and "source" have been added by then.
        if (!data.try_emplace(std::string(key), Script::Value::From(value)).second)
            throw std::invalid_argument(fmt::format("the report holds \"{}\" already", key));
    }
}

std::int64_t SdkPlinthCallbackInternal::ConvertToTimestamp(DateTime value) {
    // Rounds towards zero: 12.9 becomes 12, and -1.5, a moment before 1970, becomes -1 and not -2.
    return static_cast<std::int64_t>(std::trunc(Device::LocalToUnixSeconds(value)));
}

// True means that the message is to be dropped, and that the error has been stored and logged, so
// a caller need only return. The limit is read from the settings at each call.
bool SdkPlinthCallbackInternal::Oversized(std::string_view text, std::string_view receiver) {
    const std::int64_t limit = Settings::Integer("sdk.max_message_bytes");
    // A text of exactly the limit passes: with 1000, 1000 bytes are accepted and 1001 are not. The
    // cast keeps the comparison signed; otherwise a negative limit would count as a huge one.
    if (static_cast<std::int64_t>(text.size()) <= limit)
        return false;
    s_LastError = fmt::format("an SDK message of {} bytes is longer than the {} that one may have", text.size(), limit);
    Plinth::Log::Error(fmt::format("{} dropped {}", receiver, s_LastError));
    return true;
}

void SdkPlinthCallbackInternal::OnSdkMsgCallback(std::string_view jsonstr) {
    HOTFIX(SdkPlinthCallbackInternal, OnSdkMsgCallback, jsonstr);
    if (Oversized(jsonstr, "SarvoCallback"))
        return;
    // Declared outside the try block so that the block covers the reading alone. An exception from
    // one of the callbacks further down is then not mistaken for unreadable text.
    SdkCallbackMessage message;
    try {
        message = ReadSdkCallbackMessage(jsonstr);
    } catch (const FormatError& e) {
        // Unreadable text from outside files no crash report: the dispatcher drops it with its debug line.
        s_LastError = e.what();
        // The receiver gets even text that could not be read, and logs it in its own way. The line
        // below is for when no receiver is set.
        if (OnSdkCallBack)
            OnSdkCallBack(jsonstr);
        else
            Info("json parse error ");
        return;
    }
    Info("OnSdkMsgCallback " + Summarize(message));
    // OnFinishInit is served twice: here through s_FinishInit, and again by the dispatcher's hook
    // once the text is forwarded below.
    if (message.callbackType == CALLBACKTYPE_OnFinishInit) {
        // A refusal here does not end the call. The text still goes on, and Dispatch refuses it
        // for the same reason.
        if (!message.data.is_string()) {
            s_LastError = "the data of OnFinishInit is not a string";
            Refuse(s_LastError, "SarvoCallback");
        } else if (s_FinishInit) {
            s_FinishInit(message.code, message.data.get<std::string>());
        }
    }
    // The raw text is forwarded, not the parsed message, so the receiver repeats the checks. With
    // no receiver set the message ends here.
    if (OnSdkCallBack)
        OnSdkCallBack(jsonstr);
}

// Returns a reference and so must have an instance: it takes the first one found in the scene, and
// otherwise makes a new object with the component on it.
SdkPlinthCallbackMessage& SdkPlinthCallbackMessage::GetInstance() {
    HOTFIX_STATIC(SdkPlinthCallbackMessage, GetInstance);
    if (!s_Instance) {
        for (const Ref<Plinth::SceneObject>& root : Plinth::Scene::Roots()) {
            if (auto* found = root->GetComponent<SdkPlinthCallbackMessage>(Plinth::SceneObject::Reach::AllChildren)) {
                s_Instance = found;
                break;
            }
        }
    }
    // Reached with nothing found only after all roots were searched, so a component already placed
    // in the scene is not doubled.
    if (!s_Instance)
        s_Instance = Plinth::SceneObject::Create("SdkPlinthCallbackMessage").AddComponent<SdkPlinthCallbackMessage>();
    return *s_Instance;
}

void SdkPlinthCallbackMessage::OnStart() {
    HOTFIX(SdkPlinthCallbackMessage, OnStart);
    // Replaces whatever receiver was set before. The Ref in the capture keeps this component's
    // memory valid for as long as the callback is set.
    SdkPlinthCallbackInternal::OnSdkCallBack = [self = Ref(this)](std::string_view text) {
        self->OnSdkMsgCallback(text);
    };
    // Comes after the assignment, so that a message which this call may set off finds the receiver
    // in place.
    Device::AppSide::SdkDispatcherStarted();
}

void SdkPlinthCallbackMessage::OnSdkMsgCallback(std::string_view jsonstr) {
    HOTFIX(SdkPlinthCallbackMessage, OnSdkMsgCallback, jsonstr);
    // Checked again although the internal class has done so, because scripts can call this method
    // directly.
    if (SdkPlinthCallbackInternal::Oversized(jsonstr, "SdkPlinthCallbackMessage"))
        return;
    SdkCallbackMessage message;
    try {
        message = ReadSdkCallbackMessage(jsonstr);
    } catch (const FormatError& e) {
        // A message that cannot be read is dropped without an error, which would file a crash report for each one.
        // The reason stays out of the line: the parser's reason quotes the text, which may hold a session or a receipt.
        SdkPlinthCallbackInternal::s_LastError = e.what();
        log("json parse error ");
        return;
    }
    // From here on the message was readable, and a FormatError means that its data does not suit
    // its type. That is logged as an error through Refuse, unlike the plain line above. Exceptions
    // of other kinds pass on to the caller.
    try {
        log("OnSdkMsgCallback: " + Summarize(message));
        Dispatch(message);
    } catch (const FormatError& e) {
        SdkPlinthCallbackInternal::s_LastError = e.what();
        Refuse(e.what(), "SdkPlinthCallbackMessage");
    }
}

// Calls the hook for the message's type, or throws FormatError when the data does not have the
// form that the type needs. A type that is known neither to the table nor to the branches does
// nothing, the same as an Ignored one.
void SdkPlinthCallbackMessage::Dispatch(const SdkCallbackMessage& message) {
    const std::string_view type = message.callbackType;
    const auto found = std::ranges::find(HANDLERS, type, &std::pair<std::string_view, Handler>::first);
    if (found != std::end(HANDLERS)) {
        // Checks the data according to the kind of hook; for Ignored no branch applies and nothing
        // happens. The text that a hook receives is a view of a temporary string that ends with
        // the call, so a hook that wants to keep it must copy it.
        const auto call = [&]<class H>(const H& hook) {
            if constexpr (std::is_same_v<H, TextHook>) {
                (this->*hook)(message.code, TextOf(message.data, "data"));
            } else if constexpr (std::is_same_v<H, BoolHook>) {
                (this->*hook)(message.code, BoolOf(message.data));
            } else if constexpr (std::is_same_v<H, NestedHook>) {
                (this->*hook.hook)(CodeOf(Required(message.data, "code")),
                                   TextOf(Required(message.data, hook.textKey), hook.textKey));
            }
        };
        std::visit(call, found->second);
    } else if (type == "OnOrderCheck") {
        // The hook takes JSON text where the message holds an object, so the object is checked and
        // written out again. This is why the type is not in the table, whose text hooks accept
        // only strings.
        if (!message.data.is_object())
            throw FormatError("the data of OnOrderCheck is not an object");
        OnOrderCheck(message.code, message.data.dump());
    } else if (type == "onPCShareFinish") {
        // Called for its check alone; the text is not used.
        TextOf(message.data, "data");
        log(fmt::format("onPCShareFinish code = {}", message.code));
        // Only a failure is shown to the player. Code 0 leaves just the log line.
        if (message.code != 0)
            Game::MessageMgr::Inst().ShowMessageByName("SHARE_FAILED", false, true);
    } else if (type == "OnWebViewNativeCall") {
        // Any other text is accepted and ignored. For "finish" the extra data must hold a surveyId
        // string, and a message without one is refused before the line is logged.
        if (TextOf(message.data, "data") == "finish") {
            TextOf(Required(message.extradata, "surveyId"), "surveyId");
            log(fmt::format("OnWebViewNativeCall finish code = {}", message.code));
        }
    } else if (type == "onPermissionGranted") {
        // The data must be an integer that passes CodeOf; its value is not used.
        CodeOf(message.data);
    }
}

void SdkPlinthCallbackMessage::log(std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, log, msg);
    Info(msg);
}

void SdkPlinthCallbackMessage::OnFinishInit(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnFinishInit, code, msg);
    // Logs the code and leaves the text out, as the other hooks that log do.
    log(fmt::format("CallbackMessage - OnFinishInit: code={}", code));
}

// This hook and the others whose body is a single HOTFIX line do nothing further of their own.
// Dispatch still checks the data's type before calling them.
void SdkPlinthCallbackMessage::OnLoginDone(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnLoginDone, code, msg);
}

void SdkPlinthCallbackMessage::OnLogoutDone(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnLogoutDone, code, msg);
}

void SdkPlinthCallbackMessage::OnLeaveSdk(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnLeaveSdk, code, msg);
}

void SdkPlinthCallbackMessage::OnOrderCheck(std::int32_t code, std::string_view order) {
    HOTFIX(SdkPlinthCallbackMessage, OnOrderCheck, code, order);
    OxloOrderInfo::FromJsonText(order);
}

void SdkPlinthCallbackMessage::OnQuerySkuDetails(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnQuerySkuDetails, code, msg);
}

void SdkPlinthCallbackMessage::OnContinue(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnContinue, code, msg);
}

void SdkPlinthCallbackMessage::OnExitView(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnExitView, code, msg);
    // The SDK is told to exit before the application is asked to quit.
    SdkPlinth::exit();
    Plinth::Application::Quit();
}

void SdkPlinthCallbackMessage::OnExitViewFailed(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnExitViewFailed, code, msg);
    // A failed exit view still quits the application, but without the call to SdkPlinth::exit.
    Plinth::Application::Quit();
}

void SdkPlinthCallbackMessage::OnIsDarenUpdated(std::int32_t code, bool updated) {
    HOTFIX(SdkPlinthCallbackMessage, OnIsDarenUpdated, code, updated);
}

void SdkPlinthCallbackMessage::OnShare(std::int32_t code, bool success) {
    HOTFIX(SdkPlinthCallbackMessage, OnShare, code, success);
    // The flag alone chooses the message; the code has no part in it.
    Game::MessageMgr::Inst().ShowMessageByName(success ? "SHARE_SUCCESS" : "SHARE_FAILED", false, true);
}

void SdkPlinthCallbackMessage::TessikSDK_UIDidShowed(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, TessikSDK_UIDidShowed, code, msg);
}

void SdkPlinthCallbackMessage::TessikSDK_UIDidHide(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, TessikSDK_UIDidHide, code, msg);
}

void SdkPlinthCallbackMessage::TessikSDK_StartRecord(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, TessikSDK_StartRecord, code, msg);
}

void SdkPlinthCallbackMessage::TessikSDK_FinishRecord(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, TessikSDK_FinishRecord, code, msg);
}

void SdkPlinthCallbackMessage::TessikSDK_CanceledRecord(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, TessikSDK_CanceledRecord, code, msg);
}

void SdkPlinthCallbackMessage::OnReceivedNotification(std::int32_t code, bool received) {
    HOTFIX(SdkPlinthCallbackMessage, OnReceivedNotification, code, received);
}

void SdkPlinthCallbackMessage::OnExtendFuncCall(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnExtendFuncCall, code, msg);
    // The text is JSON within JSON: the data of the message is a string such as {"methodId":
    // "showRealnameDialog"}, and needs a parse of its own. A FormatError from here is caught in
    // OnSdkMsgCallback when the call came through Dispatch, and reaches the caller otherwise.
    const SdkJson call = ParseSdkJson(msg);
    const std::string method = TextOf(Required(call, "methodId"), "methodId");
    // The one method acted upon. Listeners get the current value of the FEATURE_REAL_NAME
    // property, not anything from the message. Other methods are only logged.
    if (method == "showRealnameDialog")
        Core::EventManager::Broadcast(Core::EnumEventType::RealNameVerifiedResult,
                                      SdkPlinth::getPropInt("FEATURE_REAL_NAME", 0));
    // Only the method's name is logged, cut to 64 bytes, and not the rest of the call.
    log(fmt::format("OnExtendFuncCall code={} methodId={}", code, method.substr(0, 64)));
}

// For this hook and OnFailure, `code` and `msg` are the "code" and "message" inside the data, not
// the code of the message around it.
void SdkPlinthCallbackMessage::OnSuccess(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnSuccess, code, msg);
    log(fmt::format("OnSuccess code={}", code));
}

void SdkPlinthCallbackMessage::OnFailure(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnFailure, code, msg);
    log(fmt::format("OnFailure code={}", code));
}

// Here `msg` is the data's "extra" member. It is left out of the log, which gets the code alone.
void SdkPlinthCallbackMessage::OnCodeScannerFinish(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnCodeScannerFinish, code, msg);
    log(fmt::format("OnCodeScannerFinish code={}", code));
}

void SdkPlinthCallbackMessage::OnGMTokenExpire(std::int32_t code, std::string_view msg) {
    HOTFIX(SdkPlinthCallbackMessage, OnGMTokenExpire, code, msg);
}

} // namespace Quill::Sdk
