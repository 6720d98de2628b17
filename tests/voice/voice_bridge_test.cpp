/*
 * Checks the voice bridge from both ends. Going out, operations on the voice manager and the
 * platform classes must make the expected Java service calls in order, which an observer writes
 * down as text. Coming in, messages sent to the listener's scene object must reach the matching
 * callback slot. The last test repeats both directions from scripts and adds arguments that must
 * be refused.
 */
#include "device/app_side.h"
#include "engine/application.h"
#include "engine/scene.h"
#include "engine/sound/sound_system.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "voice/answers.h"

#include <fmt/format.h>

#include <climits>

namespace Quill::Voice {
namespace {

using Plinth::JavaError;
using Plinth::JavaObject;
using Plinth::JavaValue;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Testing::RunScript;
using Testing::ScriptError;

constexpr std::string_view SERVICE = "com.velmora.k77.VoiceService";

// Each call on the service, as "Method(arguments)", with the current activity written as "activity".
class Calls {
public:
    // The service's own bodies do nothing here: only what the bridge asks of it counts.
    Calls() {
        Device::AppSide::Prepare();
        // The signatures here matter: the bridge's arguments have to match them, and IsPlaying
        // needs a body because its result is read by the caller.
        Plinth::JavaClass& service = Device::AppSide::Class(SERVICE);
        service.Define("StartRecord", [](Ref<JavaObject>) {})
            .Define("SetMaxAudioLength", [](std::int32_t) {})
            .Define("StopRecord", [] {})
            .Define("CancelRecord", [] {})
            .Define("StartPlay", [](std::string, Ref<JavaObject>) {})
            .Define("StopPlay", [] {})
            .Define("IsPlaying", [] { return true; });
        // The observer sees a call even when the service's body throws, so failed calls appear in
        // the list as well.
        JavaObject::s_CallObserver = [this](const JavaObject& owner, std::string_view method,
                                            std::span<const JavaValue> arguments) {
            // The observer is shared by all Java objects, so calls on other classes are filtered
            // out here.
            if (owner.ClassName() != SERVICE)
                return;
            std::vector<std::string> shown;
            for (const JavaValue& argument : arguments) {
                // Texts are quoted and numbers are not, so a number passed as text would show up
                // as a difference. A type outside these three becomes "?".
                if (const auto* number = std::get_if<std::int32_t>(&argument))
                    shown.push_back(std::to_string(*number));
                else if (const auto* text = std::get_if<std::string>(&argument))
                    shown.push_back('"' + *text + '"');
                else if (const auto* object = std::get_if<Ref<JavaObject>>(&argument))
                    shown.emplace_back(*object == Plinth::JavaClass::CurrentActivity() ? "activity" : "object");
                else
                    shown.emplace_back("?");
            }
            made.push_back(fmt::format("{}({})", method, fmt::join(shown, ", ")));
        };
    }
    // The observer is static and holds this object's address, so it must not outlive it.
    ~Calls() { JavaObject::s_CallObserver = nullptr; }

    std::vector<std::string> Take() { return std::exchange(made, {}); }

