/*
 * Exercises the image loader end to end: pictures written to a temporary folder are served by a
 * local file server, fetched through the loader's four slots, kept in a disc cache and handed to a
 * completion or a widget. The loader is a single shared instance, so the fixture gives it a new
 * cache for each test and disposes of loads afterwards. Completions arrive while frames are
 * stepped, so tests start loads, then wait with Until, Idle or FramesUntil. Server faults, a
 * replaced download function and a raising cache bring about the orders and failures that a quick
 * local server would not.
 */
#include "base/files.h"
#include "devserver/file_server.h"
#include "devserver/web_media.h"
#include "engine/behaviour.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "resources/resource_mgr.h"
#include "script/convert.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "support/thread_time.h"
#include "toolkit/texture.h"
#include "web/image_codec.h"
#include "web/image_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace Quill::Web::ImageCache {
namespace {

using Plinth::Picture;
using Plinth::PixelSize;
using Quill::New;
using Quill::Ref;
using Quill::DevServer::Fault;
using Quill::DevServer::FileServer;
using Quill::Script::Value;
using Quill::Testing::TempDir;
using Quill::Testing::ThreadTime;

// Multiplying before dividing keeps the values within a byte: at a width of 40 the last column
// gets 39 * 255 / 40, which is 248.
Picture Gradient(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Set(
                x, y,
                {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height), 90, 255});
    return picture;
}

void Frame() {
    Quill::Testing::StepFrames(1);
}

// Frames until the condition holds, for the server's threads to answer; false if it never does.
bool FramesUntil(const std::function<bool()>& condition) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Frame();
        std::this_thread::yield();
    }
    return true;
}

// The done flag tells a load that has not answered from one that failed, as success is false in
// both.
struct Outcome {
    bool done = false;
    bool success = false;
    PixelSize size;
};

// A loader over a loopback server of pictures, with its disc cache in a folder of its own.
class ImageLoaderTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the server already exists while its
    // folder is being filled; the pictures need only be there before the first request.
    ImageLoaderTest() {
        Plinth::Paths::SetHome(m_Home.Path());
        Quill::WriteFileAtomically(m_Site.Path() / "a.png", Gradient(40, 20).EncodePng());
        Quill::DevServer::WebMedia::WriteTo(m_Site.Path());
        Quill::WriteFileAtomically(m_Site.Path() / "tiny.png", Gradient(8, 8).EncodePng());
        Quill::WriteFileAtomically(m_Site.Path() / "junk.png", "not a picture");
        for (int i = 0; i < 6; ++i)
            Quill::WriteFileAtomically(m_Site.Path() / ("slow" + std::to_string(i) + ".png"),
                                       Gradient(4, 4).EncodePng());
        loader.SetDiscCache(New<LRUDiscCache>(m_Home.Path().string() + "/cache/", -1).Get());
        Quill::Resources::CResourceMgr::s_FindHost = [this] { return m_Host.Get(); };
    }
    // Stalled answers are released before the loads are disposed of, and both happen while the
    // server and the folders still exist, because members are destroyed after this body.
    ~ImageLoaderTest() override {
        server.ClearFaults();
        loader.Dispose({});
    }

    // Keeps a reference, so the outcome must stay in place until the load has answered or been
    // disposed of. Only the size is taken from the texture, which is null when there is no picture
    // to hand over.
    ImageLoader::Completion Into(Outcome& outcome) {
        return [&outcome](bool success, const std::string&, Plinth::Texture* texture) {
            outcome = {true, success, texture ? texture->Size() : PixelSize{}};
        };
    }

    static bool Until(const Outcome& outcome) {
        return FramesUntil([&] { return outcome.done; });
    }
    // Counts the queue as well as the slots, as a load may still be waiting when another one ends.
    bool Idle() {
        return FramesUntil([&] { return loader.Running() + loader.Waiting() == 0; });
    }

    TempDir m_Home;
    // Declared before the server, which is built from its path; members are destroyed in reverse,
    // so the server goes before its folder does.
    TempDir m_Site;
    Ref<Plinth::Behaviour> m_Host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    FileServer server{m_Site.Path()};
    ImageLoader& loader = ImageLoader::GetInstance();
};

