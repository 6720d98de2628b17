#pragma once

#include "engine/behaviour.h"

namespace Vellum {
class ToolkitTexture;
}

namespace Quill::Media {

// Fetches a video into the cache each time it is enabled. A download that fails, or that is not done within
// `DOWNLOAD_LIMIT` seconds, broadcasts `LoadingEnd`, so that a waiting overlay that the caller showed goes away.
class CVideoPlayer : public Plinth::Behaviour {
public:
    static constexpr float DOWNLOAD_LIMIT = 8;

    // Where the newest video is kept.
    static std::string DownloadPath();

    // The download keeps to `DOWNLOAD_LIMIT` and does not read this.
    float timeout = 8;
    std::string url;
    // The editor links these; compiled code does not use them.
    Handle<Plinth::SceneObject> m_skipButton;
    Handle<Vellum::ToolkitTexture> player;

private:
    void OnEnable() override;
    Routine DownloadVideo(std::string address);
};

} // namespace Quill::Media
