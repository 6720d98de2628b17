/*
 * Exercises the upload of voice recordings against a local web service and judges it by the order
 * of its visible effects. Loading events, notices and finish callbacks all append to one trace, so
 * a single comparison checks both what happened and in which order. Chat recordings wait in the
 * manager's list until a token with their file name arrives; personal space recordings ask for a
 * token through a hook instead. Further tests call the finishing and upload steps directly, to
 * reach the cache rules and the missing host without a whole upload.
 */
#include "base/files.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/paths.h"
#include "game/message_mgr.h"
#include "resources/resource_mgr.h"
#include "voice/voice_mgr.h"
#include "web/http_helper.h"
#include "web/services.h"

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
namespace fs = std::filesystem;

class VoiceUploadTest : public WebServicesTest {
protected:
    // The home is pointed at the temporary directory before the cache directory is asked for and
    // created.
    VoiceUploadTest() {
        Plinth::Paths::SetHome(home.Path());
        fs::create_directories(Web::HTTPHelper::CACHE_DIR());
        // AddListener returns the action that removes the listener again. The flag is part of the
        // entry, so a plain "S" also asserts that loading did not start in the background.
        m_Listening.push_back(Core::EventManager::AddListener<bool>(
            Core::EnumEventType::LoadingStart, [this](bool bg) { trace.push_back(bg ? "S bg" : "S"); }));
        m_Listening.push_back(
            Core::EventManager::AddListener<>(Core::EnumEventType::LoadingEnd, [this] { trace.push_back("E"); }));
        Game::MessageMgr::s_ShowMiddleNoticeWithName = [this](const std::string& name, float, bool, bool) {
            trace.push_back("notice " + name);
        };
    }
    // The listeners capture this and append to the trace, so they must be gone before the members
    // are destroyed; an event raised afterwards would write into a dead vector.
    ~VoiceUploadTest() override {
        for (const Action& remove : m_Listening)
            remove();
    }

    // A finished recording of `panel`, as the recorder hands it over.
    Ref<VoiceRecordInfo> Recording(EBelongToPanel panel, const std::string& name, bool translate) {
        // Text starts as "kept", so a later look tells whether recognition wrote to it. The file's
        // content ends in its name, which lets a test prove that a cached file came from this very
        // recording.
        auto record = New<VoiceRecordInfo>();
        record->BelongToPanel = panel;
        record->needTranslate = translate;
        record->TimeDuration = 2.5;
        record->LocalFilePath = (recordings / name).native();
        record->UploadFileName = "phone-pelbix-7-1000-" + name;
        record->Text = "kept";
        // Reads UrlPath unconditionally, so it counts on the address being set before the callback
        // is made.
        record->FinishCallback = [this](Ref<VoiceRecordInfo> info) { trace.push_back("finished " + *info->UrlPath); };
        fs::create_directories(recordings);
        WriteFileAtomically(*record->LocalFilePath, "#!AMR\n" + name);
        return record;
    }

    // Uploads with the chat token that scripts would deliver, until the overlay is told to go, which ends every chat
    // upload.
    void Upload(const Ref<VoiceRecordInfo>& record, const std::string& token) {
        // The record has to be in the list before the token comes: a token is matched to a waiting
        // record by upload file name, and one without a match is only logged.
        VoiceMgr::Inst().AddToVoiceRecordUploatList(record);
        Web::HTTPHelper::ResponseToken(token, *record->UploadFileName, "voice");
        // Counts "E" over the whole trace, so a test that uploads twice must clear the trace in
        // between, or the second wait would end at once.
        ASSERT_TRUE(StepUntil([&] { return std::ranges::count(trace, "E") > 0; }));
        // The extra frames let effects that follow the end of the overlay arrive, such as the
        // finish callback, and would show a second "E".
        StepFrames(4);
    }