    std::vector<std::string> made;
};

// Defining a method again on this class replaces the earlier body, which lets a test swap in one
// that throws after Calls has set up the defaults.
Plinth::JavaClass& Service() {
    return Device::AppSide::Class(SERVICE);
}

TEST(VoiceBridge, EachOperationMakesItsServiceCallsInOrder) {
    Calls calls;
    // The manager stops playback before it records, while AndroidVoice::StartRecordWithDuration
    // goes straight to the limit. Seconds become milliseconds: 11 gives 11000, and 3000000 would
    // give 3000000000, above the 32-bit maximum, so 2147483647 is sent. Without a duration no
    // limit is sent at all.
    const struct {
        std::function<void()> operation;
        std::vector<std::string> expected;
    } cases[] = {
        {[] { VoiceManager::StartRecord(11); }, {"StopPlay()", "SetMaxAudioLength(11000)", "StartRecord(activity)"}},
        {[] { VoiceManager::StartRecord(); }, {"StopPlay()", "StartRecord(activity)"}},
        {[] { VoiceManager::StopRecord(); }, {"StopRecord()"}},
        {[] { VoiceManager::CancelRecord(); }, {"CancelRecord()"}},
        {[] { VoiceManager::Play("/cache/a.amr"); }, {"StartPlay(\"/cache/a.amr\", activity)"}},
        {[] { VoiceManager::StopPlay(); }, {"StopPlay()"}},
        {[] { VoiceManager::IsPlaying(); }, {"IsPlaying()"}},
        // The limit in milliseconds saturates in place of wrapping round.
        {[] { VoiceManager::StartRecord(INT_MAX); },
         {"StopPlay()", "SetMaxAudioLength(2147483647)", "StartRecord(activity)"}},
        {[] { AndroidVoice::StartRecordWithDuration(3000000); },
         {"SetMaxAudioLength(2147483647)", "StartRecord(activity)"}},
        {[] { AndroidVoice::StartRecordWithDuration(INT_MIN); },
         {"SetMaxAudioLength(-2147483648)", "StartRecord(activity)"}},
        {[] { AndroidVoice::StartRecordWithDuration(-7); }, {"SetMaxAudioLength(-7000)", "StartRecord(activity)"}},
        {[] {
             // None of the iOS calls may reach the Java service, hence the empty list.
             IOSVoice::StartRecord();
             IOSVoice::StartRecordWithDuration(3);
             IOSVoice::StartPlay("x");
             IOSVoice::StopPlay();
             IOSVoice::StopRecord();
             IOSVoice::CancelRecord();
         },
         {}},
    };
    // Taking the calls empties the list, so each row is compared with its own calls only.
    for (const auto& test : cases) {
        test.operation();
        EXPECT_THAT(calls.Take(), ElementsAreArray(test.expected));
    }
    EXPECT_FALSE(IOSVoice::IsPlaying());
}

TEST(VoiceBridge, AFailedCallReachesTheCallerAndEndsTheOperation) {
    Calls calls;
    // The failure sits in the middle step: StopPlay has already run, SetMaxAudioLength is noted
    // and throws, and StartRecord must not follow.
    Service().Define("SetMaxAudioLength", [](std::int32_t) { throw JavaError("no length"); });
    EXPECT_THROW(VoiceManager::StartRecord(5), JavaError);
    EXPECT_THAT(calls.Take(), ElementsAre("StopPlay()", "SetMaxAudioLength(5000)"));

    Service().Define("StopPlay", [] { throw JavaError("no playback"); });
    EXPECT_THROW(VoiceManager::StartRecord(), JavaError);
    EXPECT_THROW(VoiceManager::StartRecord(5), JavaError);
    // One StopPlay from each of the two attempts; neither got as far as setting a limit or
    // recording.
    EXPECT_THAT(calls.Take(), ElementsAre("StopPlay()", "StopPlay()"));

    // Both values are tried so that a bridge returning a constant would fail.
    for (const bool playing : {true, false}) {
        Service().Define("IsPlaying", [playing] { return playing; });
        EXPECT_EQ(VoiceManager::IsPlaying(), playing);
    }
    Service().Define("IsPlaying", []() -> bool { throw JavaError("gone"); });
    EXPECT_THROW(VoiceManager::IsPlaying(), JavaError);
}

TEST(VoiceListenerMessages, EachGoesUnchangedToItsSlotAndAnEmptySlotDropsIt) {
    Testing::VoiceAnswers answers;
    // The path matches the objects the recorder fixture creates, a VoiceListener object under
    // Main.
    Plinth::SceneObject& listener = *Plinth::Scene::Find("Main/VoiceListener");
    // Message and slot names do not always correspond: OnPlayPrepare lands in onPlayStart and
    // OnAvaterCallBack in onPicMsg.
    const std::pair<std::string_view, std::string> messages[] = {
        {"OnRecordStart", "onRecordStart"},
        {"OnRecordSuccess", "onRecordSuccess"},
        {"OnRecordFailed", "onRecordFailed"},
        {"OnRecordCancel", "onRecordCancel"},
        {"OnRecordReachedMaxTime", "onRecordReachedMaxTime"},
        {"OnPlayPrepare", "onPlayStart"},
        {"OnPlayCompletion", "onPlayCompletion"},
        {"OnPlayInterrupt", "onPlayInterrupt"},
        {"OnPlayError", "onPlayError"},
        {"LogMsg", "onLogMsg"},
        {"OnAvaterCallBack", "onPicMsg"},
        {"OnShareSuccess", "onHmtShareSuccess"},
        {"OnInviteSuccess", "onHmtInviteSuccess"},
    };
    for (const auto& [message, slot] : messages) {
        // The spaces and the comma in the text would reveal any trimming, splitting or number
        // parsing on the way.
        ASSERT_TRUE(Plinth::Scene::SendMessageNow(listener, message, std::string(" a,1.5 ")));
        // The onHmt slots take no argument, so the text is dropped and only the slot name is
        // recorded.
        const bool bare = slot.starts_with("onHmt");
        EXPECT_THAT(answers.Take(), ElementsAre(bare ? slot : slot + ": a,1.5 ")) << message;
    }

    // Capturing starts before the slots are emptied, to show that a message without a receiver is
    // dropped without a log line either.
    Testing::LogCapture log;
    VoiceManager::onPlayError = nullptr;
    VoiceManager::onHmtShareSuccess = nullptr;
    Plinth::Scene::SendMessageNow(listener, "OnPlayError", std::string("x"));
    Plinth::Scene::SendMessageNow(listener, "OnShareSuccess", std::string("x"));
    EXPECT_THAT(answers.heard, IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(VoiceListenerMessages, ResumeFmodSuspendsForAPositiveNumberOnly) {
    Testing::VoiceAnswers answers;
    VoiceListener& listener = *VoiceListener::Instance();
    Plinth::SoundSystem& sound = Plinth::SoundSystem::Inst();
    // Each row flips the state left by the one before, so a call that did nothing would be
    // noticed. Surrounding spaces and a plus sign are accepted.
    const std::pair<std::string_view, bool> cases[] = {{"1", true}, {" 0 ", false}, {"+7", true}, {"-3", false}};
    for (const auto& [text, suspended] : cases) {
        listener.OnResumeFmod(std::string(text));
        EXPECT_EQ(sound.MixerSuspended(), suspended) << text;
    }
    // The mixer is suspended first so that the check after the loop can tell whether a refused
    // text changed it. 99999999999 is refused because it does not fit a 32-bit integer, 1.5 and
    // 0x1 because the whole text must be a decimal integer.
    listener.OnResumeFmod("5");
    for (const std::string_view bad : {"on", "", "1.5", "99999999999", "0x1"})
        EXPECT_THROW(listener.OnResumeFmod(std::string(bad)), std::invalid_argument) << bad;
    EXPECT_TRUE(sound.MixerSuspended());

    // Before sound is set up, or once it is shut down, nothing is read.
    Plinth::Application::Quit();
    // Read normally, "0" would resume the mixer and "letters" would throw. Neither happens after
    // quitting, so the mixer stays suspended.
    listener.OnResumeFmod("0");
    listener.OnResumeFmod("letters");
    EXPECT_TRUE(sound.MixerSuspended());
}

TEST(VoiceListenerMessages, TheNewestListenerIsTheInstanceUntilItIsDestroyed) {
    Testing::VoiceAnswers answers;
    VoiceListener* first = VoiceListener::Instance();
    ASSERT_NE(first, nullptr);
    Testing::LogCapture log;
    Plinth::SceneObject& other = Plinth::SceneObject::Create("Other");
    const Ref<VoiceListener> second = other.AddComponent<VoiceListener>();
    // The second listener is reported as an error but still takes over as the instance.
    EXPECT_THAT(log.errors, ElementsAre("more than one instance running!"));
    EXPECT_EQ(VoiceListener::Instance(), second.Get());
    EXPECT_TRUE(second->Win_Can_Record);

    // The older one still forwards what reaches its own object.
    Plinth::Scene::SendMessageNow(first->Owner(), "LogMsg", std::string("still here"));
    EXPECT_THAT(answers.Take(), ElementsAre("onLogMsg:still here"));

    // An older listener going away leaves the newest one registered.
    first->Owner().DestroyImmediate();
    EXPECT_EQ(VoiceListener::Instance(), second.Get());
    other.DestroyImmediate();
    EXPECT_EQ(VoiceListener::Instance(), nullptr);
}

TEST(VoiceScripts, SeeEveryMemberAndAWrongArgumentIsAScriptError) {
    Testing::VoiceAnswers answers;
    Calls calls;
    // Assigning a Lua function replaces the recorder's lambda in that slot. The text given to
    // OnInviteSuccess is dropped, since its slot takes none.
    RunScript(R"(
        local heard = {}
        VoiceManager.onRecordStart = function(text) heard[#heard + 1] = text end
        VoiceManager.onHmtInviteSuccess = function() heard[#heard + 1] = "invited" end
        local listener = VoiceListener.Instance
        listener:OnRecordStart("begun")
        listener:OnInviteSuccess("ignored")
        assert(heard[1] == "begun" and heard[2] == "invited", table.concat(heard, "|"))
        assert(listener.Win_Can_Record == true)
        listener.Win_Can_Record = false
        assert(IOSVoice.IsPlaying() == false)
        VoiceManager.StartRecord(2)
        VoiceManager.StartRecord()
        VoiceManager.Play("/cache/b.amr")
        assert(VoiceManager.IsPlaying() == true)
        VoiceManager.StopPlay()
        assert(AndroidVoice.IsPlaying() == true)
    )");
    // The script's write must land on the C++ object itself, not on a copy held by the script.
    EXPECT_FALSE(VoiceListener::Instance()->Win_Can_Record);
    // StartRecord(2) accounts for the first three calls and StartRecord() for the next two. The
    // IOSVoice query adds nothing, and the final IsPlaying comes from AndroidVoice.
    EXPECT_THAT(calls.Take(),
                ElementsAre("StopPlay()", "SetMaxAudioLength(2000)", "StartRecord(activity)", "StopPlay()",
                            "StartRecord(activity)", "StartPlay(\"/cache/b.amr\", activity)", "IsPlaying()",
                            "StopPlay()", "IsPlaying()"));

    // The rows cover wrong types, a fraction where an integer is needed, a method called without
    // its object, a write to the read-only Instance, and a text whose parse failure in C++ must
    // surface as a script error.
    const std::string_view wrong[] = {
        "VoiceManager.StartRecord('long')",
        "VoiceManager.StartRecord(1.5)",
        "VoiceManager.Play({})",
        "VoiceManager.onRecordSuccess = 5",
        "VoiceManager.onHmtShareSuccess = 'x'",
        "AndroidVoice.StartRecordWithDuration('x')",
        "AndroidVoice.StartPlay({})",
        "IOSVoice.StartRecordWithDuration({})",
        "IOSVoice.StartPlay({})",
        "VoiceListener.Instance:OnRecordSuccess({})",
        "VoiceListener.Instance:OnResumeFmod({})",
        "VoiceListener.Instance:OnResumeFmod('up')",
        "VoiceListener.Instance.Win_Can_Record = 'yes'",
        "VoiceListener.OnPlayError(nil, 'x')",
        "VoiceListener.Instance = nil",
    };
    for (const std::string_view source : wrong)
        EXPECT_NE(ScriptError(source), "") << source;
    // The list was emptied above, so this shows that arguments are refused before anything is
    // asked of the service.
    EXPECT_THAT(calls.made, IsEmpty());
}

} // namespace
} // namespace Quill::Voice
