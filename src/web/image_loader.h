#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"
#include "script/value.h"
#include "web/disc_cache.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitTexture;
} // namespace Vellum

namespace Quill::Web::ImageCache {

// Loads pictures from web addresses into texture widgets, or hands them to a completion, four at a time and the
// rest in the order asked. Pictures are decoded on the decoder's thread; the main thread only makes the textures.
// Downloaded bytes are kept in a disc cache, so a picture is fetched once; a thumbnail, when asked for and switched on,
// is kept beside it as JPEG. The completion runs on the main thread at most once a task, and a successful one hands
// over a texture that the receiver owns. Every task that starts frees its slot when it ends, whatever its completion
// does. Widgets and place-holders are only looked at, never kept alive.
class ImageLoader final : public Quill::Object {
public:
    using Completion = Quill::Callback<void(bool success, const std::string& url, Plinth::Texture* texture)>;
    using DownloadDone = Quill::Callback<void(bool success, const Quill::Bytes& data)>;
    // Fetches the bytes of an address and answers on the main thread, at most once.
    using Downloader = Quill::Callback<void(const std::string& url, DownloadDone done)>;

    static constexpr std::int64_t DISC_BUDGET = 104857600;

    class FutureTask final : public Quill::Object {
    public:
        std::string url;
        Completion callback;
        // Whom the task is for, so that a `Dispose` can cancel it; nil for nobody.
        Quill::Script::Value tag;
        Quill::Ref<AbstractDiscCache> discCache;
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool isThumbnail = false;
        std::int32_t thumbnailWidth = 0;
        std::int32_t thumbnailHeight = 0;
        bool Cancel = false;

        std::string ThumbnailKey() const;
    };

    static ImageLoader& GetInstance();

    void DisplayImage(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture,
                      const Quill::Script::Value& tag, Plinth::SceneObject* placeHoder, bool isThumbnail);
    // As `DisplayImage`, and gives the widget the picture's proportions within its present size.
    void DisplayImageWithAspect(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture,
                                const Quill::Script::Value& tag, Plinth::SceneObject* placeHoder, bool isThumbnail);
    void LoadImage(const std::string& url, std::int32_t width, std::int32_t height, Completion callback,
                   const Quill::Script::Value& tag, bool isThumbnail);
    // Cancels the tasks of that tag, whose slots go to the others' waiting tasks, or with nil every task.
    void Dispose(const Quill::Script::Value& tag);

    // Made on first use, under the persistent-data folder.
    AbstractDiscCache& discCache();
    void SetDiscCache(AbstractDiscCache* cache);

    std::size_t Waiting() const { return m_WaitQueue.size(); }
    std::size_t Running() const { return m_TaskQueue.size(); }

    static constexpr std::int32_t MAX_LOAD_SIZE = 4;
    static inline bool ENABLE_THUMBNAIL = false;
    // Unless set, the byte download of the web services.
    static inline Downloader s_Download;

    // The widget's new size for a picture of that size: its own when it fits, else scaled down to fit.
    static Plinth::PixelSize FitAspect(Plinth::PixelSize widget, Plinth::PixelSize picture);

private:
    ImageLoader();

    void Display(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture,
                 const Quill::Script::Value& tag, Plinth::SceneObject* placeHoder, bool isThumbnail, bool withAspect);
    void TryLoadImage();
    void DoTask(Quill::Ref<FutureTask> task);
    void Finish(FutureTask& task);
    Quill::Routine LoadImageTask(Quill::Ref<FutureTask> task);
    // Starts the download of a picture that the disc lacks; the routine that it answers, if any, ends with it.
    Quill::Routine Download(const Quill::Ref<FutureTask>& task);
    void OnDownloaded(FutureTask& task, bool success, const Quill::Bytes& data);
    // Decodes the downloaded bytes, keeps them when they are a picture, and hands the picture over.
    Quill::Routine ShowDownloaded(Quill::Ref<FutureTask> task, Quill::Bytes data);

    std::string m_CachePath;
    Quill::Ref<AbstractDiscCache> m_DiscCache;
    // Taken from the front one by one, so a long queue costs no shifting.
    std::deque<Quill::Ref<FutureTask>> m_WaitQueue;
    std::vector<Quill::Ref<FutureTask>> m_TaskQueue;
    bool m_Starting = false;
};

} // namespace Quill::Web::ImageCache
