#include "web/image_loader.h"

#include "base/numbers.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "engine/decoder.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"
#include "web/http_helper.h"
#include "web/image_codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Quill::Web::ImageCache {
namespace {

using Plinth::PixelSize;
using Plinth::Texture;
using Quill::Bytes;
using Quill::New;
using Quill::Ref;
using Quill::Core::CCoroutineMgr;
using Quill::Core::WaitForNextUpdate;
using Quill::Script::Value;

void Debug(std::string_view line) {
    Plinth::Log::Info(line);
}

Ref<WaitForNextUpdate> NextFrame() {
    return New<WaitForNextUpdate>();
}

// Tags compare as scripts see them, without running script code: the same text or number, or the very same
// table, function or object, so that two windows of one class never cancel each other's loads.
bool SameTag(const Value& a, const Value& b) {
    return !a.IsNil() && a.RawEquals(b);
}

// Textures read from a bundle carry the name of their file and may be shown elsewhere; the loader's have none.
bool IsSharedAsset(const Texture& texture) {
    return !texture.Name().empty();
}

// Only a texture of the widget's own is let go of, never the one its material brings.
void ClearTexture(Vellum::ToolkitTexture& widget) {
    const Ref<Texture> old = widget.MainTexture();
    if (!old)
        return;
    widget.SetMainTexture(nullptr);
    if (widget.MainTexture() != old.Get() && !IsSharedAsset(*old))
        old->DestroyImmediate();
}

Ref<Texture> AsTexture(Plinth::Picture picture) {
    auto texture = New<Plinth::PictureTexture>(std::move(picture));
    texture->SetFilter(Plinth::TextureFilter::Bilinear);
    return texture;
}

} // namespace

std::string ImageLoader::FutureTask::ThumbnailKey() const {
    return fmt::format("{}_{}_{}", url, thumbnailWidth, thumbnailHeight);
}

ImageLoader::ImageLoader() : m_CachePath(Plinth::Paths::PersistentData() + "/Cache/.image/") {}

ImageLoader& ImageLoader::GetInstance() {
    static const Ref<ImageLoader> instance = Ref<ImageLoader>::Adopt(new ImageLoader());
    return *instance;
}

AbstractDiscCache& ImageLoader::discCache() {
    if (!m_DiscCache) {
        std::error_code error;
        std::filesystem::create_directories(m_CachePath, error);
        m_DiscCache = New<LRUDiscCache>(m_CachePath, DISC_BUDGET);
    }
    return *m_DiscCache;
}

void ImageLoader::SetDiscCache(AbstractDiscCache* cache) {
    m_DiscCache = cache;
}

PixelSize ImageLoader::FitAspect(PixelSize widget, PixelSize picture) {
    const double w = picture.width;
    const double h = picture.height;
    const double W = widget.width;
    const double H = widget.height;
    Debug(fmt::format("{} {} {} {} ", w, h, w / h, W / H));
    double width = w;
    double height = h;
    if (w > W || h > H) {
        const double aspect = w / h;
        if (aspect > W / H) {
            width = W;
            height = W / aspect;
        } else if (aspect > 0) {
            width = aspect * H;
            height = H;
        }
    }
    return {Quill::RoundHalfToEven<int>(width), Quill::RoundHalfToEven<int>(height)};
}

void ImageLoader::DisplayImage(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture, const Value& tag,
                               Plinth::SceneObject* placeHoder, bool isThumbnail) {
    HOTFIX(ImageLoader, DisplayImage, url, texture, tag, placeHoder, isThumbnail);
    Display(url, texture, tag, placeHoder, isThumbnail, false);
}

void ImageLoader::DisplayImageWithAspect(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture,
                                         const Value& tag, Plinth::SceneObject* placeHoder, bool isThumbnail) {
    HOTFIX(ImageLoader, DisplayImageWithAspect, url, texture, tag, placeHoder, isThumbnail);
    Display(url, texture, tag, placeHoder, isThumbnail, true);
}

void ImageLoader::Display(const std::optional<std::string>& url, Vellum::ToolkitTexture* texture, const Value& tag,
                          Plinth::SceneObject* placeHoder, bool isThumbnail, bool withAspect) {
    if (!texture)
        throw std::invalid_argument("an image needs a texture widget to be shown in");
    if (placeHoder)
        placeHoder->SetActive(true);
    texture->TargetName = url;
    if (!url || url->empty()) {
        ClearTexture(*texture);
        return;
    }
    const Quill::Handle<Vellum::ToolkitTexture> widget(texture);
    const Quill::Handle<Plinth::SceneObject> holder(placeHoder);
    const auto shown = [widget, holder, withAspect](bool success, const std::string& loaded, Texture* picture) {
        const Ref<Texture> arrived(picture);
        Vellum::ToolkitTexture* target = widget.Get();
        if (!target || target->TargetName != loaded) {
            if (arrived)
                arrived->DestroyImmediate();
            return;
        }
        const bool shows = success && arrived;
        if (Plinth::SceneObject* place = holder.Get())
            place->SetActive(!shows);
        ClearTexture(*target);
        if (!shows)
            return;
        if (withAspect) {
            const PixelSize size = FitAspect({target->Width(), target->Height()}, arrived->Size());
            target->SetDimensions(size.width, size.height);
        }
        target->AutoRelease = true;
        target->SetMainTexture(arrived.Get());
    };
    LoadImage(*url, texture->Width(), texture->Height(), shown, tag, isThumbnail);
}

