/*
 * Checks the requests that CPersonalSpaceMgr pushes, by letting them travel over real HTTP to a
 * development server started inside the test process. The fixture points the settings at that
 * server, fixes the clock and gives the manager its session key. Push then sends one request and
 * steps frames until a callback has run. Replies gather in heard and failures are counted, while
 * the server's record of what arrived is compared with the expected form text. Much of the state
 * set here is static or in global settings, so a test that changes it does so before the push that
 * should feel it.
 */
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "game/message_mgr.h"
#include "game/server_time_mgr.h"
#include "multipart.h"
#include "services.h"
#include "support/design_data.h"
#include "web/personal_space_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quill::Web {

// The envelope most replies share, read as the service's records are.
struct SpaceEnvelope {
    std::int32_t code = 0;
    std::optional<std::string> msg;
};

// This specialization must stay above the first PushData<SpaceEnvelope> call, because a template
// may not be specialized after it has been instantiated for the same type.
template <>
bool DecodeReply<SpaceEnvelope>(std::string_view body, SpaceEnvelope& out, bool, std::string& error, int) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either. The one check below therefore covers broken JSON as well as arrays and plain
    // numbers.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) {
        error = "not an object";
        return false;
    }
    // A reply without a code reads as 0, so {} and {"code":0} give the same record.
    out.code = reply.value("code", 0);
    if (reply.contains("msg"))
        out.msg = reply["msg"].get<std::string>();
    return true;
}

namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using M = CPersonalSpaceMgr;
constexpr std::string_view KEY = "space-session-key";
constexpr std::string_view SALT = "!#$%&()*+,-./:;<=>?@[]";

M::ExtraFields Extra(std::initializer_list<std::pair<std::string, std::string>> fields) {
    M::ExtraFields extra;
    // A name given twice keeps the later value.
    for (const auto& [name, value] : fields)
        extra.insert_or_assign(name, value);
    return extra;
}

class PersonalSpace : public WebServicesTest {
protected:
    PersonalSpace() {
        // Logging is switched on so that the tests which search the captured lines have lines to
        // search.
        Core::CLogMgr::EnableLog = true;
        Settings::Set("web.space_base_url", spaceServer.Url());
        Settings::Set("web.space_salt", SALT);
        // The fraction is deliberate: the forms below must carry 1700000000000, not 1700000000750,
        // so it has to be dropped before the time is turned into milliseconds.
        Game::CServerTimeMgr::Inst().UpdateServerTime(1'700'000'000.75);
        M::Inst()->StartUp(std::string(KEY));
    }

    // Sends, and steps frames until the reply came.
    bool Push(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
              const std::optional<std::string>& content, std::int32_t serverId, const M::ExtraFields& extra = {}) {
        // Both outcomes go into one sum, so either callback ends the wait, and a second push in
        // the same test waits for its own answer and not for an earlier one.
        const std::size_t before = heard.size() + failures;
        M::Inst()->PushData<SpaceEnvelope>(action, roleId, name, content, serverId, OnSuccess(), OnFail(), extra);
        return StepUntil([&] { return heard.size() + failures > before; });
    }

    // Whether a gate stops the request: then no routine is started, so nothing can be sent or answered.
    bool Stopped() {
        // If the gates are open this push really goes out, so a caller that gets false must still
        // wait for the reply and count it.
        M::Inst()->PushData<SpaceEnvelope>("gdc/tarn.do", 1, std::nullopt, "{}", 1, OnSuccess(), OnFail(), {});
        StepFrames(2);
        return !M::Inst()->MakeForm(1, std::nullopt, "{}", 1, {});
    }

    M::SuccessCallback<SpaceEnvelope> OnSuccess() {
        // The callbacks write into the fixture, so a test has to wait for its answers before it
        // ends.
        return [this](SpaceEnvelope reply) { heard.push_back(reply); };
    }
    M::FailCallback OnFail() {
        return [this] { ++failures; };
    }

    // The form as the service read it: the multipart body with its boundary written as "B".
    std::string SentForm() const {
        const auto requests = space->Requests();
        // back() on an empty list is undefined, so a test in which nothing arrived compares
        // against an empty string and fails with a readable difference.
        if (requests.empty())
            return {};
        return WithBoundaryB(requests.back().contentType, requests.back().body);
    }

    // The service is declared before the server because members are initialised in this order and
    // the server's initialiser uses it. Both exist before the constructor body asks for the
    // address.
    const std::shared_ptr<DevServer::SpaceService> space = std::make_shared<DevServer::SpaceService>();
    DevServer::FileServer spaceServer{"", {.spaceService = space}};
    std::vector<SpaceEnvelope> heard;
    int failures = 0;
};

TEST_F(PersonalSpace, AFullPushSendsTheSignedFormInItsOrder) {
    const LogCapture log;
    const std::string content = R"({"id":77,"name":"Wanderer"})";
    // The extra field called name replaces the value "roleinfo" but keeps the place of the
    // original field, while area, which is new, goes to the end.
    ASSERT_TRUE(Push("gdc/tarn.do", 77, "roleinfo", content, 5, Extra({{"area", "north"}, {"name", "roleequip"}})));
    // The signature is md5("1700000000000" + "77" + md5(content) + salt), worked out apart from the client.
    EXPECT_EQ(SentForm(), Part("time", "1700000000000") + Part("roleid", "77") + Part("serverid", "5") +
                              Part("skey", KEY) + Part("name", "roleequip") +
                              Part("token", "46ad2449d4f97e77af39bdec9e3a190c") + Part("rawcontent", content) +
                              Part("area", "north") + "--B--");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].code, 0);
    ASSERT_EQ(space->Pushes().size(), 1U);
    EXPECT_EQ(space->Pushes()[0].content, content);
    for (const std::string& line : log.lines) {
        EXPECT_THAT(line, Not(HasSubstr(KEY)));
        EXPECT_THAT(line, Not(HasSubstr(SALT)));
        // The first eight digits are enough to search for, so a signature that was cut short in
        // the log would be found too.
        EXPECT_THAT(line, Not(HasSubstr("46ad2449")));
    }
}

