/*
 * Publishes the device side of voice to scripts: a common entry class, one class for each mobile
 * platform, and the listener behaviour with its event handlers. These classes are registered under
 * bare names, without the "Quill.Game." prefix that the message and playback classes carry, so
 * scripts must look them up that way.
 */
#include "script/bind.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_listener.h"
#include "voice/voice_manager.h"

namespace Quill::Voice {

using namespace Script;

void BindVoiceService() {
    using M = VoiceManager;
    // The `on...` entries bind the static variables themselves, so scripts and native code share
    // one set of callbacks. `StartRecord` is overloaded, and its bare address would be ambiguous;
    // `Pick` selects the version by parameter list, first the one without arguments, then the one
    // taking a 32-bit integer. Both go under the same script name.
    Class<M>("VoiceManager")
        .Constructor<>()
        .StaticField("onRecordStart", &M::onRecordStart)
        .StaticField("onRecordSuccess", &M::onRecordSuccess)
        .StaticField("onRecordFailed", &M::onRecordFailed)
        .StaticField("onRecordCancel", &M::onRecordCancel)
        .StaticField("onRecordReachedMaxTime", &M::onRecordReachedMaxTime)
        .StaticField("onPlayStart", &M::onPlayStart)
        .StaticField("onPlayCompletion", &M::onPlayCompletion)
        .StaticField("onPlayInterrupt", &M::onPlayInterrupt)
        .StaticField("onPlayError", &M::onPlayError)
        .StaticField("onLogMsg", &M::onLogMsg)
        .StaticField("onPicMsg", &M::onPicMsg)
        .StaticField("onHmtShareSuccess", &M::onHmtShareSuccess)
        .StaticField("onHmtInviteSuccess", &M::onHmtInviteSuccess)
        .Static("StartRecord", Pick<>(&M::StartRecord))
        .Static("StartRecord", Pick<std::int32_t>(&M::StartRecord))
        .Static("StopRecord", &M::StopRecord)
        .Static("CancelRecord", &M::CancelRecord)
        .Static("Play", &M::Play)
        .Static("StopPlay", &M::StopPlay)
        .Static("IsPlaying", &M::IsPlaying);

    using A = AndroidVoice;
    // Recording with a duration has its own name here, so no overload has to be picked as it does
    // for `VoiceManager`.
    Class<A>("AndroidVoice")
        .Constructor<>()
        .Static("StartRecord", &A::StartRecord)
        .Static("StartRecordWithDuration", &A::StartRecordWithDuration)
        .Static("StopRecord", &A::StopRecord)
        .Static("CancelRecord", &A::CancelRecord)
        .Static("StartPlay", &A::StartPlay)
        .Static("StopPlay", &A::StopPlay)
        .Static("IsPlaying", &A::IsPlaying);

    using I = IOSVoice;
    // Offers the same seven names as `AndroidVoice`; keep the two lists in step so that script
    // code can use either in the same way.
    Class<I>("IOSVoice")
        .Constructor<>()
        .Static("StartRecord", &I::StartRecord)
        .Static("StartRecordWithDuration", &I::StartRecordWithDuration)
        .Static("StopRecord", &I::StopRecord)
        .Static("CancelRecord", &I::CancelRecord)
        .Static("StartPlay", &I::StartPlay)
        .Static("StopPlay", &I::StopPlay)
        .Static("IsPlaying", &I::IsPlaying);

    using L = VoiceListener;
    // Naming `Plinth::Behaviour` as the base tells the binding about the inheritance. The handlers
    // are instance methods, so a script needs a listener, for example from `Instance`, to call
    // them.
    Class<L, Plinth::Behaviour>("VoiceListener")
        .Constructor<>()
        .StaticProperty("Instance", &L::Instance)
        .Stored("Win_Can_Record", &L::Win_Can_Record)
        .Method("OnRecordStart", &L::OnRecordStart)
        .Method("OnRecordSuccess", &L::OnRecordSuccess)
        .Method("OnRecordFailed", &L::OnRecordFailed)
        .Method("OnRecordCancel", &L::OnRecordCancel)
        .Method("OnRecordReachedMaxTime", &L::OnRecordReachedMaxTime)
        .Method("OnPlayPrepare", &L::OnPlayPrepare)
        .Method("OnPlayCompletion", &L::OnPlayCompletion)
        .Method("OnPlayInterrupt", &L::OnPlayInterrupt)
        .Method("OnPlayError", &L::OnPlayError)
        .Method("LogMsg", &L::LogMsg)
        .Method("OnAvaterCallBack", &L::OnAvaterCallBack)
        .Method("OnResumeFmod", &L::OnResumeFmod)
        .Method("OnShareSuccess", &L::OnShareSuccess)
        .Method("OnInviteSuccess", &L::OnInviteSuccess);
}

} // namespace Quill::Voice