TEST_F(ImageLoaderTest, DownloadsOnceAndThenReadsTheDiscCache) {
    // Both formats take the same path, so a PNG and a JPEG are each loaded twice.
    for (const char* name : {"a.png", "picture.jpg"}) {
        Outcome first;
        loader.LoadImage(server.Url(name), 10, 10, Into(first), {}, false);
        ASSERT_TRUE(Until(first));
        EXPECT_TRUE(first.success);
        Outcome second;
        loader.LoadImage(server.Url(name), 10, 10, Into(second), {}, false);
        // A picture on disc waits a frame, is decoded off the main thread, and waits another to be handed over.
        EXPECT_FALSE(second.done);
        Frame();
        EXPECT_FALSE(second.done);
        ASSERT_TRUE(Until(second));
        EXPECT_TRUE(second.success);
        EXPECT_EQ(second.size, first.size);
    }
    // Two requests for four loads prove that the second load of each picture never reached the
    // server.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/a.png", "/picture.jpg"}));
}

// Downloaded or read from the disc, pictures are decoded, and thumbnails made and encoded, off the main thread: no
// frame's own work comes near what a few large decodes in one frame would cost.
TEST_F(ImageLoaderTest, AHundredLargePicturesLeaveEveryFrameShort) {
    constexpr int COUNT = 100;
    // The sanitizers slow every decode many times over, and there the frames' work is not bounded (below): pictures
    // of a sixteenth of the size still cross the same threads.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int SIDE = 256;
#else
    constexpr int SIDE = 1024;
#endif
    // The bytes are encoded once but stored under a hundred names, because the cache goes by
    // address and a shared one would be downloaded a single time.
    const Quill::Bytes large = Gradient(SIDE, SIDE).EncodePng();
    for (int i = 0; i < COUNT; ++i)
        Quill::WriteFileAtomically(m_Site.Path() / ("large" + std::to_string(i) + ".png"), large);
    // The order of the rounds matters: the first leaves the pictures on the disc for the second to
    // read.
    for (const auto& [round, thumbnails] :
         {std::pair("downloaded", false), {"from the disc", false}, {"as thumbnails of their own size", true}}) {
        SCOPED_TRACE(round);
        // Given its full length up front, because the completions keep references to the elements
        // and growing the vector would move them.
        std::vector<Outcome> outcomes(COUNT);
        for (int i = 0; i < COUNT; ++i) {
            loader.LoadImage(server.Url("large" + std::to_string(i) + ".png"), SIDE, SIDE, Into(outcomes[i]), {},
                             thumbnails);
        }
        std::chrono::nanoseconds longest{};
        // The limit covers a whole round. If it passes, the loop ends and the check on the
        // outcomes below reports the loads that have not answered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::ranges::any_of(outcomes, [](const Outcome& each) { return !each.done; }) &&
               std::chrono::steady_clock::now() < deadline) {
            const auto start = ThreadTime();
            Frame();
            // The worst frame counts, not the average, so a single long stall is enough to fail.
            // The yield stays outside the measured span.
            longest = std::max(longest, ThreadTime() - start);
            std::this_thread::yield();
        }
        EXPECT_TRUE(std::ranges::all_of(outcomes, [](const Outcome& each) { return each.done && each.success; }));
        // The sanitizers slow the main thread's own share, the upload of each texture, several times over.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        EXPECT_LT(longest, std::chrono::milliseconds(20));
#endif
    }
}

TEST_F(ImageLoaderTest, ARealEightByEightPictureIsNoFailureButJunkIs) {
    // A picture of this small size must be judged by whether it decodes, never by its dimensions.
    Outcome tiny;
    loader.LoadImage(server.Url("tiny.png"), 8, 8, Into(tiny), {}, false);
    ASSERT_TRUE(Until(tiny));
    EXPECT_TRUE(tiny.success);
    EXPECT_EQ(tiny.size, (PixelSize{8, 8}));

    Outcome junk;
    // The download itself succeeds here and the decode fails. The bytes must not stay on the disc,
    // or later loads would be served the same junk.
    loader.LoadImage(server.Url("junk.png"), 8, 8, Into(junk), {}, false);
    ASSERT_TRUE(Until(junk));
    EXPECT_FALSE(junk.success);
    EXPECT_FALSE(loader.discCache().IsExist(server.Url("junk.png")));

    Outcome missing;
    loader.LoadImage(server.Url("none.png"), 8, 8, Into(missing), {}, false);
    ASSERT_TRUE(Until(missing));
    EXPECT_FALSE(missing.success);
}