void ImageLoader::LoadImage(const std::string& url, std::int32_t width, std::int32_t height, Completion callback,
                            const Value& tag, bool isThumbnail) {
    HOTFIX(ImageLoader, LoadImage, url, width, height, callback, tag, isThumbnail);
    auto task = New<FutureTask>();
    task->url = url;
    task->callback = std::move(callback);
    task->tag = tag;
    task->discCache = &discCache();
    task->width = width;
    task->height = height;
    task->isThumbnail = isThumbnail && ENABLE_THUMBNAIL;
    task->thumbnailWidth = width;
    task->thumbnailHeight = height;
    m_WaitQueue.push_back(std::move(task));
    TryLoadImage();
}

void ImageLoader::Dispose(const Value& tag) {
    HOTFIX(ImageLoader, Dispose, tag);
    if (tag.IsNil()) {
        for (const Ref<FutureTask>& task : m_TaskQueue)
            task->Cancel = true;
        m_WaitQueue.clear();
        m_TaskQueue.clear();
        return;
    }
    // The passes walk copies and remove by identity, so that whatever a cancelled task sets off cannot leave the
    // queues half rewritten.
    const auto removeFrom = [](auto& queue, const FutureTask* task) {
        if (const auto found = std::ranges::find(queue, task, &Ref<FutureTask>::Get); found != queue.end())
            queue.erase(found);
    };
    for (const Ref<FutureTask>& task : std::vector(m_WaitQueue.begin(), m_WaitQueue.end()))
        if (SameTag(task->tag, tag))
            removeFrom(m_WaitQueue, task.Get());
    for (const Ref<FutureTask>& task : std::vector(m_TaskQueue))
        if (SameTag(task->tag, tag)) {
            task->Cancel = true;
            removeFrom(m_TaskQueue, task.Get());
        }
    // The slots that the tag held would otherwise stay empty until someone asks for another picture.
    TryLoadImage();
}

void ImageLoader::TryLoadImage() {
    // A task may finish inside its own start and ask for the next one; the outermost call starts it, so a long queue
    // of tasks that end at once is a loop, never a chain of nested calls.
    if (m_Starting)
        return;
    m_Starting = true;
    try {
        while (!m_WaitQueue.empty() && m_TaskQueue.size() < MAX_LOAD_SIZE) {
            Ref<FutureTask> task = std::move(m_WaitQueue.front());
            m_WaitQueue.pop_front();
            m_TaskQueue.push_back(task);
            DoTask(std::move(task));
        }
    } catch (...) {
        m_Starting = false;
        throw;
    }
    m_Starting = false;
}

void ImageLoader::DoTask(Ref<FutureTask> task) {
    CCoroutineMgr::Inst().StartCoroutine(LoadImageTask(std::move(task)));
}

void ImageLoader::Finish(FutureTask& task) {
    if (const auto found = std::ranges::find(m_TaskQueue, &task, &Ref<FutureTask>::Get); found != m_TaskQueue.end())
        m_TaskQueue.erase(found);
    TryLoadImage();
}

