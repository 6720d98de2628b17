/*
 * Drives the personal space manager's typed requests against a service running in the same
 * process, and checks both ends: the multipart form that arrived and the reply record that came
 * back. A test sends with callbacks that count answers, steps frames until the running count is
 * reached, then compares the last form with the expected parts. The profile, photos and requests
 * that the service keeps show what took effect. Forms carry the server time and frames move that
 * clock, so a test resets it before sending again when the whole form is compared.
 */
#include "game/server_time_mgr.h"
#include "multipart.h"
#include "services.h"
#include "support/scripting.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::HasSubstr;

using M = CPersonalSpaceMgr;
constexpr std::string_view KEY = "space-session-key";

// The typed requests against the development server's service, which keeps what they set.
class PersonalSpaceOps : public WebServicesTest {
protected:
    // The address and clock are set before StartUp, so the manager starts against this fixture's
    // server. The clock holds three quarters of a second on purpose: 1700000000.75 must travel as
    // 1700000000000, whole seconds written in milliseconds, which Head() expects.
    PersonalSpaceOps() {
        Settings::Set("web.space_base_url", spaceServer.Url());
        Game::CServerTimeMgr::Inst().UpdateServerTime(1'700'000'000.75);
        M::Inst()->StartUp(std::string(KEY));
    }

    // Frames move the server's clock on; each form that a test spells out is sent at this time.
    static void ResetClock() { Game::CServerTimeMgr::Inst().UpdateServerTime(1'700'000'000.75); }

    // Steps frames until `count` answers in all have come back.
    void AwaitAnswers(std::size_t count) {
        // The count runs from the start of the test, not from the last wait, so a second wait
        // passes 2 rather than 1. A failed assertion here leaves this helper alone; the calling
        // test goes on to its own checks.
        ASSERT_TRUE(StepUntil([&] { return answers + failures >= count; }, 0.05));
    }
    // Holds a reference to `into`, so the record must outlive the answer. A later answer replaces
    // the whole record, which lets a test reuse one variable without old fields showing through.
    template <class TRet>
    M::SuccessCallback<TRet> Keep(TRet& into) {
        return [this, &into](TRet reply) {
            into = std::move(reply);
            ++answers;
        };
    }
    // Failures count towards AwaitAnswers too, so a failed request ends the wait at once and shows
    // up in the checks that follow it.
    M::FailCallback Fail() {
        return [this] { ++failures; };
    }

    // The last form that reached a tarn path, its boundary written as "B"; with `among`, the last that reached
    // `path` whatever came after it.
    std::string SentForm(std::string_view path, bool among = false) const {
        // Works on its own list, so filtering by path leaves what the service recorded as it was.
        auto requests = space->Tarn().Requests();
        if (among)
            std::erase_if(requests, [&](const auto& request) { return request.target != path; });
        // An empty string matches no expected form. Without `among` this also makes the comparison
        // fail when some other path was requested last.
        if (requests.empty() || requests.back().target != path)
            return {};
        return WithBoundaryB(requests.back().contentType, requests.back().body);
    }
    // What every typed request begins with: the server's whole seconds, no role, no server, the key.
    static std::string Head() {
        // Uses the constant and not the manager's Token, so it describes requests sent with the
        // key given at StartUp.
        return Part("time", "1700000000000") + Part("roleid", "0") + Part("serverid", "0") + Part("skey", KEY);
    }

    // Declared before the server because members are built in declaration order and the server's
    // options take this pointer. The tests keep it to look at the service's state directly.
    const std::shared_ptr<DevServer::SpaceService> space = std::make_shared<DevServer::SpaceService>();
    DevServer::FileServer spaceServer{"", {.spaceService = space}};
    std::size_t answers = 0;
    std::size_t failures = 0;
};

TEST_F(PersonalSpaceOps, APhotoIsSetAndWithoutAnAddressTheRequestGoesOutBare) {
    CPersonalSpace_BaseRet reply;
    M::Inst()->SetPhoto(std::string("https://img.example.test/me.jpg"), Keep(reply), Fail());
    AwaitAnswers(1);
    EXPECT_EQ(SentForm("/tarn/setphoto"), Head() + Part("photo", "https://img.example.test/me.jpg") + "--B--");
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(reply.msg, "ok");
    EXPECT_EQ(space->Tarn().CurrentProfile().photo, "https://img.example.test/me.jpg");

    ResetClock();
    // A null success callback adds nothing to `answers`, so the wait watches the service's request
    // list instead. The next answer is therefore number 2, although it belongs to the third
    // request.
    M::Inst()->SetPhoto(std::nullopt, nullptr, Fail());
    ASSERT_TRUE(StepUntil([&] { return space->Tarn().Requests().size() == 2; }, 0.05)) << "a null callback still sends";
    ResetClock();
    M::Inst()->SetPhoto(std::nullopt, Keep(reply), Fail());
    AwaitAnswers(2);
    EXPECT_EQ(SentForm("/tarn/setphoto"), Head() + "--B--");
    // Leaving the photo part out clears the stored photo; it does not keep the address set by the
    // first request.
    EXPECT_EQ(space->Tarn().CurrentProfile().photo, std::nullopt);
    EXPECT_EQ(failures, 0u);
}

TEST_F(PersonalSpaceOps, ASignatureVoiceTravelsAsItsRecordsText) {
    CPersonalSpace_BaseRet reply;
    // Only the second call has a URL, so a single answer is awaited and the service must have seen
    // one request. Both calls are made before a frame is stepped, so the clock still reads the
    // time that Head() spells out.
    M::Inst()->SetSignatureVoice(std::nullopt, 3.5, Keep(reply), Fail());
    M::Inst()->SetSignatureVoice(std::string("https://voice.example.test/v.amr"), 3.5, Keep(reply), Fail());
    AwaitAnswers(1);
    EXPECT_EQ(SentForm("/tarn/setsignaturevoice"),
              Head() + Part("signaturevoice", R"({"url":"https://voice.example.test/v.amr","time":3.5})") + "--B--");
    EXPECT_EQ(space->Tarn().Requests().size(), 1u) << "without a URL nothing is sent";
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(space->Tarn().CurrentProfile().signatureVoice,
              R"({"url":"https://voice.example.test/v.amr","time":3.5})");
}

TEST_F(PersonalSpaceOps, AnUploadTokenComesBackForATypeOnly) {
    CPersonalSpace_GetFileTokenRet reply;
    // An empty type and a null type are both dropped before sending. The service's list of token
    // types then holds just "voice", and the numbering in "token-1" and "voice/1" starts with that
    // request.
    M::Inst()->GetFileUploadToken(std::string(), Keep(reply), Fail());
    M::Inst()->GetFileUploadToken(std::nullopt, Keep(reply), Fail());
    M::Inst()->GetFileUploadToken(std::string("voice"), Keep(reply), Fail());
    AwaitAnswers(1);
    EXPECT_EQ(SentForm("/tarn/kestor/gettoken"), Head() + Part("type", "voice") + "--B--");
    EXPECT_EQ(space->Tarn().TokenTypes(), std::vector<std::string>{"voice"});
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(reply.data.token, "token-1");
    EXPECT_EQ(reply.data.bucketname, "space");
    EXPECT_EQ(reply.data.objectname, "voice/1");
}

TEST_F(PersonalSpaceOps, PrivacyTravelsAsFiveBooleansInOrder) {
    CPersonalSpace_BaseRet reply;
    // Neighbouring fields have opposite values, so swapping two adjacent ones would change the
    // text. The service stores the record's text as it came, which is why the same string is
    // compared twice.
    M::Inst()->SetPrivacy(
        {.location = true, .space = false, .name = true, .msg_for_following = false, .hide_lbs = true}, Keep(reply),
        Fail());
    AwaitAnswers(1);
    const std::string privacy =
        R"({"location":true,"space":false,"name":true,"msg_for_following":false,"hide_lbs":true})";
    EXPECT_EQ(SentForm("/tarn/setprivacy"), Head() + Part("privacy", privacy) + "--B--");
    EXPECT_EQ(space->Tarn().CurrentProfile().privacy, privacy);
    EXPECT_EQ(reply.code, 0);
}

TEST_F(PersonalSpaceOps, APictureIsSavedAndReadBackByItsNumber) {
    CPersonalSpace_BaseRet saved;
    // An empty URL and a null picture type each stop the request, so the one stored photo comes
    // from the third call and gets number 1, which is read back below.
    M::Inst()->SaveUploadPic(std::string("avatar"), std::string(), Keep(saved), Fail());
    M::Inst()->SaveUploadPic(std::nullopt, std::string("https://img.example.test/a.jpg"), Keep(saved), Fail());
    M::Inst()->SaveUploadPic(std::string("avatar"), std::string("https://img.example.test/a.jpg"), Keep(saved), Fail());
    AwaitAnswers(1);
    EXPECT_EQ(SentForm("/tarn/photo/create"),
              Head() + Part("pictype", "avatar") + Part("url", "https://img.example.test/a.jpg") + "--B--");
    EXPECT_EQ(space->Tarn().Photos().size(), 1u);

    CPersonalSpace_PhotoRet photo;
    M::Inst()->GetUploadPic(1, Keep(photo), Fail());
    AwaitAnswers(2);
    EXPECT_EQ(photo.code, 0);
    EXPECT_EQ(photo.data.id, 1u);
    EXPECT_EQ(photo.data.pictype, "avatar");
    EXPECT_EQ(photo.data.url, "https://img.example.test/a.jpg");
    EXPECT_EQ(photo.data.createtime, 1'700'000'000u);

    ResetClock();
    // The number is sent as it stands, so the form holds "-1" and it is the service that refuses.
    // The refusal arrives through the success callback and replaces the earlier photo, so its URL
    // becomes null and `failures` stays 0.
    M::Inst()->GetUploadPic(-1, Keep(photo), Fail());
    AwaitAnswers(3);
    EXPECT_EQ(SentForm("/tarn/photo/get"), Head() + Part("photo_id", "-1") + "--B--");
    EXPECT_EQ(photo.code, 5) << "a refusal is delivered whatever its code";
    EXPECT_EQ(photo.data.url, std::nullopt);
    EXPECT_EQ(failures, 0u);
}

TEST_F(PersonalSpaceOps, ScriptsReadTheProfileThatTheRequestsSet) {
    BindWeb();
    CPersonalSpace_BaseRet reply;
    // All three answers are awaited before the script asks for the profile, so the profile it
    // reads already holds the photo, voice and privacy.
    M::Inst()->SetPhoto(std::string("me.jpg"), Keep(reply), Fail());
    M::Inst()->SetSignatureVoice(std::string("v.amr"), 2.25, Keep(reply), Fail());
    M::Inst()->SetPrivacy({.space = true}, Keep(reply), Fail());
    AwaitAnswers(3);
    // The first call names its record type by a string and the second passes the type itself; both
    // must work, and so must a nil failure callback.
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        replies, failed = {}, 0
        M.Inst:PushData(Quill.Game.CPersonalSpace_Action.GET_USER_PROFILE, "CPersonalSpace_UserProfile_Ret",
            function(ret) replies.profile = ret end, function() failed = failed + 1 end, {})
        M.Inst:PushData("tarn/getmoments", Quill.Game.CPersonalSpace_GetMoments_Ret,
            function(ret) replies.moments = ret end, nil, {page = "1"})
    )");
    // Script callbacks do not touch `answers`, so the wait polls the global table that they fill.
    ASSERT_TRUE(
        StepUntil([] { return RunScript<bool>("return replies.profile ~= nil and replies.moments ~= nil"); }, 0.05));
    // The frames stepped move the server's clock on: the time is whatever whole second it read then.
    const auto atStart = [](std::string form) {
        // A time part with an empty value, less its closing line break, is exactly the text that
        // stands before the value. The digits run from there to the next line break.
        const std::string head = Part("time", "").substr(0, Part("time", "").size() - 2);
        const std::size_t end = form.find("\r\n", head.size());
        // The time is replaced only if it ends in "000". A time with a fraction of a second stays
        // as it is and fails the comparison.
        if (form.starts_with(head) && end != std::string::npos && form.substr(end - 3, 3) == "000")
            form.replace(head.size(), end - head.size(), "1700000000000");
        return form;
    };
    // Two requests went out together, so each form is looked up by its path and not as the last
    // one to arrive.
    EXPECT_EQ(atStart(SentForm("/tarn/getprofile", true)), Head() + "--B--");
    EXPECT_EQ(atStart(SentForm("/tarn/getmoments", true)), Head() + Part("page", "1") + "--B--");
    RunScript(R"(
        local ret = replies.profile
        local profile = ret.data
        assert(ret.code == 0 and profile.roleid == 1001 and math.type(profile.roleid) == "integer")
        assert(profile.rolename == "Wanderer" and profile.photo == "me.jpg")
        assert(profile.signaturevoice.url == "v.amr" and profile.signaturevoice.time == 2.25)
        assert(profile.privacy.space and not profile.privacy.location)
        assert(profile.used_name == nil and profile.guild.name == nil)
        local moments = replies.moments
        assert(moments.code == 0 and moments.data.list == nil, "a canned path answers an empty envelope")
        assert(failed == 0)
    )");
}

TEST_F(PersonalSpaceOps, ARefusedKeyIsStillAReplyAndAClosedGateSendsNothing) {
    // The service refuses a key other than the one it knows with code 1 and leaves the profile
    // alone. The refusal still counts as an answer.
    M::Inst()->Token = "another-key";
    CPersonalSpace_BaseRet reply;
    M::Inst()->SetPhoto(std::string("me.jpg"), Keep(reply), Fail());
    AwaitAnswers(1);
    EXPECT_EQ(reply.code, 1);
    EXPECT_EQ(space->Tarn().CurrentProfile().photo, std::nullopt);

    // The gate belongs to the class and not to this fixture, so it must be opened again before the
    // test ends. The call made while it is closed is dropped, not held back: two requests arrive
    // in all, the refused one and the one for "you.jpg".
    M::OpenPersonalSpace = false;
    M::Inst()->SetPhoto(std::string("me.jpg"), Keep(reply), Fail());
    M::OpenPersonalSpace = true;
    M::Inst()->Token = std::string(KEY);
    M::Inst()->SetPhoto(std::string("you.jpg"), Keep(reply), Fail());
    AwaitAnswers(2);
    EXPECT_EQ(space->Tarn().Requests().size(), 2u);
    EXPECT_EQ(space->Tarn().CurrentProfile().photo, "you.jpg");
}

} // namespace
} // namespace Quill::Web