TEST_F(ImageLoaderTest, ADamagedCachedFileFailsAndIsDeleted) {
    const std::string url = server.Url("a.png");
    // Put straight into the cache under the address, so the load finds an entry. It fails although
    // the server holds a good a.png, but with the entry gone the bad bytes cannot be read again.
    loader.discCache().Set(url, "damaged");
    Outcome outcome;
    loader.LoadImage(url, 8, 8, Into(outcome), {}, false);
    ASSERT_TRUE(Until(outcome));
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(loader.discCache().IsExist(url));
}

TEST_F(ImageLoaderTest, APictureThatTheDiscCannotKeepIsStillShown) {
    // Past the budget even after an eviction pass, and then a cache whose folder is a file.
    const std::string folder = m_Home.Path().string() + "/small/";
    // One byte written before the cache is opened on the folder, to give the eviction pass
    // something to remove.
    Quill::WriteFileAtomically(folder + "1", "x");
    loader.SetDiscCache(New<LRUDiscCache>(folder, 10).Get());
    Outcome tooBig;
    loader.LoadImage(server.Url("a.png"), 4, 4, Into(tooBig), {}, false);
    ASSERT_TRUE(Until(tooBig));
    EXPECT_TRUE(tooBig.success);
    EXPECT_FALSE(loader.discCache().IsExist(server.Url("a.png")));
    // The old file is gone, so room was made, yet the picture is larger than the whole budget of
    // 10 and is still not kept.
    EXPECT_FALSE(std::filesystem::exists(folder + "1"));

    // A file already has this name, so the folder that the cache needs cannot be created and the
    // save must fail.
    Quill::WriteFileAtomically(m_Home.Path() / "blocked", "a file where the folder should be");
    loader.SetDiscCache(New<LRUDiscCache>(m_Home.Path().string() + "/blocked/", -1).Get());
    Outcome unwritable;
    loader.LoadImage(server.Url("a.png"), 4, 4, Into(unwritable), {}, false);
    ASSERT_TRUE(Until(unwritable));
    EXPECT_TRUE(unwritable.success);
    // A failed save must give its slot back as well; four lost slots would stop the loader for
    // good.
    EXPECT_EQ(loader.Running(), 0U);
}

TEST_F(ImageLoaderTest, RunsFourAtATimeAndADisposeFreesTheSlotsOfItsTag) {
    // The path covers slow0.png to slow3.png, so four loads hold the four slots for as long as the
    // test needs, while a.png is not held up by the server.
    server.Fail(Fault{.path = "slow", .pauseAfter = 0});
    std::vector<Outcome> stalled(4);
    for (int i = 0; i < 4; ++i)
        loader.LoadImage(server.Url("slow" + std::to_string(i) + ".png"), 4, 4, Into(stalled[i]),
                         Value::From(std::string("list")), false);
    Outcome other;
    loader.LoadImage(server.Url("a.png"), 4, 4, Into(other), Value::From(std::string("other")), false);
    EXPECT_EQ(loader.Running(), 4U);
    EXPECT_EQ(loader.Waiting(), 1U);
    // Many frames pass so that the fifth load is shown to be waiting for a slot, and not merely to
    // be late.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(other.done);

    loader.Dispose(Value::From(std::string("list")));
    // Disposing of the four tagged loads frees their slots, and the queued load starts within the
    // same call: four running and one waiting become one running.
    EXPECT_EQ(loader.Running(), 1U);
    ASSERT_TRUE(Until(other));
    EXPECT_TRUE(other.success);

    server.ClearFaults();
    EXPECT_EQ(loader.Running(), 0U);
    // The stalled bodies come on together once the stall ends; a later one of the same kind marks their arrival.
    Outcome later;
    loader.LoadImage(server.Url("slow4.png"), 4, 4, Into(later), {}, false);
    ASSERT_TRUE(Until(later));
    // Extra frames give a cancelled load the chance to answer by mistake. Its completion must not
    // run at all, not even to report a failure.
    for (int i = 0; i < 20; ++i)
        Frame();
    for (const Outcome& cancelled : stalled)
        EXPECT_FALSE(cancelled.done);
    EXPECT_EQ(loader.Running(), 0U);
}

