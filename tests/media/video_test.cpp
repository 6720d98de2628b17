#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/event_manager.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "media/bindings/bindings.h"
#include "media/video_player.h"
#include "support/frames.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace Quill::Media {
namespace {

using Testing::StepFrames;

// A socket listening on a free port of the loopback address.
int Listen(int& port) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 4) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback port");
    port = ntohs(address.sin_port);
    return listening;
}

class Videos : public testing::Test {
protected:
    Videos() {
        Plinth::Paths::SetHome(home.Path());
        BindMedia();
        m_LoadingEnd = Core::EventManager::AddListener<>(Core::EnumEventType::LoadingEnd, [this] { ++loadingEnds; });
    }
    ~Videos() override {
        m_LoadingEnd();
        Plinth::Application::Shutdown();
    }

    CVideoPlayer& Player(const std::string& url) {
        Plinth::SceneObject& object = Plinth::SceneObject::Create("Video");
        object.SetActive(false);
        const Ref<CVideoPlayer> player = object.AddComponent<CVideoPlayer>();
        player->url = url;
        object.SetActive(true);
        return *player;
    }

    Testing::TempDir home;
    int loadingEnds = 0;

private:
    Action m_LoadingEnd;
};

TEST_F(Videos, AFetchedVideoLandsInTheCacheQuietly) {
    int port = 0;
    const int server = Listen(port);
    // Answers one request with three bytes.
    std::thread answer([server] {
        const int client = accept(server, nullptr, nullptr);
        char request[4096];
        [[maybe_unused]] const auto got = read(client, request, sizeof request);
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n\x01\x02\x03";
        [[maybe_unused]] const auto sent = write(client, reply.data(), reply.size());
        close(client);
    });
    Player("http://127.0.0.1:" + std::to_string(port) + "/clip.mp4");
    // Frames of no game time while the loopback answers, so that the player's limit cannot run out however slow the
    // run: the limit counts game time.
    const bool fetched = Testing::StepUntil([] { return std::filesystem::exists(CVideoPlayer::DownloadPath()); }, 0);
    answer.join();
    ASSERT_TRUE(fetched);
    StepFrames(100);
    EXPECT_EQ(ReadFile(CVideoPlayer::DownloadPath()), (Bytes{1, 2, 3}));
    EXPECT_EQ(loadingEnds, 0);
    close(server);
}

TEST_F(Videos, AServerThatNeverAnswersEndsTheLoadingOnceAfterEightSeconds) {
    // Nobody accepts on it: the connection is made, and no answer ever comes.
    int port = 0;
    const int silent = Listen(port);
    Player("http://127.0.0.1:" + std::to_string(port) + "/clip.mp4");

    StepFrames(60);
    EXPECT_EQ(loadingEnds, 0);
    StepFrames(20);
    EXPECT_EQ(loadingEnds, 1);
    StepFrames(20);
    EXPECT_EQ(loadingEnds, 1);
    close(silent);
}

// Giving up on the video gives up its transfer too: the connection is closed and the partial file goes.
TEST_F(Videos, ATimedOutVideoLeavesNoTransferRunning) {
    int port = 0;
    const int silent = Listen(port);
    Player("http://127.0.0.1:" + std::to_string(port) + "/clip.mp4");
    const auto partials = [] {
        std::size_t count = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(CVideoPlayer::DownloadPath()).parent_path()))
            count += entry.path().native().ends_with(PARTIAL_FILE_SUFFIX) ? 1 : 0;
        return count;
    };
    // Until the player has connected, in frames of no game time, so that its limit starts to run only from here.
    ASSERT_TRUE(Testing::StepUntil(
        [&] {
            pollfd waiting{.fd = silent, .events = POLLIN, .revents = 0};
            return poll(&waiting, 1, 0) == 1;
        },
        0));
    const int client = accept(silent, nullptr, nullptr);
    ASSERT_GE(client, 0);
    StepFrames(10);
    EXPECT_EQ(partials(), 1u);
    EXPECT_EQ(loadingEnds, 0);

    StepFrames(80);
    EXPECT_EQ(loadingEnds, 1);
    // The client's end closes: whatever of the request is left is read, then the end of the stream.
    const auto closed = [client] {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = recv(client, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
        }
        return got == 0;
    };
    EXPECT_TRUE(Testing::StepUntil(closed));
    EXPECT_TRUE(Testing::StepUntil([&] { return partials() == 0; }));
    close(client);
    close(silent);
}

TEST_F(Videos, AFailedFetchEndsTheLoadingAtOnce) {
    Player("file://" + (home.Path() / "missing.mp4").string());
    ASSERT_TRUE(Testing::StepUntil([this] { return loadingEnds > 0; }));
    StepFrames(80);
    EXPECT_EQ(loadingEnds, 1);
}

} // namespace
} // namespace Quill::Media
