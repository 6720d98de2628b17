/*
 * Exercises the personal space's picture, cache and upload code against HTTP servers on loopback.
 * Downloads run from a served file to a texture, a widget and a callback, while on-screen messages
 * are caught by a script hook. Uploads run in three steps: ask for a token, post the bytes to the
 * storage, then hand on the resulting address. One group of tests answers the token requests from
 * a script, which lets it hold a reply back or spoil it; the last group uses a real token service.
 * Since transfers advance as frames are stepped, a test starts its work first, steps until a
 * condition holds, and only then checks.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/graphics/picture.h"
#include "game/server_time_mgr.h"
#include "services.h"
#include "support/scripting.h"
#include "toolkit/drag_scroll_view.h"
#include "toolkit/scroll_view.h"
#include "toolkit/texture.h"
#include "web/bindings/bindings.h"
#include "web/http_helper.h"
#include "web/image_codec.h"
#include "web/personal_space_mgr.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using Plinth::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using M = CPersonalSpaceMgr;

// The personal space's pictures over loopback: the files that the server holds and the messages that the player
// would see.
class SpaceMediaTest : public WebServicesTest {
protected:
    // Messages are recorded by name instead of being displayed, so a test can check both which
    // ones were raised and that none were.
    SpaceMediaTest() {
        BindWeb();
        RunScript(R"(
            shown = {}
            hotfix(MessageMgr, "ShowMessageByName", function(self, name) shown[#shown + 1] = name end)
        )");
    }

    // A picture of that size, served at the address returned.
    std::string Serve(const std::string& name, int width, int height) {
        return ServeBytes(name, Plinth::Picture(width, height, {10, 20, 30, 255}).EncodePng());
    }
    std::string ServeBytes(const std::string& name, const Bytes& bytes) {
        // The served directory is the fixture's root, so the file name is also the path in the
        // address, and serving a name again replaces its content.
        WriteFileAtomically(root.Path() / name, bytes);
        return server.Url(name);
    }

    // Names are joined in the order they were raised; an empty string means that no message was
    // shown.
    static std::string Shown() { return RunScript<std::string>("return table.concat(shown, ',')"); }

    Handle<Vellum::ToolkitTexture> Widget() {
        return SceneObject::Create("picture").AddComponent<Vellum::ToolkitTexture>().Get();
    }

    // Each callback holds a share of `pending`, which the transfer lets go of when it ends, called or not.
    M::TextureCallback Keep() {
        // Textures are stored in order of arrival, which need not be the order in which the
        // downloads were started.
        return [this, share = pending](Ref<Plinth::Texture> texture) { arrived.push_back(std::move(texture)); };
    }

    // Steps until every transfer that was given a callback is over.
    void Settle() {
        // The exchange gives up the fixture's own share and leaves a fresh counter for later
        // callbacks. From here only the callbacks made so far keep the old counter alive, so it
        // expires when the last of them is destroyed. With no callback outstanding it expires at
        // once.
        const std::weak_ptr<int> started = std::exchange(pending, std::make_shared<int>());
        ASSERT_TRUE(StepUntil([&] { return started.expired(); }));
    }

    // The number is never read; only the count of owners matters.
    std::shared_ptr<int> pending = std::make_shared<int>();
    std::vector<Ref<Plinth::Texture>> arrived;
};

TEST_F(SpaceMediaTest, APictureIsWidenedToTheLeastWidthThenKeptWithinTheGreatestHeight) {
    struct Case {
        int width, height;
        int shownWidth, shownHeight;
    };
    // Width is raised to at least 500 first, then height is cut to at most 1500, keeping the
    // proportions each time. 400x2000 grows to 500x2500 and shrinks to 300x1500, so the final
    // width may lie below the minimum. 2000x1000 stays as it is, because nothing limits the width
    // from above.
    const Case cases[] = {
        {200, 100, 500, 250},   {400, 2000, 300, 1500}, {2000, 1000, 2000, 1000},
        {500, 1500, 500, 1500}, {600, 3000, 300, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // A new widget for each case, so that no size or texture is left over from the one before.
        const Handle<Vellum::ToolkitTexture> widget = Widget();
        arrived.clear();
        // The same address serves a different picture in each round, so a texture remembered by
        // address would fail the size checks below.
        M::DownLoadPic(Serve("p.png", c.width, c.height), widget, Keep());
        Settle();
        ASSERT_EQ(arrived.size(), 1U);
        // The texture keeps the size of the file; only the widget showing it is scaled.
        EXPECT_EQ(arrived[0]->Width(), c.width);
        EXPECT_EQ(arrived[0]->Height(), c.height);
        EXPECT_EQ(widget->MainTexture(), arrived[0].Get());
        EXPECT_EQ(widget->Width(), c.shownWidth);
        EXPECT_EQ(widget->Height(), c.shownHeight);
    }

    // The portrait keeps the widget's own size; the bare texture needs no widget. One after the other, so that the
    // order of their arrival is known.
    arrived.clear();
    const Handle<Vellum::ToolkitTexture> portrait = Widget();
    // A square, unlike the 2:1 picture, so any resizing by the download would be noticed.
    portrait->SetDimensions(64, 64);
    M::Inst()->DownLoadPortraitPic(Serve("face.png", 200, 100), portrait, Keep());
    Settle();
    M::DownLoadTexture(server.Url("face.png"), Keep());
    Settle();
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(portrait->MainTexture(), arrived[0].Get());
    EXPECT_EQ(portrait->Width(), 64);
    EXPECT_EQ(arrived[1]->Width(), 200);
    // Two downloads of one address give two separate textures.
    EXPECT_NE(arrived[0].Get(), arrived[1].Get());
    EXPECT_EQ(Shown(), "");
}

TEST_F(SpaceMediaTest, UndecodableOrMissingPicturesAreReportedAndNeverShown) {
    const Handle<Vellum::ToolkitTexture> widget = Widget();
    // The content begins like a PNG, so a look at the first bytes is not enough to reject it; the
    // decoding has to fail.
    M::DownLoadPic(ServeBytes("junk.png", "\x89PNG but not really"), widget, Keep());
    M::DownLoadPic(server.Url("missing.png"), widget, Keep());
    M::DownLoadTexture(server.Url("junk.png"), Keep());
    // This ends although no callback is ever called, because it waits for the callbacks to be
    // released.
    Settle();
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(widget->MainTexture(), nullptr);
    // One message for each failed transfer, whether the file was missing or could not be decoded.
    EXPECT_EQ(Shown(), "PICTURE_DOWNLOAD_FAIL,PICTURE_DOWNLOAD_FAIL,PICTURE_DOWNLOAD_FAIL");

    // Without a callback the picture is still shown.
    M::DownLoadPic(Serve("ok.png", 600, 600), widget, nullptr);
    // Without a callback there is no share for Settle to wait on, so the widget itself is watched.
    ASSERT_TRUE(StepUntil([&] { return widget->MainTexture() != nullptr; }));
    ASSERT_NE(widget->MainTexture(), nullptr);
    EXPECT_EQ(widget->MainTexture()->Width(), 600);
}

TEST_F(SpaceMediaTest, AWidgetDestroyedDuringTheDownloadEndsItSilently) {
    const Handle<Vellum::ToolkitTexture> widget = Widget();
    M::DownLoadPic(Serve("p.png", 20, 20), widget, Keep());
    // This address would fail even with a living widget; with the widget gone, the failure must
    // not be reported either.
    M::Inst()->DownLoadPortraitPic(server.Url("missing.png"), widget, Keep());
    M::DownLoadPic(server.Url("p.png"), nullptr, Keep());
    // Destroyed before any frame is stepped, so the downloads find the widget gone when they come
    // to use it. The third one never had a widget and must end just as quietly.
    widget->Owner().DestroyImmediate();
    Settle();
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(Shown(), "");
}

Ref<SceneObject> Node(const std::string& name) {
    return Ref<SceneObject>(&SceneObject::Create(name));
}

// An empty reference is accepted and gives an entry without a node.
CPersonalSpace_MomentCacheData Moment(std::uint64_t id, std::int32_t hotIndex, const Ref<SceneObject>& node) {
    CPersonalSpace_MomentCacheData entry;
    entry.node = node.Get();
    entry.data.id = id;
    entry.data.hot_index = hotIndex;
    return entry;
}

TEST_F(SpaceMediaTest, MomentsAreOrderedByDescendingIdAndHotOnesByAscendingIndex) {
    struct Case {
        std::vector<std::pair<std::uint64_t, std::int32_t>> moments;
        std::vector<std::uint64_t> order;
    };
    // All five cases fit one rule: lower hot index first, and among equal indices the higher id
    // first. So 4 and 5 with index 0 come out as 5, 4, ahead of 6 with index 2. The id 2^63 must
    // lead 1; compared as a signed number it would be negative and come last.
    const Case cases[] = {
        {{{5, 0}, {9, 0}, {7, 0}}, {9, 7, 5}},  {{{10, 3}, {11, 1}, {12, 2}}, {11, 12, 10}},
        {{{7, 0}, {7, 0}, {8, -1}}, {8, 7, 7}}, {{{1ULL << 63, 0}, {1, 0}}, {1ULL << 63, 1}},
        {{{4, 0}, {6, 2}, {5, 0}}, {5, 4, 6}},
    };
    const Ref<SceneObject> pool = Node("pool");
    for (const Case& c : cases) {
        OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData> map;
        // The map is keyed by a running number and not by the id, so that both moments with id 7
        // stay in it.
        std::uint64_t key = 0;
        for (const auto& [id, hot] : c.moments) {
            const Ref<SceneObject> node = Node(std::to_string(id));
            // Starts away from the origin, so that the reset to zero checked below is visible.
            node->SetLocalPosition({3, 4, 5});
            map.insert_or_assign(key++, Moment(id, hot, node));
        }
        // A stale entry without a node: it must be gone afterwards, which shows that the list is
        // replaced and not added to.
        std::vector<CPersonalSpace_MomentCacheData> list{Moment(99, 0, nullptr)};
        M::Inst()->updateMomentCacheList(map, list, pool.Get());
        std::vector<std::uint64_t> order;
        for (const auto& entry : list) {
            order.push_back(entry.data.id);
            EXPECT_EQ(entry.node->Parent(), pool.Get());
            EXPECT_EQ(entry.node->LocalPosition(), Plinth::Vector3(0, 0, 0));
        }
        EXPECT_EQ(order, c.order);
    }

    // Scripts hand in the manager's own list, or a table of theirs, and it is rebuilt in place; a list left out is a
    // new one, given as a result.
    RunScript(R"(
        local mgr = Quill.Game.CPersonalSpaceMgr.Inst
        mgr.momentCacheDic[1] = { node = Plinth.SceneObject("a"), data = { id = 3 } }
        mgr.momentCacheDic[2] = { node = Plinth.SceneObject("b"), data = { id = 8 } }
        local pool = Plinth.SceneObject("pool")
        mgr.momentCacheList:Add({ data = { id = 1 } })
        mgr:updateMomentCacheList(mgr.momentCacheDic, mgr.momentCacheList, pool)
        local mine = { { data = { id = 1 } } }
        mgr:updateMomentCacheList(mgr.momentCacheDic, mine, pool)
        assert(#mine == 2 and mine[1].data.id == 8 and mine[2].node.Name == "a")
        assert(#mgr:updateMomentCacheList(mgr.momentCacheDic, pool) == 2)
    )");
    // Reads as two entries, the first node named b, the second entry's id 3 and its parent pool.
    // The manager's list counts from 0 in scripts, whereas the plain table above counts from 1.
    EXPECT_EQ(RunScript<std::string>(R"(
        local list = Quill.Game.CPersonalSpaceMgr.Inst.momentCacheList
        return #list .. list[0].node.Name .. list[1].data.id .. list[1].node.Parent.Name)"),
              "2b3pool");
}

TEST_F(SpaceMediaTest, ClearingTheCachesDestroysTheirNodesButKeepsTheHotMoments) {
    const Ref<M> mgr = M::Inst();
    const Ref<SceneObject> kept = Node("kept"), gone = Node("gone"), hot = Node("hot");
    const Ref<SceneObject> message = Node("message");
    // Both nodes are in the list but only one is in the dictionary as well, so the clearing meets
    // the same node twice.
    mgr->momentCacheList = {Moment(1, 0, kept), Moment(2, 0, gone)};
    mgr->momentCacheDic.insert_or_assign(1, Moment(1, 0, kept));
    mgr->hotMomentList = {Moment(3, 1, hot)};
    mgr->hotMomentDic.insert_or_assign(3, Moment(3, 1, hot));
    mgr->leaveMessageCacheList.push_back({message.Get(), {}});
    mgr->leaveMessageCacheDic.insert_or_assign(4, CPersonalSpace_LeaveMessageCacheData{message.Get(), {}});
    const Ref<Plinth::Texture> picture = New<Plinth::PictureTexture>(Plinth::Picture(4, 4));
    mgr->picCacheList.push_back({"a", picture});
    mgr->smallPicCacheDic.insert_or_assign("a", CPersonalSpace_PicCacheData{"a", picture});
    // Clearing must also cope with an entry whose node has already been destroyed.
    gone->DestroyImmediate();

    mgr->ClearCacheData();
    // Frames are stepped before the nodes are examined, so that a destruction put off until the
    // end of a frame has taken effect.
    StepFrames();
    EXPECT_FALSE(kept->IsAlive());
    EXPECT_FALSE(message->IsAlive());
    EXPECT_TRUE(hot->IsAlive());
    // Pictures are dropped from the caches but not destroyed, so a texture that someone still
    // holds stays usable.
    EXPECT_TRUE(picture->IsAlive());
    EXPECT_TRUE(mgr->momentCacheList.empty() && mgr->momentCacheDic.empty());
    EXPECT_TRUE(mgr->leaveMessageCacheList.empty() && mgr->leaveMessageCacheDic.empty());
    EXPECT_TRUE(mgr->picCacheList.empty() && mgr->smallPicCacheDic.empty());
    EXPECT_EQ(mgr->hotMomentList.size(), 1U);
    EXPECT_EQ(mgr->hotMomentDic.size(), 1U);
}

TEST_F(SpaceMediaTest, EveryActiveDragPieceBelowANodeScrollsTheGivenList) {
    SceneObject& list = SceneObject::Create("list");
    const Ref<Vellum::ToolkitScrollView> scroll = list.AddComponent<Vellum::ToolkitScrollView>();
    SceneObject& item = SceneObject::Create("item");
    SceneObject& child = SceneObject::Create("child");
    SceneObject& hidden = SceneObject::Create("hidden");
    child.SetParent(&item);
    hidden.SetParent(&item);
    // Switched off before the call, so its drag piece must be passed over.
    hidden.SetActive(false);
    // The search includes the given node itself, not only what lies below it.
    const auto own = item.AddComponent<Vellum::ToolkitDragScrollView>();
    const auto below = child.AddComponent<Vellum::ToolkitDragScrollView>();
    const auto asleep = hidden.AddComponent<Vellum::ToolkitDragScrollView>();
    M::Inst()->SetNodeDragScroll(item, scroll.Get());
    EXPECT_EQ(own->ScrollView(), scroll.Get());
    EXPECT_EQ(below->ScrollView(), scroll.Get());
    EXPECT_EQ(asleep->ScrollView(), nullptr);
}

TEST_F(SpaceMediaTest, ScriptsReachTheMediaMembers) {
    // The result is the two upload types, then 500, 1500, 10 and 5, then nil for the cleared share
    // text and 0 for the empty picture cache.
    EXPECT_EQ(RunScript<std::string>(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        local mgr = M.Inst
        mgr.shareText = "text"
        mgr.OnShareTextComplete = function() end
        mgr:ClearShareContent()
        return M.Upload_VoiceMessageType .. M.Upload_CJBSharePicType .. M.MinPicWidth .. M.MaxPicHeight ..
               M.MaxSmallPicCacheNum .. M.MaxPicCacheNum .. tostring(mgr.shareText) .. #mgr.picCacheList)"),
              "tapecjbsharepic5001500105nil0");
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.DownLoadPic(3, 4, 5)"), HasSubstr("DownLoadPic"));
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.Inst:SetNodeDragScroll(nil, nil)"),
                HasSubstr("SetNodeDragScroll"));
}

// The token service answers through the scripts' hand: each request waits until the test answers it, with the
// next object name.
class SpaceUploadTest : public SpaceMediaTest {
protected:
    // The replaced token request stores its success callback and never calls the failure one.
    // Answer takes the waiting list away before calling anything, so a request made during a reply
    // waits for the next Answer. Replies are numbered from 1 in each call. The replaced
    // SetSignatureVoice notes its address and time and calls neither callback.
    SpaceUploadTest() {
        RunScript(R"(
            asked, waiting, urls, voices = {}, {}, {}, {}
            hotfix(Quill.Game.CPersonalSpaceMgr, "GetFileUploadToken", function(self, kind, ok, fail)
                asked[#asked + 1] = kind
                waiting[#waiting + 1] = ok
            end)
            hotfix(Quill.Game.CPersonalSpaceMgr, "SetSignatureVoice", function(self, url, time, ok, fail)
                voices[#voices + 1] = url .. " " .. time
            end)
            function Answer(reply)
                local now = waiting
                waiting = {}
                for i = 1, #now do now[i](reply(i)) end
            end
            function Keep(url) urls[#urls + 1] = url end
        )");
    }

    void Grant(const std::string& token) {
        // Doubled braces come out of the formatting as single ones. Object names follow the order
        // of the waiting requests: obj1, obj2, and again from obj1 at the next grant.
        RunScript(fmt::format(R"(Answer(function(i)
            return {{ code = 0, msg = "ok", data = {{ token = "{}", bucketname = "space", objectname = "obj" .. i }} }}
        end))",
                              token));
    }

    std::vector<std::string> Urls() { return RunScript<std::vector<std::string>>("return urls"); }
    std::vector<std::string> Asked() { return RunScript<std::vector<std::string>>("return asked"); }

    Bytes Stored(const std::string& url) {
        std::optional<Bytes> got;
        Run(HTTPHelper::DownloadFileData(url, [&](bool, std::optional<Bytes> bytes) { got = std::move(bytes); }));
        // A failed download gives empty bytes, which then differ from whatever the test expected.
        return got.value_or("");
    }

    // Counts posts as the storage receives them, including those it goes on to refuse.
    std::size_t Uploads() const {
        std::size_t count = 0;
        for (const auto& request : services->Requests())
            count += request.method == "POST" && request.target.starts_with("/storage/");
        return count;
    }
};

TEST_F(SpaceUploadTest, APictureAndItsThumbnailAreStoredAndTheirAddressesHandedBack) {
    const Bytes file = Plinth::Picture(800, 600, {200, 10, 10, 255}).EncodePng();
    const std::string path = (root.Path() / "moment.png").string();
    WriteFileAtomically(path, file);
    SetGlobal("path", path);
    SetGlobal("thumb", Ref<Plinth::Texture>(New<Plinth::PictureTexture>(Plinth::Picture(80, 60, {0, 0, 200, 255}))));
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        M.Inst:UploadPic(M.Upload_MomentPhotoType, path, Keep)
        M.Inst:UploadPic(M.Upload_MomentPhotoType, thumb, Keep)
    )");
    // Both requests are already waiting when the script returns, so a single grant answers them
    // together.
    EXPECT_THAT(Asked(), ElementsAre("moment", "moment"));
    Grant(credentials.storageToken);
    ASSERT_TRUE(StepUntil([&] { return Urls().size() == 2; }));
    std::vector<std::string> urls = Urls();
    // The two uploads may finish in either order. Sorted, the first address belongs to the file
    // and the second to the texture, as they were requested.
    std::ranges::sort(urls);
    EXPECT_THAT(urls, ElementsAre(server.Url("storage/space/obj1"), server.Url("storage/space/obj2")));
    // A file given by its path is stored byte for byte.
    EXPECT_EQ(Stored(urls[0]), file);
    const Bytes thumbnail = Stored(urls[1]);
    // FF D8 opens a JPEG, so a texture is encoded anew. That format loses detail, which is why the
    // size is compared below and not the pixels.
    EXPECT_EQ(thumbnail.substr(0, 2), "\xff\xd8");
    const Plinth::Picture decoded = Quill::Web::ImageCodec::Decode(thumbnail);
    EXPECT_EQ(decoded.Size(), (Plinth::PixelSize{80, 60}));

    // Event pictures ask for their own type.
    RunScript("Quill.Game.CPersonalSpaceMgr.Inst:UploadEventPic(path, Keep)");
    // This request is never granted; only its type is of interest.
    EXPECT_EQ(Asked().back(), "event");
}

TEST_F(SpaceUploadTest, RefusedTokensGoneTexturesAndFailedUploadsStartOrCallNothing) {
    const std::string path = (root.Path() / "p.png").string();
    WriteFileAtomically(path, Plinth::Picture(8, 8).EncodePng());
    SetGlobal("path", path);
    const Ref<Plinth::Texture> texture = New<Plinth::PictureTexture>(Plinth::Picture(8, 8));
    SetGlobal("pic", texture);

    // A null path or a texture that is gone asks for no token.
    const Ref<Plinth::Texture> gone = New<Plinth::PictureTexture>(Plinth::Picture(8, 8));
    SetGlobal("gone", gone);
    gone->DestroyImmediate();
    // A null path, a destroyed texture and an empty reference are three separate ways of having
    // nothing to upload, and none of them raises an error.
    M::Inst()->UploadPic("photo", NullableText(), nullptr);
    M::Inst()->UploadPic("photo", gone, nullptr);
    M::Inst()->UploadPic("photo", Ref<Plinth::Texture>(), nullptr);
    EXPECT_TRUE(Asked().empty());
    SetGlobal("drawn", Ref<Plinth::Texture>(New<Plinth::RenderTexture>(8, 8, false)));
    // A render texture, unlike a missing one, raises an error, and does so before a token is
    // requested.
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.Inst:UploadPic('photo', drawn, Keep)"),
                HasSubstr("only a picture texture"));
    EXPECT_TRUE(Asked().empty());

    // In turn: an empty reply, an error code despite some data, success without bucket or object
    // name, and success with an empty token. Each is given to a path, a texture and a voice
    // upload.
    for (const char* reply : {"{}", "{ code = 1, data = { token = 'storage-token', bucketname = 'space' } }",
                              "{ code = 0, data = { token = 'storage-token' } }",
                              "{ code = 0, data = { token = '', bucketname = 'space', objectname = 'o' } }"}) {
        SCOPED_TRACE(reply);
        RunScript(R"(
            local M = Quill.Game.CPersonalSpaceMgr
            M.Inst:UploadPic("photo", path, Keep)
            M.Inst:UploadPic("photo", pic, Keep)
            M.Inst:UploadSpaceVoice("voice bytes", 4.5)
        )");
        RunScript(fmt::format("Answer(function() return {} end)", reply));
    }
    // There is no event to wait for when nothing should happen, so a few frames give an unwanted
    // upload time to show itself.
    StepFrames(4);
    EXPECT_EQ(Uploads(), 0U);

    // The texture is tested again when the token comes.
    RunScript("Quill.Game.CPersonalSpaceMgr.Inst:UploadPic('photo', pic, Keep)");
    // The texture was alive when the token was requested and is destroyed before the answer, so a
    // check made only at the start would let it through.
    texture->DestroyImmediate();
    Grant(credentials.storageToken);
    StepFrames(4);
    EXPECT_EQ(Uploads(), 0U);

    // Uploads that the storage refuses hand nothing back and set no voice.
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        M.Inst:UploadPic("photo", path, Keep)
        M.Inst:UploadSpaceVoice("voice bytes", 4.5)
    )");
    Grant("not the token");
    // Both posts do reach the storage, which turns them down because of the token.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
    // A post is counted on arrival, before its answer is back, so further frames are needed for a
    // wrong callback to run.
    StepFrames(8);
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ(RunScript<int>("return #voices"), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SpaceUploadTest, AnUploadedVoiceBecomesTheSignatureVoice) {
    RunScript(R"(Quill.Game.CPersonalSpaceMgr.Inst:UploadSpaceVoice("AMR voice", 4.5))");
    EXPECT_THAT(Asked(), ElementsAre("tape"));
    Grant(credentials.storageToken);
    ASSERT_TRUE(StepUntil([&] { return RunScript<int>("return #voices") == 1; }));
    EXPECT_EQ(RunScript<std::string>("return voices[1]"), server.Url("storage/space/obj1") + " 4.5");
    // The replaced SetSignatureVoice reports no outcome, so this message cannot depend on one.
    EXPECT_EQ(Shown(), "Voice_Send_Success");
    EXPECT_EQ(Stored(server.Url("storage/space/obj1")), "AMR voice");
}

// The personal-space service and the object storage, both on loopback: the storage takes the first token that the
// space grants, and no other.
class SpaceMediaOverLoopback : public testing::Test {
protected:
    SpaceMediaOverLoopback() {
        Settings::Set("web.object_storage_root", storage.Url("storage/"));
        Settings::Set("web.space_base_url", spaceServer.Url());
        // The lambda reads the host member at each call, so it needs this fixture to be alive
        // whenever it is used.
        Resources::CResourceMgr::s_FindHost = [this] { return host.Get(); };
        BindWeb();
        Game::CServerTimeMgr::Inst().UpdateServerTime(1'700'000'000.75);
        M::Inst()->StartUp(std::string("space-session-key"));
        RunScript(R"(
            shown = {}
            hotfix(MessageMgr, "ShowMessageByName", function(self, name) shown[#shown + 1] = name end)
        )");
    }

    std::size_t Uploads() const {
        std::size_t count = 0;
        // Every post counts, whatever its target: these services belong to the storage server
        // alone, so calls to the space server do not add to the number.
        for (const auto& request : services->Requests())
            count += request.method == "POST";
        return count;
    }

    // Must precede the storage server, which is given this pointer when it is built. Being shared,
    // it also lets tests read the requests received.
    const std::shared_ptr<DevServer::WebServices> services =
        std::make_shared<DevServer::WebServices>(DevServer::WebServices::Credentials{.storageToken = "token-1"});
    TempDir root;
    DevServer::FileServer storage{root.Path(), {.webServices = services}};
    const std::shared_ptr<DevServer::SpaceService> space = std::make_shared<DevServer::SpaceService>();
    DevServer::FileServer spaceServer{"", {.spaceService = space}};
    Ref<Plinth::Behaviour> host = SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
};

TEST_F(SpaceMediaOverLoopback, AVoiceStoredWithTheSpacesTokenBecomesTheSignatureVoice) {
    M::Inst()->UploadSpaceVoice("AMR voice", 4.5);
    // The signature is set in the last step, so waiting for it covers the token and the upload
    // too.
    ASSERT_TRUE(StepUntil([&] { return space->Tarn().CurrentProfile().signatureVoice.has_value(); }));
    EXPECT_EQ(space->Tarn().TokenTypes(), std::vector<std::string>{"tape"});
    // The service builds the object name from the type and a number, here tape/1, and keeps the
    // signature as JSON text with the address and the duration.
    EXPECT_EQ(*space->Tarn().CurrentProfile().signatureVoice,
              R"({"url":")" + storage.Url("storage/space/tape/1") + R"(","time":4.5})");
    EXPECT_EQ(RunScript<std::string>("return table.concat(shown, ',')"), "Voice_Send_Success");

    // The next token is one the storage refuses: the picture is not stored and nothing is handed back.
    const std::string path = (root.Path() / "p.png").string();
    WriteFileAtomically(path, Plinth::Picture(8, 8).EncodePng());
    bool handedBack = false;
    M::Inst()->UploadPic(M::Upload_PortraitPhotoType, path, [&](std::string) { handedBack = true; });
    // The voice above was the first post, so the refused picture makes two.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
    // Leaves time for the storage's answer to come back, so that an unwanted callback would have
    // run before the check.
    StepFrames(8);
    EXPECT_EQ(space->Tarn().TokenTypes(), (std::vector<std::string>{"tape", "photo"}));
    EXPECT_FALSE(handedBack);
}

// An upload that the storage takes, with no callback to hand its address to, ends quietly.
TEST_F(SpaceMediaOverLoopback, AStoredPictureWithoutACallbackEndsQuietly) {
    // Switched on before the capture begins, since an empty error list would mean little with
    // logging off.
    Core::CLogMgr::EnableLog = true;
    const Testing::LogCapture log;
    const std::string path = (root.Path() / "p.png").string();
    WriteFileAtomically(path, Plinth::Picture(8, 8).EncodePng());
    M::Inst()->UploadPic(M::Upload_PortraitPhotoType, path, nullptr);
    // With no callback to signal the end, the storage's count shows that the post arrived; the
    // frames after it let the answer be handled.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
    StepFrames(8);
    // The service's first token is one the storage takes, as the voice above shows.
    EXPECT_EQ(space->Tarn().TokenTypes(), std::vector<std::string>{"photo"});
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Quill::Web