TEST_F(PersonalSpace, TheShortFormSendsTheKeyAndTheExtraFieldsOnly) {
    // Without role, name and content the two ids are written as 0, and the name, token and
    // rawcontent fields are left out. The extra field with an empty name is dropped.
    M::Inst()->PushData<SpaceEnvelope>("gdc/tarn.do", OnSuccess(), OnFail(), Extra({{"name", "x"}, {"", "dropped"}}));
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(SentForm(), Part("time", "1700000000000") + Part("roleid", "0") + Part("serverid", "0") +
                              Part("skey", KEY) + Part("name", "x") + "--B--");
    // Whatever the reply's code, a record goes to the success callback.
    M::Inst()->Token = "someone-elses-key";
    ASSERT_TRUE(Push("gdc/tarn.do", 0, std::nullopt, std::nullopt, 0));
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[1].code, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(PersonalSpace, TheEnginesRoadCarriesTheSameForm) {
    M::s_DisablePushDataByWWW = false;
    // No name is passed, so the form goes straight from skey to token. Otherwise the fields and
    // their order must match those of the default route.
    ASSERT_TRUE(Push("gdc/tarn.do", 3, std::nullopt, "{}", 4));
    EXPECT_EQ(SentForm(), Part("time", "1700000000000") + Part("roleid", "3") + Part("serverid", "4") +
                              Part("skey", KEY) +
                              Part("token", DevServer::SpaceService::Signature("1700000000000", "3", "{}", SALT)) +
                              Part("rawcontent", "{}") + "--B--");
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(PersonalSpace, PackedContentIsSignedOverTheTextAndUnpackedByTheService) {
    M::CompressContent = true;
    // The text holds quotes, nested brackets and characters outside ASCII, so a packing step that
    // changed any byte would show in the content the service unpacks.
    const std::string content = R"({"friends":[{"roleid":"9007199254740993"}],"note":"月光"})";
    ASSERT_TRUE(Push("gdc/tarn.do", 9, std::nullopt, content, 2));
    ASSERT_EQ(space->Pushes().size(), 1U);
    const auto fields = space->Pushes()[0].fields;
    EXPECT_FALSE(fields.contains("rawcontent"));
    // The packed bytes travel percent-escaped, which is why zero bytes show as %00.
    EXPECT_THAT(fields.at("content"), StartsWith("%5D%00%00%40%00%"));
    EXPECT_EQ(fields.at("token"), DevServer::SpaceService::Signature("1700000000000", "9", content, SALT));
    EXPECT_EQ(space->Pushes()[0].content, content);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].code, 0);

    // A wrong salt makes a signature that the service refuses.
    Settings::Set("web.space_salt", "......................");
    // The manager is not started again after the change, so the salt must be read when the form is
    // made. The refusal is still a readable reply and lands in heard with code 2, not in failures.
    ASSERT_TRUE(Push("gdc/tarn.do", 9, std::nullopt, content, 2));
    EXPECT_EQ(heard.back().code, 2);
}

