/*
 * Exposes the two SDK callback behaviours to scripts under their C++ names. A script can hand a
 * whole JSON message to either OnSdkMsgCallback, or call one hook of SdkPlinthCallbackMessage
 * directly with a code and its text or flag. Calling a hook directly skips the size check, the
 * parsing and the type checks that a message goes through.
 */
#include "script/bind.h"
#include "sdk/bindings/bindings.h"
#include "sdk/sdk_callback.h"

namespace Quill::Sdk {

using namespace Script;

void BindSdkCallbacks() {
    using I = SdkPlinthCallbackInternal;
    // OnSdkCallBack is a static field, so a script that assigns it replaces the receiver set by
    // SdkPlinthCallbackMessage::OnStart. LastError is bound as a property instead; the text behind
    // it is written by both classes.
    Class<I, Plinth::Behaviour>("SdkPlinthCallbackInternal")
        .Constructor<>()
        .Constant("CALLBACKTYPE_OnFinishInit", I::CALLBACKTYPE_OnFinishInit)
        .StaticField("ProjectName", &I::ProjectName)
        .StaticField("SourceName", &I::SourceName)
        .StaticField("OnSdkCallBack", &I::OnSdkCallBack)
        .StaticProperty("LastError", &I::LastError)
        .Static("GetInstance", &I::GetInstance)
        .Static("StartGame", &I::StartGame)
        .Static("AddBasicInfo", &I::AddBasicInfo)
        .Static("ConvertToTimestamp", &I::ConvertToTimestamp)
        .Method("OnSdkMsgCallback", &I::OnSdkMsgCallback);

    using M = SdkPlinthCallbackMessage;
    // These are member names, which are not always the message types: the SDK sends
    // "onLogoutDone", yet a script calls OnLogoutDone. Dispatch and OnStart are not bound.
    Class<M, Plinth::Behaviour>("SdkPlinthCallbackMessage")
        .Constructor<>()
        .StaticField("TessikLogKey", &M::TessikLogKey)
        .Constant("BILLING_USERNAME", M::BILLING_USERNAME)
        .Static("GetInstance", &M::GetInstance)
        .Method("OnSdkMsgCallback", &M::OnSdkMsgCallback)
        .Method("OnShare", &M::OnShare)
        .Method("log", &M::log)
        .Method("OnFinishInit", &M::OnFinishInit)
        .Method("OnLoginDone", &M::OnLoginDone)
        .Method("OnLogoutDone", &M::OnLogoutDone)
        .Method("OnLeaveSdk", &M::OnLeaveSdk)
        .Method("OnOrderCheck", &M::OnOrderCheck)
        .Method("OnQuerySkuDetails", &M::OnQuerySkuDetails)
        .Method("OnContinue", &M::OnContinue)
        .Method("OnExitView", &M::OnExitView)
        .Method("OnExitViewFailed", &M::OnExitViewFailed)
        .Method("OnIsDarenUpdated", &M::OnIsDarenUpdated)
        .Method("TessikSDK_UIDidShowed", &M::TessikSDK_UIDidShowed)
        .Method("TessikSDK_UIDidHide", &M::TessikSDK_UIDidHide)
        .Method("TessikSDK_StartRecord", &M::TessikSDK_StartRecord)
        .Method("TessikSDK_FinishRecord", &M::TessikSDK_FinishRecord)
        .Method("TessikSDK_CanceledRecord", &M::TessikSDK_CanceledRecord)
        .Method("OnReceivedNotification", &M::OnReceivedNotification)
        .Method("OnExtendFuncCall", &M::OnExtendFuncCall)
        .Method("OnSuccess", &M::OnSuccess)
        .Method("OnFailure", &M::OnFailure)
        .Method("OnCodeScannerFinish", &M::OnCodeScannerFinish)
        .Method("OnGMTokenExpire", &M::OnGMTokenExpire);
}

} // namespace Quill::Sdk