namespace {

// A completion that raises must not keep the task's slot.
void Complete(const ImageLoader::FutureTask& task, bool success, Texture* texture) {
    const Ref<Texture> owned(texture);
    if (!task.callback) {
        if (owned)
            owned->DestroyImmediate();
        return;
    }
    try {
        task.callback(success, task.url, owned.Get());
    } catch (const std::exception& error) {
        Quill::Core::CLogMgr::LogError(
            fmt::format("the completion of the image {} failed: {}", task.url, error.what()));
    }
}

// The picture of the bytes, decoded on the decoder's thread, or none when the decoder refuses them. The work gets
// copies of what it reads: the task's counts belong to the main thread.
// What the decoder's thread makes of a picture's bytes: the picture, and for a thumbnail also the bytes it is kept in.
struct Decoded {
    std::optional<Plinth::Picture> picture;
    Bytes thumbnail;
    // Why the thumbnail could not be made into bytes, if it could not.
    std::string thumbnailFailure;
};

std::future<Decoded> DecodeFor(const ImageLoader::FutureTask& task, std::optional<Bytes> bytes, bool thumbnail) {
    return Plinth::Decoder::Run(
        [bytes = std::move(bytes), thumbnail, width = task.thumbnailWidth, height = task.thumbnailHeight] {
            Decoded decoded;
            try {
                if (!bytes)
                    return decoded;
                decoded.picture = thumbnail ? Web::ImageCodec::DecodeThumbnail(*bytes, width, height)
                                            : Web::ImageCodec::Decode(*bytes);
            } catch (const std::exception&) {
                return decoded;
            }
            if (thumbnail) {
                try {
                    decoded.thumbnail = Web::ImageCodec::EncodeJpeg(*decoded.picture);
                } catch (const std::exception& error) {
                    decoded.thumbnailFailure = error.what();
                }
            }
            return decoded;
        });
}

bool IsReady(const std::future<Decoded>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void StoreThumbnail(const ImageLoader::FutureTask& task, const Decoded& decoded) try {
    if (!decoded.thumbnailFailure.empty())
        throw std::runtime_error(decoded.thumbnailFailure);
    task.discCache->Set(task.ThumbnailKey(), decoded.thumbnail);
} catch (const std::exception& error) {
    Quill::Core::CLogMgr::LogWarning(fmt::format("the thumbnail of {} is not kept: {}", task.url, error.what()));
}

// The bytes the cache holds, or none when it cannot read them; a replaced cache may raise.
std::optional<Bytes> ReadCached(const ImageLoader::FutureTask& task, AbstractDiscCache& cache,
                                const std::string& key) try {
    return cache.Get(key);
} catch (const std::exception& error) {
    Quill::Core::CLogMgr::LogWarning(fmt::format("the cached image {} cannot be read: {}", task.url, error.what()));
    return std::nullopt;
}

void StoreDownload(const ImageLoader::FutureTask& task, const Bytes& data) try {
    task.discCache->Set(task.url, data);
} catch (const std::exception& error) {
    Quill::Core::CLogMgr::LogWarning(fmt::format("the image {} is not kept: {}", task.url, error.what()));
}

} // namespace

Quill::Routine ImageLoader::LoadImageTask(Ref<FutureTask> task) {
    if (task->Cancel)
        co_return;
    if (task->url.empty()) {
        Complete(*task, false, nullptr);
        Finish(*task);
        co_return;
    }
    AbstractDiscCache& cache = *task->discCache;
    // g++ 12 destroys a local of an inner block twice when the routine ends inside that block after a yield, so
    // what the download keeps lives in a function of its own.
    if (!cache.IsExist(task->url)) {
        co_yield Download(task);
        co_return;
    }
    co_yield NextFrame();

    const bool makeThumbnail = task->isThumbnail && !cache.IsExist(task->ThumbnailKey());
    const std::string key = task->isThumbnail ? task->ThumbnailKey() : task->url;
    Debug((makeThumbnail ? "getting local image thumbnail:" : "getting local image:") + cache.GetPath(key));
    std::future<Decoded> decoding =
        DecodeFor(*task, ReadCached(*task, cache, makeThumbnail ? task->url : key), makeThumbnail);
    while (!IsReady(decoding))
        co_yield NextFrame();
    const Decoded decoded = decoding.get();
    const std::optional<Plinth::Picture>& picture = decoded.picture;
    if (task->Cancel)
        co_return;
    if (!picture) {
        cache.Delete(makeThumbnail ? task->url : key);
        Debug("load image error:" + cache.GetPath(key));
        co_yield NextFrame();
        Complete(*task, false, nullptr);
    } else {
        if (makeThumbnail)
            StoreThumbnail(*task, decoded);
        const Ref<Texture> texture = AsTexture(*picture);
        co_yield NextFrame();
        Complete(*task, true, texture.Get());
    }
    Finish(*task);
}

Quill::Routine ImageLoader::Download(const Ref<FutureTask>& task) {
    DownloadDone done = [self = Ref<ImageLoader>(this), task](bool success, const Bytes& data) {
        self->OnDownloaded(*task, success, data);
    };
    if (s_Download) {
        s_Download(task->url, std::move(done));
        return {};
    }
    return Quill::Web::HTTPHelper::DownloadFileData(task->url, [done](bool success, const std::optional<Bytes>& data) {
        done(success && data, data.value_or(Bytes()));
    });
}

void ImageLoader::OnDownloaded(FutureTask& task, bool success, const Bytes& data) {
    if (task.Cancel)
        return;
    if (!success) {
        const Ref<FutureTask> keep(&task);
        Debug("load image error:" + task.url);
        Complete(task, false, nullptr);
        Finish(task);
        return;
    }
    CCoroutineMgr::Inst().StartCoroutine(ShowDownloaded(&task, data));
}

Quill::Routine ImageLoader::ShowDownloaded(Ref<FutureTask> task, Bytes data) {
    Debug("getting network image:" + task->url);
    std::future<Decoded> decoding = DecodeFor(*task, data, task->isThumbnail);
    while (!IsReady(decoding))
        co_yield NextFrame();
    const Decoded decoded = decoding.get();
    const std::optional<Plinth::Picture>& picture = decoded.picture;
    if (task->Cancel)
        co_return;
    if (!picture) {
        Debug("load image error:" + task->url);
        Complete(*task, false, nullptr);
        Finish(*task);
        co_return;
    }
    StoreDownload(*task, data);
    if (task->isThumbnail)
        StoreThumbnail(*task, decoded);
    Complete(*task, true, AsTexture(*picture).Get());
    Finish(*task);
}

} // namespace Quill::Web::ImageCache
