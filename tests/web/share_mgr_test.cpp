/*
 * Checks ShareMgr from the call that shares something to the request that crosses the Java bridge,
 * and on to the delayed confirmation event. The fixture watches the bridge and keeps each share
 * request as JSON, records notices as text and counts the confirmations. Tests install or remove
 * platforms with a script hotfix, move time forward by calling the tick manager, and step frames
 * while pictures are fetched or uploaded. The script bindings are used in many tests, so
 * constants, hotfixes and script errors are covered along with the C++ calls.
 */
#include "base/files.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "device/app_side.h"
#include "engine/paths.h"
#include "game/message_mgr.h"
#include "services.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "web/bindings/bindings.h"
#include "web/http_helper.h"
#include "web/share_mgr.h"

#include <nlohmann/json.hpp>

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using Plinth::JavaObject;
using Plinth::JavaValue;
using testing::ElementsAre;
using testing::HasSubstr;
using S = ShareMgr;
using Json = nlohmann::json;

// Sharing as the SDK's Java side sees it: the share requests that cross the bridge, decoded.
class ShareTest : public WebServicesTest {
protected:
    ShareTest() {
        // The home is a temporary directory, so the pictures saved by the shares end up there and
        // not in the user's own files.
        Plinth::Paths::SetHome(home.Path());
        BindWeb();
        Device::AppSide::Prepare();
        Core::CTickMgr::Init(33);
        Game::MessageMgr::s_ShowMiddleNotice = [this](const std::string& text, float seconds, bool enqueue,
                                                      bool sound) {
            // One line holds the text, the seconds, the queue flag and the sound flag, as in
            // "请先安装微信 1 false true".
            notices.push_back(fmt::format("{} {} {} {}", text, seconds, enqueue, sound));
        };
        Core::CLogMgr::EnableLog = true;
        JavaObject::s_CallObserver = [this](const JavaObject&, std::string_view method,
                                            std::span<const JavaValue> arguments) {
            // Other Java calls pass by unrecorded. The first argument of the share call is the
            // whole request as JSON text.
            if (method == "oxloShare")
                shared.push_back(Json::parse(std::get<std::string>(arguments[0])));
        };
        Core::EventManager::AddListener(Core::EnumEventType::ShareFinished,
                                        Core::EventManager::Listener<>([this] { ++finished; }));
        // "card" stands in rows 7 and 8, which lets a test see that the lookup answers 7. Row 8
        // has no AwardFreq, and "broken" appears in no other row, so sharing under that entry
        // reaches the missing number.
        LoadDesignTables(R"({ AppSetting_Share = {
            [3] = { Group = { "scenic" }, AwardFreq = 1 },
            [7] = { Group = { "video", "card" }, AwardFreq = 2 },
            [8] = { Group = { "card", "broken" } },
        } })");
    }
    // The observer is static and holds a pointer to this fixture, so it must be cleared before the
    // fixture is gone.
    ~ShareTest() override { JavaObject::s_CallObserver = nullptr; }

    // The desktop's SDK has no share platform; these tests give it some.
    static void PlatformsInstalled(bool installed) {
        // The flag is written into the script as true or false. The global asked remembers the
        // platform of the latest question, which the tests read back.
        RunScript(fmt::format(R"(hotfix(SdkPlinth, "oxloHasSharePlatform", function(p) asked = p return {} end))",
                              installed));
    }

    // Fetched pictures are stored under this one name, so a later fetch overwrites an earlier one.
    static std::string SavedFile() { return Plinth::Paths::PersistentData() + "/thumbShare.jpg"; }

    TempDir home;
    std::vector<Json> shared;
    std::vector<std::string> notices;
    int finished = 0;
};