TEST_F(ImageLoaderTest, DisposeCancelsOnlyTheVeryTagWithoutRunningItsScript) {
    server.Fail(Fault{.path = "slow", .pauseAfter = 0});
    // Two windows of one class share their text, and asking for it would change the queues or raise.
    const auto tags = Quill::Testing::RunScript<std::tuple<Value, Value>>(R"(
        local Window = {__tostring = function()
            PlinthImageLoader.Cache.ImageLoader.GetInstance():Dispose(nil)
            error("no text for a window")
        end}
        return setmetatable({}, Window), setmetatable({}, Window))");
    const Value& first = std::get<0>(tags);
    const Value& second = std::get<1>(tags);
    // Four loads fill the slots under four different tags, and the fifth waits under the first
    // tag, so that disposing of one tag has to reach both the slots and the queue.
    std::vector<Outcome> outcomes(5);
    loader.LoadImage(server.Url("slow0.png"), 4, 4, Into(outcomes[0]), first, false);
    loader.LoadImage(server.Url("slow1.png"), 4, 4, Into(outcomes[1]), second, false);
    loader.LoadImage(server.Url("slow2.png"), 4, 4, Into(outcomes[2]), Value::From(std::int64_t{7}), false);
    loader.LoadImage(server.Url("slow3.png"), 4, 4, Into(outcomes[3]), Value::From(std::string("7")), false);
    loader.LoadImage(server.Url("a.png"), 4, 4, Into(outcomes[4]), first, false);
    ASSERT_EQ(loader.Running(), 4U);
    ASSERT_EQ(loader.Waiting(), 1U);

    // Removes slow0 from its slot and a.png from the queue. The second table must keep its load
    // although it would print the same text, so tags are compared by identity.
    loader.Dispose(first);
    EXPECT_EQ(loader.Running(), 3U);
    EXPECT_EQ(loader.Waiting(), 0U);
    // A float that holds the whole number is the same tag, as in the scripts; its text is another.
    loader.Dispose(Value::From(7.0));
    EXPECT_EQ(loader.Running(), 2U);
    // Neither value was used as a tag, so the count has to stay at 2: the second table and the
    // string "7".
    loader.Dispose(Value::From(7.5));
    loader.Dispose(Value::From(true));
    EXPECT_EQ(loader.Running(), 2U);
    loader.Dispose(second);
    loader.Dispose(Value::From(std::string("7")));
    EXPECT_EQ(loader.Running(), 0U);
}

TEST_F(ImageLoaderTest, ALongQueueOfLoadsThatEndAtOnceIsALoopNotANest) {
    // Each load answers inside its own start; nested, this many would run out of stack.
    std::int64_t answered = 0;
    std::vector<ImageLoader::DownloadDone> held;
    // Answers a quick address before returning, and keeps the callback of a slow one for the test
    // to call. This is what makes a load end inside its own start.
    ImageLoader::s_Download = [&held](const std::string& url, ImageLoader::DownloadDone done) {
        if (url.find("slow") != std::string::npos)
            held.push_back(std::move(done));
        else
            done(false, {});
    };
    // These four take the slots, so the loads below must queue. They have no completion and
    // therefore do not add to the count of answers.
    for (int i = 0; i < 4; ++i)
        loader.LoadImage(server.Url("slow" + std::to_string(i) + ".png"), 4, 4, nullptr, {}, false);
    constexpr int QUEUED = 200000;
    for (int i = 0; i < QUEUED; ++i)
        loader.LoadImage(
            server.Url("quick.png"), 4, 4, [&](bool, const std::string&, Plinth::Texture*) { ++answered; }, {}, false);
    EXPECT_EQ(loader.Waiting(), static_cast<std::size_t>(QUEUED));
    // Ending one held load frees one slot, and the whole queue passes through it before this call
    // returns. The other three stay held, hence 3 running and 200000 answers.
    held.front()(false, {});
    // The function refers to the local vector, so it is taken out before the vector goes out of
    // scope.
    ImageLoader::s_Download = nullptr;
    EXPECT_EQ(answered, QUEUED);
    EXPECT_EQ(loader.Running(), 3U);
    EXPECT_EQ(loader.Waiting(), 0U);
}