    // Bucket, then upload name: a.amr is stored under storage/voice/phone-pelbix-7-1000-a.amr.
    std::string StoredUrl(const Ref<VoiceRecordInfo>& record) const {
        return server.Url("storage/") + "voice/" + *record->UploadFileName;
    }

    // Stands before recordings because members are initialised in declaration order and that path
    // is built from this one.
    TempDir home;
    const fs::path recordings = home / "recordings";
    std::vector<std::string> trace;

private:
    std::vector<Action> m_Listening;
};

TEST_F(VoiceUploadTest, AChatRecordingIsUploadedRecognisedAndMovedIntoTheCache) {
    const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::World, "a.amr", true);
    // This is what brings the "S" into the trace; uploads without it still end with "E".
    record->NeedLoadingWnd = true;
    Upload(record, credentials.storageToken);
    EXPECT_EQ(record->UrlPath, StoredUrl(record));
    EXPECT_EQ(record->Text, services->recognised);
    EXPECT_EQ(record->UploadBucketName, "voice");
    EXPECT_EQ(record->UploadToken, credentials.storageToken);
    // The overlay stays through the recognition; panels below the personal space get no callback.
    EXPECT_THAT(trace, ElementsAre("S", "E"));
    EXPECT_FALSE(fs::exists(*record->LocalFilePath));
    // The cached name is the last segment of the stored address, here phone-pelbix-7-1000-a.amr,
    // not the local name a.amr. With the local file gone and its content here, the recording was
    // moved.
    EXPECT_EQ(ReadFile(*VoiceMgr::GetDownloadFilePath(record->UrlPath)), "#!AMR\na.amr");
    EXPECT_EQ(VoiceMsg::Parse(record->GetVoiceMsgString())->Text, services->recognised);
}

TEST_F(VoiceUploadTest, CallbackPanelsAreCalledBackWhetherOrNotTheWordsWereHeard) {
    const Ref<VoiceRecordInfo> plain = Recording(EBelongToPanel::EventChat, "b.amr", false);
    Upload(plain, credentials.storageToken);
    EXPECT_EQ(plain->Text, "kept");
    EXPECT_THAT(trace, ElementsAre("E", "finished " + StoredUrl(plain)));

    trace.clear();
    // Only recognition fails with this setting, as the upload below still carries the right
    // storage token.
    Settings::Set("web.speech_token", "wrong");
    const Ref<VoiceRecordInfo> unheard = Recording(EBelongToPanel::SameLevel, "c.amr", true);
    Upload(unheard, credentials.storageToken);
    EXPECT_EQ(unheard->Text, "kept");
    EXPECT_THAT(trace, ElementsAre("E", "finished " + StoredUrl(unheard)));
    EXPECT_TRUE(fs::exists(*VoiceMgr::GetDownloadFilePath(unheard->UrlPath)));
}

// Finishing calls back for this panel when the upload succeeded, as the table test further down
// shows, so the missing "finished" entry belongs to the failure.
TEST_F(VoiceUploadTest, AFailedUploadEndsTheOverlayOnceAndKeepsTheRecording) {
    const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::Undefined, "d.amr", true);
    Upload(record, "not the token");
    EXPECT_THAT(trace, ElementsAre("E"));
    EXPECT_EQ(record->UrlPath, std::nullopt);
    EXPECT_TRUE(fs::exists(*record->LocalFilePath));
}

TEST_F(VoiceUploadTest, ATokenForNoWaitingRecordIsLoggedAndGoesNoFurther) {
    const std::size_t before = services->Requests().size();
    LogCapture log;
    VoiceMgr::Inst().ResponseRecordKestorToken("secret-token", "nobody.amr", "voice");
    // Gives a request sent by mistake the time to reach the service before the count is compared.
    StepFrames(4);
    EXPECT_EQ(services->Requests().size(), before);
    // The exact match also proves that the token itself stays out of the log.
    EXPECT_THAT(log.lines, ElementsAre("ResponseRecordKestorTokennobody.amr"));
}

