/*
 * Downloads a video to one fixed cache file and gives up when it takes too long. DownloadVideo
 * starts the transfer as a second routine and looks at their shared result once a frame. Success
 * ends quietly, while failure and timeout both lead to the broadcast.
 */
#include "media/video_player.h"

#include "core/event_manager.h"
#include "engine/clock.h"
#include "engine/paths.h"
#include "engine/running_routine.h"
#include "web/http_helper.h"

#include <filesystem>
#include <memory>

namespace Quill::Media {

std::string CVideoPlayer::DownloadPath() {
    return Plinth::Paths::TemporaryCache() + "/video/CVideoPlayer.video";
}

void CVideoPlayer::OnEnable() {
    StartRoutine(DownloadVideo(url));
}

Routine CVideoPlayer::DownloadVideo(std::string address) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(DownloadPath()).parent_path(), ignored);
    // Unknown until the download reports.
    const auto success = std::make_shared<std::optional<bool>>();
    // The callback shares ownership of the result, so a report that comes after this routine has
    // ended still has a place to write.
    const Ref<Plinth::RunningRoutine> download = StartRoutine(Web::HTTPHelper::DownloadFile(
        std::move(address), DownloadPath(), [success](bool ok, const std::string&) { *success = ok; }, {}));
    float timer = 0;
    while (!success->has_value()) {
        if (timer > DOWNLOAD_LIMIT) {
            // Stopping the routine lets go of its request.
            if (download)
                download->Stop();
            break;
        }
        timer += Plinth::Clock::DeltaTime();
        co_yield nullptr;
    }
    // After a timeout the result is still empty, which counts as a failure here.
    if (success->value_or(false))
        co_return;
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
}

} // namespace Quill::Media