// A disc cache whose save or read a script has replaced with one that raises.
class RaisingDiscCache final : public AbstractDiscCache {
public:
    // Governs the save alone, while Get always raises. That lets a test fail the save first, then
    // store an entry without trouble and fail the read.
    bool raiseOnSet = false;
    // IsExist answers from this map, so a stored address sends the loader to Get, and an unknown
    // one to the download.
    std::map<std::string, Quill::Bytes> files;

    void Set(const std::string& url, std::optional<Quill::ByteView> data) override {
        if (raiseOnSet)
            throw std::runtime_error("the save raised");
        // Missing data is stored as an empty entry, so the address still counts as existing.
        files[url] = Quill::Bytes(data.value_or(""));
    }
    RaisingDiscCache() : AbstractDiscCache("") {}

    std::optional<Quill::Bytes> Get(const std::string&) override { throw std::runtime_error("the read raised"); }
    bool IsExist(const std::string& url) const override { return files.contains(url); }
    void Delete(const std::string& url) override { files.erase(url); }
};

TEST_F(ImageLoaderTest, ACacheThatRaisesStillFreesTheSlotAndTheDownloadIsShown) {
    const auto cache = New<RaisingDiscCache>();
    cache->raiseOnSet = true;
    loader.SetDiscCache(cache.Get());
    Outcome saved;
    // The address is not in the map, so the picture is downloaded. Only the save raises, and the
    // picture must still arrive whole, at 40 by 20 despite the target of 4 by 4.
    loader.LoadImage(server.Url("a.png"), 4, 4, Into(saved), {}, false);
    ASSERT_TRUE(Until(saved));
    EXPECT_TRUE(saved.success);
    EXPECT_EQ(saved.size, (PixelSize{40, 20}));
    EXPECT_EQ(loader.Running(), 0U);

    cache->raiseOnSet = false;
    // The content does not matter, because Get raises before it could be decoded. The server has a
    // good tiny.png, yet the load fails and does not turn to a download.
    cache->Set(server.Url("tiny.png"), "stored");
    Outcome read;
    loader.LoadImage(server.Url("tiny.png"), 4, 4, Into(read), {}, false);
    ASSERT_TRUE(Until(read));
    EXPECT_FALSE(read.success);
    EXPECT_EQ(loader.Running(), 0U);
}

TEST_F(ImageLoaderTest, AnEmptyAddressOrARaisingCompletionStillFreesItsSlot) {
    std::vector<bool> answers;
    // Five is one more than the slots, so if an empty address kept its slot the last load would
    // never answer. No frame is stepped, so the answers must come within LoadImage itself.
    for (int i = 0; i < 5; ++i)
        loader.LoadImage(
            "", 4, 4, [&](bool success, const std::string&, Plinth::Texture*) { answers.push_back(success); }, {},
            false);
    EXPECT_EQ(answers, std::vector<bool>(5, false));
    EXPECT_EQ(loader.Running(), 0U);

    // Again one more than the slots: if a raising completion held on to its slot, the fifth load
    // would wait forever and Idle would run into its limit.
    for (int i = 0; i < 5; ++i)
        loader.LoadImage(
            server.Url("a.png"), 4, 4,
            [](bool, const std::string&, Plinth::Texture*) { throw std::runtime_error("broken"); }, {}, false);
    EXPECT_TRUE(Idle());
}

TEST_F(ImageLoaderTest, KeepsThumbnailsAsJpegOnlyWhileSwitchedOn) {
    const std::string url = server.Url("picture.jpg");
    Outcome full;
    // Asks for a thumbnail while the switch is off, so the whole picture of 64 by 32 comes back in
    // spite of the target of 10 by 10.
    loader.LoadImage(url, 10, 10, Into(full), {}, true);
    ASSERT_TRUE(Until(full));
    EXPECT_EQ(full.size, (PixelSize{64, 32}));

    ImageLoader::ENABLE_THUMBNAIL = true;
    Outcome thumbnail;
    loader.LoadImage(url, 0, 0, Into(thumbnail), {}, true);
    ASSERT_TRUE(Until(thumbnail));
    ImageLoader::ENABLE_THUMBNAIL = false;
    // Targets of 0 count as 1, and the height fits first: 64 by 32 divided by 17.
    EXPECT_EQ(thumbnail.size, (PixelSize{3, 1}));
    // The key carries the targets as they were asked for, 0 and 0, and not the 1 that the size is
    // worked out with.
    const auto stored = loader.discCache().Get(url + "_0_0");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->starts_with("\xFF\xD8"));
}

