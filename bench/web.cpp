#include "devserver/file_server.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/running_routine.h"
#include "engine/scene_object.h"
#include "measure.h"
#include "support/temp_dir.h"
#include "web/http_helper.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdio>
#include <thread>

namespace Quill::Bench {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t DOWNLOAD_SIZE = 200 << 20;

// The development server makes the body on the way, so that neither side reads it from a disc.
struct Site {
    DevServer::FileServer server{"", {.webServices = std::make_shared<DevServer::WebServices>()}};
    Testing::TempDir dir;
    const std::string url = server.Url(fmt::format("blob/{}", DOWNLOAD_SIZE));
    const std::string target = (dir / "download.bin").native();
};

Site& TheSite() {
    static Site& site = *new Site;
    return site;
}

void Check(bool downloaded, benchmark::State& state) {
    if (!downloaded || static_cast<std::int64_t>(fs::file_size(TheSite().target)) != DOWNLOAD_SIZE)
        state.SkipWithError("the download failed");
}

// Into a file, with progress, through the frames as the game does it.
void DownloadFile(benchmark::State& state) {
    const Site& site = TheSite();
    const Ref<Plinth::Behaviour> host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    std::int64_t progress = 0;
    for (auto _ : state) {
        bool downloaded = false;
        const Ref<Plinth::RunningRoutine> running = host->StartRoutine(Web::HTTPHelper::DownloadFile(
            site.url, site.target, [&](bool success, std::string) { downloaded = success; },
            [&](std::int64_t received, std::int64_t) { progress = received; }));
        while (!running->IsDone()) {
            Plinth::Application::Step(1.0 / 60);
            std::this_thread::yield();
        }
        Check(downloaded, state);
    }
    benchmark::DoNotOptimize(progress);
}

std::size_t WriteToFile(char* data, std::size_t, std::size_t count, void* file) {
    return std::fwrite(data, 1, count, static_cast<std::FILE*>(file));
}

// The same body through the library's easy interface, with as large a receive buffer as ours, written by the C
// library's buffered writes to a file beside the target, which then takes the target's place as ours does: neither
// side truncates the previous download inside the loop.
void DownloadByEasyInterface(benchmark::State& state) {
    const Site& site = TheSite();
    const std::string partial = site.target + ".partial";
    CURL* easy = curl_easy_init();
    for (auto _ : state) {
        std::FILE* file = std::fopen(partial.c_str(), "wb");
        curl_easy_setopt(easy, CURLOPT_URL, site.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L << 10);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteToFile);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
        bool downloaded = curl_easy_perform(easy) == CURLE_OK;
        downloaded &= std::fclose(file) == 0;
        downloaded &= std::rename(partial.c_str(), site.target.c_str()) == 0;
        Check(downloaded, state);
    }
    curl_easy_cleanup(easy);
}

const Measure g_Download("http.download", "200 MB", DownloadFile, DownloadByEasyInterface);

} // namespace
} // namespace Quill::Bench