TEST_F(PersonalSpace, ClosedGatesSendNothingAndCallNothing) {
    M::OpenPersonalSpace = false;
    EXPECT_TRUE(Stopped());
    M::OpenPersonalSpace = true;

    const LogCapture log;
    // A missing key must stop the request and also leave a log line that names the absent field.
    M::Inst()->Token.reset();
    EXPECT_TRUE(Stopped());
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("skey")));

    // A login drops the manager; the next one has no key until it is given one again.
    M::Inst()->Token = "k";
    // Holding the old manager keeps it alive, so its address cannot be reused and the inequality
    // below really means a new object.
    const Ref<M> before = M::Inst();
    Core::EventManager::Broadcast(Core::EnumEventType::PlayerLogin);
    EXPECT_NE(M::Inst(), before);
    EXPECT_FALSE(M::Inst()->Token);
    EXPECT_TRUE(Stopped());
    Core::EventManager::Broadcast(Core::EnumEventType::PlayerLogin);
    EXPECT_NE(M::Inst(), before);
    M::Inst()->StartUp(std::string(KEY));
    EXPECT_FALSE(Stopped());
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    // One request and one reply in total: they belong to the Stopped call just above, which proves
    // that the earlier calls sent nothing.
    EXPECT_EQ(space->Requests().size(), 1U);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(PersonalSpace, TheEntranceCheckShowsWhyItIsClosed) {
    std::vector<std::string> shown;
    Game::MessageMgr::s_ShowMiddleNoticeWithName = [&](const std::string& name, float, bool enqueue, bool sound) {
        shown.push_back(name + (enqueue ? " queued" : "") + (sound ? " with sound" : ""));
    };
    // This local name hides the fixture's service of the same name for the rest of the test.
    M& space = *M::Inst();
    EXPECT_TRUE(space.OpenPersonalSpaceCheck());
    // An empty key closes the entrance just as a missing one would, although the optional holds a
    // value.
    space.Token = "";
    EXPECT_FALSE(space.OpenPersonalSpaceCheck());
    // The key is still empty here, yet the notice is the one for a closed function, so the
    // entrance flag is tested before the key.
    M::OpenPersonalSpaceEntrance = false;
    EXPECT_FALSE(space.OpenPersonalSpaceCheck());
    EXPECT_THAT(shown, ElementsAre("空间初始化失败 with sound", "FUNCTION_NOT_OPEN with sound"));
}

TEST_F(PersonalSpace, TheLevelToEnterComesFromTheDesignData) {
    // The fraction is cut off, not rounded. In the tables below, a number under the 32-bit range
    // is held at its lower end, and 0/0, which is not a number, gives 0.
    LoadDesignTables(R"({GameSetting_Common = { CAN_ENTER_OMBREL_LEVEL = { numVal = 35.9 } }})");
    EXPECT_EQ(M::EnterPersonalSpaceMiniLevel(), 35);
    LoadDesignTables(R"({GameSetting_Common = { CAN_ENTER_OMBREL_LEVEL = { numVal = -1e12 } }})");
    EXPECT_EQ(M::EnterPersonalSpaceMiniLevel(), std::numeric_limits<std::int32_t>::min());
    LoadDesignTables(R"({GameSetting_Common = { CAN_ENTER_OMBREL_LEVEL = { numVal = 0/0 } }})");
    EXPECT_EQ(M::EnterPersonalSpaceMiniLevel(), 0);
}