TEST_F(ImageLoaderTest, TheLatestDisplayIntoAWidgetWinsAndTheEarlierPictureIsDestroyed) {
    // The earlier picture is held back until the later one is shown, so that it is the last to arrive.
    server.Fail(Fault{.path = "slow0", .pauseAfter = 0});
    Plinth::SceneObject& object = Plinth::SceneObject::Create("picture");
    const Ref<Vellum::ToolkitTexture> widget = object.AddComponent<Vellum::ToolkitTexture>();
    Plinth::SceneObject& holder = Plinth::SceneObject::Create("holder");
    holder.SetActive(false);

    // The holder starts inactive and is switched on as soon as the load is asked for. It must be
    // off again once the widget has its picture.
    loader.DisplayImage(server.Url("slow0.png"), widget.Get(), {}, &holder, false);
    EXPECT_TRUE(holder.ActiveSelf());
    loader.DisplayImage(server.Url("a.png"), widget.Get(), {}, &holder, false);
    ASSERT_TRUE(FramesUntil([&] { return widget->MainTexture() != nullptr; }));
    // The picture in the widget is a.png, and the one load still running is the stalled slow0,
    // which has now been overtaken.
    EXPECT_EQ(loader.Running(), 1U);
    server.ClearFaults();
    ASSERT_TRUE(Idle());
    ASSERT_NE(widget->MainTexture(), nullptr);
    // The size tells the two apart: a late slow0 that wrongly replaced the picture would make it 4
    // by 4.
    EXPECT_EQ(widget->MainTexture()->Size(), (PixelSize{40, 20}));
    EXPECT_TRUE(widget->AutoRelease);
    EXPECT_FALSE(holder.ActiveSelf());

    // An empty address clears the widget and ends its picture, but a shared asset is only let go of.
    const Quill::Handle<Plinth::Texture> shown(widget->MainTexture());
    loader.DisplayImage("", widget.Get(), {}, nullptr, false);
    EXPECT_EQ(widget->MainTexture(), nullptr);
    EXPECT_FALSE(shown);
    // The test keeps its own reference, so the texture can still be asked afterwards whether it
    // was destroyed.
    const auto asset = New<Plinth::PictureTexture>(Picture(2, 2));
    asset->SetName("shared");
    widget->SetMainTexture(asset.Get());
    loader.DisplayImage("", widget.Get(), {}, nullptr, false);
    EXPECT_EQ(widget->MainTexture(), nullptr);
    EXPECT_FALSE(asset->IsBeingDestroyed());
}

TEST_F(ImageLoaderTest, DisplayWithAspectFitsTheWidgetToThePicture) {
    Plinth::SceneObject& object = Plinth::SceneObject::Create("picture");
    const Ref<Vellum::ToolkitTexture> widget = object.AddComponent<Vellum::ToolkitTexture>();
    widget->SetDimensions(30, 30);
    loader.DisplayImageWithAspect(server.Url("a.png"), widget.Get(), {}, nullptr, false);
    // Waits for the loader to be idle, since the size is checked here and the widget has one from
    // the start.
    ASSERT_TRUE(Idle());
    // The picture is 40 by 20 and the widget 30 wide, so it is scaled by 30 / 40 and the height
    // becomes 15.
    EXPECT_EQ(widget->Width(), 30);
    EXPECT_EQ(widget->Height(), 15);
}

TEST(ImageLoader, FitsAspectLikeThePictureWithinTheWidget) {
    struct Case {
        PixelSize widget, picture, expected;
    };
    // The first case shows that a picture smaller than its widget is not enlarged. In the next two
    // the tighter side sets the scale: 200 by 100 within 100 by 100 is halved to 100 by 50.
    const Case cases[] = {
        {{400, 400}, {200, 100}, {200, 100}},
        {{100, 100}, {200, 100}, {100, 50}},
        {{100, 100}, {100, 200}, {50, 100}},
        // Halves go to the even side.
        {{5, 100}, {10, 3}, {5, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageLoader::FitAspect(c.widget, c.picture), c.expected);
}

} // namespace
} // namespace Quill::Web::ImageCache