TEST_F(VoiceUploadTest, APersonalSpaceRecordingBecomesTheSignatureVoiceAndStaysWhereItIs) {
    // Three answers, of which the last is usable: an error code despite complete data, success
    // without data, and success with everything. A fourth request would make at() throw.
    std::vector<VoiceMgr::SpaceFileToken> replies(3);
    replies[0] = {.code = 5, .hasData = true, .token = credentials.storageToken, .bucketname = "voice"};
    replies[1] = {.code = 0, .hasData = false};
    replies[2] = {.code = 0,
                  .hasData = true,
                  .token = credentials.storageToken,
                  .bucketname = "voice",
                  .objectname = "space/e.amr"};
    std::size_t next = 0;
    VoiceMgr::s_GetFileUploadToken = [&](std::string type, VoiceMgr::SpaceTokenCallback onSuccess) {
        trace.push_back("token " + type);
        // Answers before returning, so the token callback runs inside AddToVoiceRecordUploatList.
        onSuccess(replies.at(next++));
    };
    VoiceMgr::s_SetSignatureVoice = [&](std::string url, double time) {
        trace.push_back(fmt::format("signature {} {}", url, time));
    };
    const std::size_t before = services->Requests().size();
    for (int refused = 0; refused < 2; ++refused) {
        const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::PersonalSpace, "e.amr", true);
        VoiceMgr::Inst().AddToVoiceRecordUploatList(record);
    }
    StepFrames(4);
    EXPECT_EQ(services->Requests().size(), before);

    const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::PersonalSpace, "e.amr", true);
    record->NeedLoadingWnd = true;
    // Differs from the object name in the reply, to show below that the reply's name wins, both in
    // the record and in the address.
    record->UploadFileName = "space-e.amr";
    VoiceMgr::Inst().AddToVoiceRecordUploatList(record);
    // Five entries are three token requests, the notice and the signature. Although NeedLoadingWnd
    // is set, neither "S" nor "E" is among them.
    ASSERT_TRUE(StepUntil([&] { return trace.size() == 5; }));
    const std::string url = server.Url("storage/") + "voice/space/e.amr";
    EXPECT_THAT(trace, ElementsAre("token tape", "token tape", "token tape", "notice Voice_Send_Success",
                                   "signature " + url + " 2.5"));
    EXPECT_EQ(record->UploadFileName, "space/e.amr");
    EXPECT_TRUE(fs::exists(*record->LocalFilePath));
    EXPECT_FALSE(fs::exists(Web::HTTPHelper::CACHE_DIR() + "e.amr"));
}

// The recording goes only once the cache holds its voice; the callback comes in every case.
TEST_F(VoiceUploadTest, FinishingKeepsWhatTheCacheHoldsAndLosesNoRecording) {
    struct Row {
        std::string url;
        bool recordingKept;
    };
    WriteFileAtomically(Web::HTTPHelper::CACHE_DIR() + "held.amr", "older");
    fs::create_directories(Web::HTTPHelper::CACHE_DIR() + "folder.amr");
    // A peer's voice may be cached under any name, that of a passing copy too.
    WriteFileAtomically(Web::HTTPHelper::CACHE_DIR() + "new.amr.part", "peer");
    // The last segment decides. An empty one and ".." give no cache path, and a folder blocks the
    // name, so those recordings stay. "held.amr" is already cached, so its recording goes without
    // replacing the older content.
    const std::vector<Row> table = {{"http://h/voice/held.amr", false},
                                    {"http://h/voice/", true},
                                    {"http://h/voice/..", true},
                                    {"http://h/voice/folder.amr", true},
                                    {"http://h/voice/new.amr", false}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.url);
        trace.clear();
        // Written anew for each row, since a row whose voice ends up cached removes the file.
        const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::Undefined, "f.amr", true);
        record->UrlPath = row.url;
        VoiceMgr::OnUploadVoiceFinishCallBack(true, record);
        EXPECT_THAT(trace, ElementsAre("E", "finished " + row.url));
        EXPECT_EQ(fs::exists(*record->LocalFilePath), row.recordingKept);
    }
    EXPECT_EQ(ReadFile(Web::HTTPHelper::CACHE_DIR() + "held.amr"), "older");
    EXPECT_EQ(ReadFile(Web::HTTPHelper::CACHE_DIR() + "new.amr"), "#!AMR\nf.amr");
    EXPECT_TRUE(fs::is_directory(Web::HTTPHelper::CACHE_DIR() + "folder.amr"));
    EXPECT_EQ(ReadFile(Web::HTTPHelper::CACHE_DIR() + "new.amr.part"), "peer");
    // No copy that failed or passed is left behind.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Web::HTTPHelper::CACHE_DIR()))
        if (entry.path().filename() != "VoiceRecords")
            names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, testing::UnorderedElementsAre("held.amr", "folder.amr", "new.amr", "new.amr.part"));
}