// The development service keeps the last requests and pushes only, so that a long session cannot grow it.
TEST_F(PersonalSpace, TheDevelopmentServiceKeepsItsLastRequests) {
    // The role ids run from 0 to 299. With 256 records kept, the oldest left is 300 - 256 = 44 and
    // the newest is 299.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(Push("gdc/tarn.do", static_cast<std::uint64_t>(i), std::nullopt, std::nullopt, 0));
    EXPECT_EQ(space->Requests().size(), 256U);
    const auto pushes = space->Pushes();
    ASSERT_EQ(pushes.size(), 256U);
    EXPECT_EQ(pushes.front().fields.at("roleid"), "44");
    EXPECT_EQ(pushes.back().fields.at("roleid"), "299");
}

// The time of a form is whole seconds written as milliseconds, whatever the server's clock says.
TEST_F(PersonalSpace, AnyServerTimeWritesMillisecondsEndingInThreeZeros) {
    // The largest unsigned 64-bit number is 18446744073709551615, so the last whole second that
    // fits is 18446744073709551. As a double that literal becomes 18446744073709552, whose
    // thousandfold would overflow, so the second row needs the cap as much as 1e300 does. Negative
    // and undefined times become 0.
    const struct {
        double seconds;
        const char* time;
    } rows[] = {
        {1e300, "18446744073709551000"},
        {18446744073709551.0, "18446744073709551000"},
        {-5, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {1234.9, "1234000"},
    };
    for (const auto& row : rows) {
        Game::CServerTimeMgr::Inst().UpdateServerTime(row.seconds);
        const auto form = M::Inst()->MakeForm(1, std::nullopt, "{}", 1, {});
        ASSERT_TRUE(form);
        const auto time = (*form)->DataFields().find(std::string("time"));
        ASSERT_NE(time, (*form)->DataFields().end());
        EXPECT_EQ(time->second, row.time) << row.seconds;
    }
}

TEST_F(PersonalSpace, FailuresOfTransportOrReplyCallTheFailureCallbackOnce) {
    // The inherited server has the fault and blob addresses these pushes need. It takes over
    // without a restart of the manager.
    Settings::Set("web.space_base_url", server.Url());
    EXPECT_TRUE(Push("fault/status/500", 0, std::nullopt, std::nullopt, 0));
    EXPECT_TRUE(Push("fault/cut/10", 0, std::nullopt, std::nullopt, 0));
    // Answered, but not with an object.
    EXPECT_TRUE(Push("blob/0", 0, std::nullopt, std::nullopt, 0));
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(heard, IsEmpty());

    // Neither an error nor a body is no empty success.
    std::vector<std::pair<bool, std::string>> done;
    const M::FinishCallback note = [&](bool ok, std::string text) { done.emplace_back(ok, text); };
    // An empty body with no error must arrive as a failure, while the three bytes of the next call
    // are a success.
    Run(M::DoPost(server.Url("blob/0"), New<CHTTPForm>(), std::nullopt, note, 10'000));
    Run(M::DoPost(server.Url("blob/3"), New<CHTTPForm>(), note, 10'000));
    // A null callback is allowed even when the request fails, and done must still hold two entries
    // afterwards.
    Run(M::DoWWWPost(server.Url("fault/status/404"), New<CHTTPForm>(), nullptr, 10'000));
    ASSERT_EQ(done.size(), 2U);
    EXPECT_FALSE(done[0].first);
    // The length is given because the text begins with a zero byte; without it the string would be
    // empty.
    EXPECT_EQ(done[1], std::pair(true, std::string("\0\1\2", 3)));
}

} // namespace
} // namespace Quill::Web
