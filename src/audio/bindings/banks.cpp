/*
 * Declares the bank and event classes of the sound layer to scripts, each under the name that
 * scripts use for it. The data classes come first: a bank reference, an event reference and the
 * cache that lists them. After them come the runtime manager that loads and counts banks, the stop
 * helpers, and the start-up manager. Both managers hold an event cache in a field named
 * m_CacheData, and scripts reach both through a static property instead of a constructor.
 */
#include "audio/banks/fmod_extension.h"
#include "audio/banks/fmod_mgr.h"
#include "audio/banks/runtime_manager.h"
#include "audio/bindings/bindings.h"
#include "script/bind.h"

namespace Quill::Audio {

using namespace Script;

void BindAudioBanks() {
    // LastModified and lastModified are two separate entries that differ only in the case of the
    // first letter, so neither can be renamed to match the other without a clash.
    Class<FMOD_BankRef>("FMOD_BankRef")
        .Constructor<>()
        .Property("NameWithoutExtension", &FMOD_BankRef::NameWithoutExtension)
        .Property("LastModified", &FMOD_BankRef::LastModified)
        .Stored("Name", &FMOD_BankRef::Name)
        .Stored("lastModified", &FMOD_BankRef::lastModified)
        .Stored("Exists", &FMOD_BankRef::Exists);
    // Guid and guid name the same identifier in two forms: the property goes through Guid and
    // SetGuid, the stored entry through GuidHex and SetGuidHex.
    Class<FMOD_EventRef>("FMOD_EventRef")
        .Constructor<>()
        .Property("Guid", &FMOD_EventRef::Guid, &FMOD_EventRef::SetGuid)
        .Stored("Path", &FMOD_EventRef::Path)
        .Stored("guid", &FMOD_EventRef::GuidHex, &FMOD_EventRef::SetGuidHex)
        .Stored("Banks", &FMOD_EventRef::Banks);
    Class<FMOD_EventCache, Plinth::Asset>("FMOD_EventCache")
        .Constructor<>()
        .Constant("CurrentCacheVersion", FMOD_EventCache::CurrentCacheVersion)
        .Property("StringsBankWriteTime", &FMOD_EventCache::StringsBankWriteTime)
        .Stored("EditorBanks", &FMOD_EventCache::EditorBanks)
        .Stored("EditorEvents", &FMOD_EventCache::EditorEvents)
        .Stored("MasterBankRef", &FMOD_EventCache::MasterBankRef)
        .Stored("StringsBankRef", &FMOD_EventCache::StringsBankRef)
        .Stored("stringsBankWriteTime", &FMOD_EventCache::stringsBankWriteTime)
        .Stored("cacheVersion", &FMOD_EventCache::cacheVersion);

    using Runtime = RuntimeManager;
    // A nested type, so its name carries the outer class and a dot. The loadedBanks field below
    // holds values of it, and loadedBankRegister takes one.
    Class<Runtime::LoadedBank>("RuntimeManager.LoadedBank")
        .Constructor<>()
        .Field("Bank", &Runtime::LoadedBank::Bank)
        .Field("RefCount", &Runtime::LoadedBank::RefCount);
    // No constructor is declared, as the C++ one is private and Instance makes the single object.
    // CreateInstance is bound twice under one name; Pick names the parameter type because the
    // address of an overloaded function is ambiguous without it. The two trim buffers are private
    // and stay unbound.
    Class<Runtime>("RuntimeManager")
        .StaticProperty("Instance", &Runtime::Instance)
        .StaticProperty("IsInitialized", &Runtime::IsInitialized)
        .StaticProperty("IsQuitting", &Runtime::IsQuitting)
        .Constant("EVENT_CAPACITY_SIZE", Runtime::EVENT_CAPACITY_SIZE)
        .StaticField("PREWARM_BANKS", &Runtime::PREWARM_BANKS)
        .Static("SetEventData", &Runtime::SetEventData)
        .Static("CreateInstance", Pick<std::string_view>(&Runtime::CreateInstance))
        .Static("CreateInstance", Pick<const SoundGuid&>(&Runtime::CreateInstance))
        .Static("LoadBank", &Runtime::LoadBank)
        .Static("UnloadBank", &Runtime::UnloadBank)
        .Static("UnloadAll", &Runtime::UnloadAll)
        .Static("HasBankLoaded", &Runtime::HasBankLoaded)
        .Static("WaitForAllLoads", &Runtime::WaitForAllLoads)
        .Static("StopOrResumeFmod", &Runtime::StopOrResumeFmod)
        .Static("GetBankFilePath", &Runtime::GetBankFilePath)
        .Static("GetBankPath", &Runtime::GetBankPath)
        .Field("loadedBanks", &Runtime::loadedBanks)
        .Field("event2Instance", &Runtime::event2Instance)
        .Field("m_CacheData", &Runtime::m_CacheData)
        .Method("TryLoadBankByEvent", &Runtime::TryLoadBankByEvent)
        .Method("TrimBank", &Runtime::TrimBank)
        .Method("loadEncryptBankSync", &Runtime::loadEncryptBankSync)
        .Method("loadedBankRegister", &Runtime::loadedBankRegister);

    Class<FMODExtension>("FMODExtension")
        .Static("StopAndRelease", &FMODExtension::StopAndRelease)
        .Static("IsFinished", &FMODExtension::IsFinished);

    using Audio::FMODMgr;
    // Bound with its full dotted name, unlike the other classes here, so scripts find it under
    // Quill.Engine although the C++ class lives in Quill::Audio.
    Class<FMODMgr>("Quill.Engine.FMODMgr")
        .StaticProperty("Inst", &FMODMgr::Inst)
        .Constant("CacheAssetName", FMODMgr::CacheAssetName)
        .StaticField("checkBanks", &FMODMgr::checkBanks)
        .Field("m_CacheData", &FMODMgr::m_CacheData)
        .Field("m_PrewarmBanks", &FMODMgr::m_PrewarmBanks)
        .Property("Events", &FMODMgr::Events)
        .Property("Banks", &FMODMgr::Banks)
        .Method("StartUp", &FMODMgr::StartUp)
        .Method("CheckBankPatch", &FMODMgr::CheckBankPatch)
        .Method("ReloadIfPatched", &FMODMgr::ReloadIfPatched)
        .Method("Reload", &FMODMgr::Reload)
        .Method("LoadBanks", &FMODMgr::LoadBanks)
        .Method("EventFromPath", &FMODMgr::EventFromPath)
        .Method("EventFromGUID", &FMODMgr::EventFromGUID)
        .Method("GetBankForEvent", &FMODMgr::GetBankForEvent);
}

} // namespace Quill::Audio