// Without a main behaviour no upload starts, and none leaves the waiting overlay open; one that goes while the
// upload runs leaves the voice unheard, as a failed recognition does.
TEST_F(VoiceUploadTest, NoMainBehaviourLeavesNoOverlayOpen) {
    const auto find = Resources::CResourceMgr::s_FindHost;
    Resources::CResourceMgr::s_FindHost = nullptr;
    const Ref<VoiceRecordInfo> record = Recording(EBelongToPanel::World, "h.amr", true);
    record->NeedLoadingWnd = true;
    // UploadVoice is called directly, past the waiting list, so the token and bucket that a reply
    // would bring are set by hand.
    record->UploadToken = credentials.storageToken;
    record->UploadBucketName = "voice";
    // The throw has to come before the loading event, or nothing would end the overlay; the empty
    // trace proves that order.
    EXPECT_THROW(VoiceMgr::UploadVoice(record), std::logic_error);
    EXPECT_THAT(trace, ElementsAre());

    Resources::CResourceMgr::s_FindHost = find;
    VoiceMgr::UploadVoice(record);
    // The host is present when the upload starts and gone before any frame is stepped, so the
    // upload finishes without it.
    Resources::CResourceMgr::s_FindHost = nullptr;
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(trace, "E") > 0; }));
    Resources::CResourceMgr::s_FindHost = find;
    EXPECT_THAT(trace, ElementsAre("S", "E"));
    EXPECT_EQ(record->UrlPath, StoredUrl(record));
    EXPECT_EQ(record->Text, "kept");
}

TEST_F(VoiceUploadTest, PlayedStateAndTheWaitingListOnlyGrow) {
    VoiceMgr& voices = VoiceMgr::Inst();
    EXPECT_FALSE(voices.IsAlreadyBeenPlayed("u"));
    voices.SetAlreadyBeenPlayed("u");
    voices.SetAlreadyBeenPlayed("u");
    // Clearing the auto-play voices must not forget which ones were played.
    voices.ClearAutoPlayVoice(3);
    EXPECT_TRUE(voices.IsAlreadyBeenPlayed("u"));
    EXPECT_FALSE(voices.IsAlreadyBeenPlayed("U"));

    const Ref<VoiceRecordInfo> first = Recording(EBelongToPanel::World, "g.amr", false);
    // Same upload name on purpose: both records are kept, and the lookup returns the one added
    // first.
    const Ref<VoiceRecordInfo> second = Recording(EBelongToPanel::World, "g.amr", false);
    voices.AddToVoiceRecordUploatList(first);
    voices.AddToVoiceRecordUploatList(second);
    EXPECT_EQ(voices.FindVoidRecordFromUploatList(*first->UploadFileName), first);
    EXPECT_EQ(voices.FindVoidRecordFromUploatList("other"), nullptr);
    EXPECT_EQ(voices.UploadList().size(), 2u);
}

} // namespace
} // namespace Quill::Voice
