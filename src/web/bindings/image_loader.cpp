/*
 * Exposes the image loader and its disc and memory caches to scripts. Each abstract cache is
 * registered before the LRU class that names it as base, and that order should be kept. The LRU
 * chains add only what is their own, since the shared members are bound on the base.
 */
#include "web/image_loader.h"

#include "script/bind.h"
#include "toolkit/texture.h"
#include "web/bindings/bindings.h"
#include "web/disc_cache.h"
#include "web/memory_cache.h"

namespace Quill::Web {

using namespace Script;
using namespace Web::ImageCache;

void BindImageLoader() {
    // There is no constructor or factory here, so scripts create a disc cache through the LRU
    // class below. The lambda returns cachePath by value and there is no setter, so scripts can't
    // change the cache's path with it.
    Class<AbstractDiscCache>("PlinthImageLoader.Cache.AbstractDiscCache")
        .Method("Set", &AbstractDiscCache::Set)
        .Method("Get", &AbstractDiscCache::Get)
        .Method("Access", &AbstractDiscCache::Access)
        .Method("GetPath", &AbstractDiscCache::GetPath)
        .Method("IsExist", &AbstractDiscCache::IsExist)
        .Method("Delete", &AbstractDiscCache::Delete)
        .Property("cachePath", [](AbstractDiscCache& self) { return self.cachePath; });
    // The factory builds the cache with New, so scripts receive the same kind of counted object
    // that C++ code holds.
    Class<LRUDiscCache, AbstractDiscCache>("PlinthImageLoader.Cache.LRUDiscCache")
        .Factory([](std::string cachePath, std::int64_t size) { return New<LRUDiscCache>(std::move(cachePath), size); })
        .Property("avaliableBytes", &LRUDiscCache::AvailableBytes);
    // As with the disc cache, capacity is a copy to read, and creation is left to the LRU class.
    Class<AbstractMemoryCache>("PlinthImageLoader.Cache.AbstractMemoryCache")
        .Constant("DEFAULT_CAPACITY", AbstractMemoryCache::DEFAULT_CAPACITY)
        .Method("Get", &AbstractMemoryCache::Get)
        .Method("Set", &AbstractMemoryCache::Set)
        .Property("capacity", [](AbstractMemoryCache& self) { return self.capacity; });
    // Capacity is given once, at creation. The names size and Count keep their different cases
    // because scripts look them up as written.
    Class<LRUMemoryCache, AbstractMemoryCache>("PlinthImageLoader.Cache.LRUMemoryCache")
        .Factory([](std::int64_t capacity) { return New<LRUMemoryCache>(capacity); })
        .Property("size", &LRUMemoryCache::Size)
        .Property("Count", &LRUMemoryCache::Count);
    // Cancel is bound as a field like the data around it, not as a method. No constructor is
    // offered, so these bindings give scripts no way to build a task themselves.
    Class<ImageLoader::FutureTask>("PlinthImageLoader.Cache.ImageLoader.FutureTask")
        .Field("url", &ImageLoader::FutureTask::url)
        .Field("callback", &ImageLoader::FutureTask::callback)
        .Field("discCache", &ImageLoader::FutureTask::discCache)
        .Field("tag", &ImageLoader::FutureTask::tag)
        .Field("width", &ImageLoader::FutureTask::width)
        .Field("height", &ImageLoader::FutureTask::height)
        .Field("isThumbnail", &ImageLoader::FutureTask::isThumbnail)
        .Field("thumbnailWidth", &ImageLoader::FutureTask::thumbnailWidth)
        .Field("thumbnailHeight", &ImageLoader::FutureTask::thumbnailHeight)
        .Field("Cancel", &ImageLoader::FutureTask::Cancel);
    // discCache is the one property here with a setter, and assigning it goes through SetDiscCache
    // instead of writing the member directly. MAX_LOAD_SIZE is a fixed value, while
    // ENABLE_THUMBNAIL is bound by address and can be switched while the game runs.
    Class<ImageLoader>("PlinthImageLoader.Cache.ImageLoader")
        .Static("GetInstance", &ImageLoader::GetInstance)
        .Constant("MAX_LOAD_SIZE", ImageLoader::MAX_LOAD_SIZE)
        .StaticField("ENABLE_THUMBNAIL", &ImageLoader::ENABLE_THUMBNAIL)
        .Method("DisplayImage", &ImageLoader::DisplayImage)
        .Method("DisplayImageWithAspect", &ImageLoader::DisplayImageWithAspect)
        .Method("LoadImage", &ImageLoader::LoadImage)
        .Method("Dispose", &ImageLoader::Dispose)
        .Property("discCache", &ImageLoader::discCache, &ImageLoader::SetDiscCache)
        .Property("Waiting", &ImageLoader::Waiting)
        .Property("Running", &ImageLoader::Running);
}

} // namespace Quill::Web