TEST_F(ShareTest, OnlyTheWeixinFacebookAndTwitterChannelsNeedTheirApp) {
    struct Case {
        std::int32_t channel;
        std::string name, platform;
        bool passesWithout;
        std::string notice;
    };
    // The name and the platform can differ: 102 has a name of its own but asks for the platform
    // Weixin. FacebookMessenger is asked for under its own name yet shows the notice for Facebook.
    // Codes without a name, such as 999, pass even when nothing is installed.
    const Case cases[] = {
        {100, "Weibo", "Weibo", true, ""},
        {101, "Weixin", "Weixin", false, "请先安装微信"},
        {102, "Weixinpengyouquan", "Weixin", false, "请先安装微信"},
        {103, "Dovra", "Dovra", true, ""},
        {104, "unknown", "unknown", true, ""},
        {108, "Facebook", "Facebook", false, "请先安装facebook"},
        {115, "FacebookMessenger", "FacebookMessenger", false, "请先安装facebook"},
        {111, "Twitter", "Twitter", false, "请先安装twitter"},
        {999, "unknown", "unknown", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(S::GetChannelName(c.channel), c.name);
        EXPECT_EQ(S::GetChannelPlatformName(c.channel), c.platform);
        // Cleared for each channel, so that a notice from the previous case cannot satisfy or
        // spoil this one.
        notices.clear();
        PlatformsInstalled(false);
        EXPECT_EQ(S::checkInstalled(c.channel), c.passesWithout);
        // The platform is looked up even for channels that pass without it.
        EXPECT_EQ(RunScript<std::string>("return asked"), c.platform);
        if (c.notice.empty())
            EXPECT_TRUE(notices.empty());
        else
            EXPECT_THAT(notices, ElementsAre(c.notice + " 1 false true"));
        PlatformsInstalled(true);
        EXPECT_TRUE(S::checkInstalled(c.channel));
    }
    // The names follow the channel codes as scripts change them.
    RunScript("Quill.Game.ShareMgr.OXLO_SHARE_TYPE_TWITTER = 120");
    // The code is compared with the constant at the time of the call, so 120 now means Twitter and
    // 111 matches nothing.
    EXPECT_EQ(S::GetChannelName(120), "Twitter");
    EXPECT_EQ(S::GetChannelName(111), "unknown");
}

// The desktop's SDK, unlike the tests' platforms, says Weibo is missing: the card is still shared, and only the
// confirmation waits for the platform.
TEST_F(ShareTest, ACardSharedReachesTheSdkAndTheLastOfTwoIsConfirmedOnce) {
    S::ShareCard(100, "/pics/card.png");
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0]["type"], "TYPE_IMAGE");
    EXPECT_EQ(shared[0]["title"], "#MirraTarn");
    EXPECT_EQ(shared[0]["text"], Settings::Text("share.slogan"));
    EXPECT_EQ(shared[0]["desc"], "MirraTarn");
    EXPECT_EQ(shared[0]["plinthShareBitmap"], "/pics/card.png");
    EXPECT_EQ(shared[0]["plinthshareThumb"], "");
    EXPECT_EQ(shared[0]["link"], "");
    EXPECT_EQ(shared[0]["shareChannel"], 100);
    EXPECT_EQ(shared[0]["image"], "");
    // What no flow sets stays unset, and travels as null.
    EXPECT_TRUE(shared[0]["toUser"].is_null());
    EXPECT_TRUE(shared[0]["scope"].is_null());
    EXPECT_EQ(shared[0]["toUserList"], "[]");
    EXPECT_EQ(S::CurrentEntryForReport, "card");
    // Time enough for a confirmation goes by, and none comes while the platform is missing.
    Core::CTickMgr::OnTick(5000);
    EXPECT_EQ(finished, 0);

    PlatformsInstalled(true);
    S::ShareCard(100, "/pics/card.png");
    Core::CTickMgr::OnTick(1000);
    S::ShareCard(100, "/pics/card.png");
    // This moment is 2990 ms after the first of the two shares and 1990 ms after the second. A
    // confirmation left over from the first would have come by now, so the second share has to
    // have replaced it.
    Core::CTickMgr::OnTick(1990);
    EXPECT_EQ(finished, 0);
    // At 2090 ms after the second share the confirmation arrives, and the long step that follows
    // shows that it does not repeat.
    Core::CTickMgr::OnTick(100);
    EXPECT_EQ(finished, 1);
    Core::CTickMgr::OnTick(5000);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shared.size(), 3U);
    S::shareTick();

    // A refused channel still records its entry and asks for the confirmation, which its platform then stops.
    PlatformsInstalled(false);
    // The count of requests stays at 3, but the entry and channel kept for the report already
    // belong to the refused share.
    S::ShareScenic(101, "/pics/scenic.png", false);
    EXPECT_EQ(shared.size(), 3U);
    EXPECT_EQ(S::CurrentEntryForReport, "scenic");
    EXPECT_EQ(S::CurrentChannelForReport, 101);
}

