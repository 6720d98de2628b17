#pragma once

#include "base/routine.h"
#include "core/waitable.h"

namespace Quill::Resources {

// A way of getting assets and scenes. Its routines are engine routines, which leave readiness to their caller.
class IResourceLoader : public Object {
public:
    // The progress from which on a scene counts as loaded.
    static constexpr float SCENE_LOADED = 0.6F;

    // Sets the `Resource` of `ret` if it finds an asset of that kind.
    virtual Routine LoadResource(const Script::ClassInfo* kind, std::string path,
                                 Ref<Core::WaitForResourceLoad> ret) = 0;
    virtual Routine LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) = 0;
    virtual Ref<Object> SyncLoadResource(const std::string& path) = 0;
    // The file of a plain sync-load asset; empty if this loader has none.
    virtual std::string GetSyncLoadPath(const std::string& path) = 0;
};

// Finds each asset in the bundle that is named after it, and keeps that bundle open only while it reads.
class CBundleResourceLoader final : public IResourceLoader {
public:
    static constexpr std::string_view BUNDLE_FILE_EXT = ".assetbundle";
    static inline bool s_AsyncLoadResource = true;

    static CBundleResourceLoader& Inst();

    Routine LoadResource(const Script::ClassInfo* kind, std::string path, Ref<Core::WaitForResourceLoad> ret) override;
    Routine LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) override;
    Ref<Object> SyncLoadResource(const std::string& path) override;
    std::string GetSyncLoadPath(const std::string& path) override;

private:
    CBundleResourceLoader();
};

// For a game without bundles: it loads the built-in scenes, and no assets.
class CLocalFileResourceLoader final : public IResourceLoader {
public:
    static CLocalFileResourceLoader& Inst();

    Routine LoadResource(const Script::ClassInfo* kind, std::string path, Ref<Core::WaitForResourceLoad> ret) override;
    Routine LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) override;
    Ref<Object> SyncLoadResource(const std::string& path) override;
    std::string GetSyncLoadPath(const std::string& path) override;

private:
    CLocalFileResourceLoader();
};

// `path` in lower case and below `root`, which it may start with already.
std::string AssetPathOf(std::string_view path, std::string_view root = "assets/res/");

} // namespace Quill::Resources
