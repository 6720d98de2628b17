/*
 * Declares to scripts the resource manager, its cache, the loaders that feed it and the base class
 * of the component references. Classes with an Inst property are shared objects that scripts
 * fetch, while the cache can be constructed. The base class is bound here because
 * BindComponentRefs, which runs later, derives its classes from it.
 */
#include "resources/resource_mgr.h"

#include "resources/bindings/bindings.h"
#include "resources/bindings/script_loaders.h"
#include "resources/component_ref.h"
#include "script/bind.h"

namespace Quill::Resources {

using namespace Script;

void BindResourceMgr() {
    using Mgr = CResourceMgr;

    // Load and SyncLoad go through lambdas that take the asset kind as a ClassInfo at run time and
    // spell out the argument types. The path of Load is optional, so a script may pass none;
    // SyncLoad demands a string. GetCoroutineInst hands out the behaviour on which
    // CBundleMgr::Load also starts its routines.
    Class<Mgr>("Quill.Engine.CResourceMgr")
        .StaticProperty("Inst", &Mgr::Inst)
        .StaticField("DEFAULT_MAX_POOL_SIZE", &Mgr::DEFAULT_MAX_POOL_SIZE)
        .StaticField("s_EnableShrinkPool", &Mgr::s_EnableShrinkPool)
        .StaticField("LOW_MEMORY_MIN_RESCACHE", &Mgr::LOW_MEMORY_MIN_RESCACHE)
        .StaticField("LOW_MEMORY_RESCACHE", &Mgr::LOW_MEMORY_RESCACHE)
        .StaticField("EXPAND_THRESHOLD", &Mgr::EXPAND_THRESHOLD)
        .StaticField("SHRINK_THRESHOLD", &Mgr::SHRINK_THRESHOLD)
        .StaticField("SHRINK_TIME", &Mgr::SHRINK_TIME)
        .Static("LoadStagel", &Mgr::LoadStagel)
        .Static("ModifyMaxPoolSize", &Mgr::ModifyMaxPoolSize)
        .Property("UseBundle", &Mgr::UseBundle)
        .Property("IsUnloading", &Mgr::IsUnloading)
        .Method("StartUp", &Mgr::StartUp)
        .Method("RegisterLoader", &Mgr::RegisterLoader)
        .Method("GetCoroutineInst", &Mgr::GetCoroutineInst)
        .Method("Load", [](Mgr& self, const ClassInfo& kind, std::optional<std::string_view> path, bool needCache,
                           bool important) { return self.Load(kind, path, needCache, important); })
        .Method("Release", &Mgr::Release)
        .Method("LoadScene", &Mgr::LoadScene)
        .Method("SyncLoad",
                [](Mgr& self, const ClassInfo& kind, const std::string& path) { return self.SyncLoad(kind, path); })
        .Method("GetSyncLoadPath", &Mgr::GetSyncLoadPath)
        .Method("Instantiate", &Mgr::Instantiate)
        .Method("Destroy", &Mgr::Destroy)
        .Method("ClearCache", &Mgr::ClearCache)
        .Method("UnloadUnusedResource", &Mgr::UnloadUnusedResource)
        .Method("Debug", &Mgr::Debug);

    // The constructor takes one int, so scripts can make caches of their own. s_UseImportantCache
    // is static nevertheless, and one change to it applies to all of them.
    Class<CResourceCache>("Quill.Engine.CResourceCache")
        .Constructor<int>()
        .StaticField("s_UseImportantCache", &CResourceCache::s_UseImportantCache)
        .Property("ResourceCacheCount", &CResourceCache::ResourceCacheCount)
        .Method("Add", &CResourceCache::Add)
        .Method("AddResource", &CResourceCache::AddResource)
        .Method("Fetch", &CResourceCache::Fetch)
        .Method("FetchResource", &CResourceCache::FetchResource)
        .Method("Release", &CResourceCache::Release)
        .Method("TryFree", &CResourceCache::TryFree)
        .Method("TryFreeWeakCache", &CResourceCache::TryFreeWeakCache)
        .Method("Clear", &CResourceCache::Clear)
        .Method("Debug", &CResourceCache::Debug);

    // A script table may implement this interface through ScriptResourceLoader, which looks up the
    // same four method names in the table.
    Class<IResourceLoader>("Quill.Engine.IResourceLoader")
        .ImplementedByTables<ScriptResourceLoader>()
        .Method("LoadResource", &IResourceLoader::LoadResource)
        .Method("LoadScene", &IResourceLoader::LoadScene)
        .Method("SyncLoadResource", &IResourceLoader::SyncLoadResource)
        .Method("GetSyncLoadPath", &IResourceLoader::GetSyncLoadPath);
    // Both loaders below inherit the four loading methods and add little but their Inst.
    Class<CBundleResourceLoader, IResourceLoader>("Quill.Engine.CBundleResourceLoader")
        .StaticProperty("Inst", &CBundleResourceLoader::Inst)
        .Constant("BUNDLE_FILE_EXT", CBundleResourceLoader::BUNDLE_FILE_EXT)
        .StaticField("s_AsyncLoadResource", &CBundleResourceLoader::s_AsyncLoadResource);
    Class<CLocalFileResourceLoader, IResourceLoader>("Quill.Engine.CLocalFileResourceLoader")
        .StaticProperty("Inst", &CLocalFileResourceLoader::Inst);

    // RebuildRef is pure virtual, so a call through this binding runs the version of the actual
    // component.
    Class<CComponentRef, Plinth::Behaviour>("Quill.Engine.CComponentRef")
        .Method("RebuildRef", &CComponentRef::RebuildRef);
}

} // namespace Quill::Resources