TEST_F(ShareTest, OnlyAnEntryOfAGroupWithItsAwardFrequencyIsConfirmed) {
    EXPECT_EQ(S::GetShareId("card"), 7);
    EXPECT_EQ(S::GetShareId("scenic"), 3);
    // The match is exact in case, and -1 stands for an entry that no group contains.
    EXPECT_EQ(S::GetShareId("Card"), -1);
    EXPECT_EQ(S::GetShareId("None"), -1);

    PlatformsInstalled(true);
    // The picture is shared under an entry without a group, so there is nothing to confirm.
    S::ShareImageWithEntry(100, "/p.png", "None");
    Core::CTickMgr::OnTick(2100);
    EXPECT_EQ(finished, 0);

    LogCapture log;
    // The row is found, but its missing frequency is logged as an error, and the confirmation is
    // not sent.
    S::ShareImageWithEntry(100, "/p.png", "broken");
    Core::CTickMgr::OnTick(2100);
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("try get a non-num value")));

    // A row without its Group is harsher: the lookup itself raises an error, which a script caller
    // sees.
    LoadDesignTables(R"({ AppSetting_Share = { [1] = { AwardFreq = 1 } } })");
    EXPECT_THAT(ScriptError("return Quill.Game.ShareMgr.GetShareId('card')"), HasSubstr("try get a non-table value"));
}

TEST_F(ShareTest, ALinkKeepsALocalThumbnailAndFetchesARemoteOne) {
    PlatformsInstalled(true);
    S::ShareCommonUrl(101, "https://game/page", "Title", "Text", "/pics/thumb.png");
    // No frames are stepped first: with a local picture the request leaves during the call itself.
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0]["type"], "TYPE_LINK");
    EXPECT_EQ(shared[0]["title"], "Title");
    EXPECT_EQ(shared[0]["text"], "Text");
    EXPECT_EQ(shared[0]["link"], "https://game/page");
    EXPECT_EQ(shared[0]["desc"], "url");
    EXPECT_EQ(shared[0]["plinthshareThumb"], "/pics/thumb.png");
    EXPECT_EQ(shared[0]["plinthShareBitmap"], "/pics/thumb.png");
    EXPECT_EQ(shared[0]["image"], "");
    EXPECT_TRUE(shared[0]["toUser"].is_null());

    // A video swaps the title and the text, and is confirmed as the video entry.
    S::ShareVideoUrl(101, "https://game/video", "A", "B", server.Url("blob/300"));
    ASSERT_TRUE(StepUntil([&] { return shared.size() == 2; }));
    EXPECT_EQ(shared[1]["title"], "B");
    EXPECT_EQ(shared[1]["text"], "A");
    EXPECT_EQ(shared[1]["plinthshareThumb"], SavedFile());
    EXPECT_EQ(shared[1]["plinthShareBitmap"], "");
    // The address serves 300 bytes, so the size shows that the whole picture was saved.
    EXPECT_EQ(ReadFile(SavedFile()).size(), 300U);
    EXPECT_EQ(S::CurrentEntryForReport, "video");

    LogCapture log;
    S::ShareCommonUrl(101, "https://game/page", "T", "X", server.Url("fault/status/404"));
    // No request will come after a failed fetch, so the end of the picture routine is the thing to
    // wait for.
    ASSERT_TRUE(StepUntil([&] { return S::m_PicCoroutine->IsDone(); }));
    EXPECT_EQ(shared.size(), 2U);
    EXPECT_THAT(log.lines, testing::Contains("ShareCommonUrlByWeb picResult False"));

    PlatformsInstalled(false);
    // The refusal comes before any request is built, and the log line is what tells it apart from
    // a failed fetch.
    S::ShareCommonUrl(101, "https://game/page", "T", "X", "/pics/thumb.png");
    EXPECT_THAT(log.lines, testing::Contains("ShareCommonUrl checkInstalled False"));
    EXPECT_EQ(shared.size(), 2U);
    EXPECT_THAT(ScriptError("Quill.Game.ShareMgr.ShareCommonUrl(100, 'u', 't', 'x', nil)"), HasSubstr("null"));
}

TEST_F(ShareTest, OfTwoRemotePicturesInQuickSuccessionOnlyTheSecondIsShared) {
    PlatformsInstalled(true);
    S::ShareUrlImage(100, server.Url("blob/100"));
    // Kept before the second call puts its own routine in this field, so the test can later see
    // that the first one has ended.
    const Ref<Plinth::RunningRoutine> first = S::m_PicCoroutine;
    S::ShareUrlImage(100, server.Url("blob/200"));
    ASSERT_TRUE(StepUntil([&] { return S::m_PicCoroutine->IsDone(); }));
    // A few more frames give a late result of the first fetch the chance to show up as an unwanted
    // second request.
    StepFrames(3);
    EXPECT_TRUE(first->IsDone());
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0]["type"], "TYPE_IMAGE");
    EXPECT_EQ(shared[0]["plinthShareBitmap"], SavedFile());
    // Both fetches save to the same file, so its size of 200 bytes proves that the first did not
    // write over the second.
    EXPECT_EQ(ReadFile(SavedFile()).size(), 200U);
}

TEST_F(ShareTest, APcScreenshotIsUploadedFirstAndSharedUnderThePathTag) {
    const std::string path = (root.Path() / "MirraTarn_shot.png").string();
    WriteFileAtomically(path, "picture bytes");
    // The failure message goes through a script-side manager, so it is caught with a hotfix that
    // stores its name and both flags as one text.
    RunScript(R"(
        shown = {}
        hotfix(MessageMgr, "ShowMessageByName", function(self, name, enqueue, sound)
            shown[#shown + 1] = name .. " " .. tostring(enqueue) .. " " .. tostring(sound)
        end)
    )");
    S::ShareImage_PC(101, path);
    // The share waits for an upload token. Handing it over by hand starts the upload, with "shots"
    // as the path below the storage address.
    HTTPHelper::ResponseToken(credentials.storageToken, "MirraTarn_shot.png", "shots");
    ASSERT_TRUE(StepUntil([&] { return !shared.empty(); }));
    // The tag is replaced throughout the path, so the expected value is made with the same
    // replacement on the full string.
    EXPECT_EQ(shared[0]["plinthShareBitmap"], ReplaceAll(path, "MirraTarn", "MTPC"));
    EXPECT_EQ(shared[0]["shareChannel"], 101);
    EXPECT_EQ(LastRequest().target, "/storage/shots");

    S::ShareImage_PC(101, path);
    // The storage refuses this token. The player is told once, and no second share request is
    // sent.
    HTTPHelper::ResponseToken("not the token", "MirraTarn_shot.png", "shots");
    ASSERT_TRUE(StepUntil([&] { return RunScript<int>("return #shown") == 1; }));
    EXPECT_EQ(RunScript<std::string>("return shown[1]"), "SHARE_FAILED false true");
    EXPECT_EQ(shared.size(), 1U);

    // A picture that cannot be read raises an error that names the file.
    EXPECT_THAT(ScriptError("Quill.Game.ShareMgr.ShareImage_PC(101, '/no/such/file.png')"), HasSubstr("file.png"));
}

TEST(ShareRandomText, FillerSurroundsTheTextInOrder) {
    EXPECT_EQ(S::GenWithRandomString("keep", 0), "keep");
    // The filler is random, so the checks are repeated to make a rare wrong character or position
    // more likely to show.
    for (int round = 0; round < 50; ++round) {
        const std::string filler = S::GenWithRandomString("", 3);
        EXPECT_EQ(filler.size(), 3U);
        // The allowed characters are digits and lower-case letters up to y; a z would fail here.
        EXPECT_EQ(filler.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxy"), std::string::npos) << filler;

        // The filler has no capitals, so the capitals in the result can only come from the text. 5
        // characters of text and 8 of filler make 13, and picking out the capitals must give HELLO
        // in its old order.
        const std::string spread = S::GenWithRandomString("HELLO", 8);
        ASSERT_EQ(spread.size(), 13U);
        std::string kept;
        for (const char c : spread) {
            if (c >= 'A' && c <= 'Z')
                kept += c;
        }
        EXPECT_EQ(kept, "HELLO");
    }
}

TEST_F(ShareTest, ScriptsReachTheConstantsAndAWrongArgumentIsAnError) {
    // Joining two constants in one script checks both at once: the first gives "adventure", the
    // second the channel name.
    EXPECT_EQ(RunScript<std::string>(
                  "return Quill.Game.ShareMgr.ShareEntry.HJH .. Quill.Game.ShareMgr.Platform_Weixin_Pengyouquan"),
              "adventureWeixinpengyouquan");
    EXPECT_EQ(RunScript<int>("return Quill.Game.ShareMgr.OXLO_SHARE_TYPE_DOVRA_TIMELINE"), 104);
    EXPECT_EQ(RunScript<std::string>("return Quill.Game.ShareMgr.GetChannelName(115)"), "FacebookMessenger");
    // Text in place of the channel number is refused with an error that names the function.
    EXPECT_THAT(ScriptError("Quill.Game.ShareMgr.ShareCard('x', 'y')"), HasSubstr("ShareCard"));
    // The replacement must also reach callers in C++: the call below goes through the hotfix and
    // gets 42, where the table would give 7.
    RunScript(R"(hotfix(Quill.Game.ShareMgr, "GetShareId", function(t) return 42 end))");
    EXPECT_EQ(S::GetShareId("card"), 42);
}

} // namespace
} // namespace Quill::Web
