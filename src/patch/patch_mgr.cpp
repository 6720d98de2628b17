/*
 * Runs the update check as nested routines: `StartUp` starts `Check`, which compares versions and,
 * when the server has newer content, goes on to `Update`, which works out the plan, waits for
 * consent, downloads and commits. Steps run under `Attempt`, which turns an exception into
 * `m_Error`, so the flag has to be looked at before going on. A check that runs to its end passes
 * through `Finish`, which publishes status and result and then clears what the check shared in
 * `m_Work`, `m_WWW` and `m_Receiving`.
 */
#include "patch/patch_mgr.h"

#include "base/files.h"
#include "base/settings.h"
#include "core/log_mgr.h"
#include "device/native_utility.h"
#include "engine/behaviour.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/server_url.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Patch {
namespace {

// They describe the build that made the configuration, which is not always the one that reads it.
constexpr const char* STALE_BUILD_KEYS[] = {"IsTesting", "EngineVersion", "GameVersion", "PatchVersion"};

// Blank entries are skipped, so an empty setting or a stray comma can never match a device whose
// address reads as empty.
bool IsTestDevice() {
    const std::string devices = Settings::Text("update.test_devices");
    return std::ranges::any_of(Split(devices, ','), [](std::string_view device) {
        return !Trim(device).empty() && Device::NativeUtility::GetMacAddress() == Trim(device);
    });
}

} // namespace

PatchMgr& PatchMgr::Inst() {
    // Never destroyed, so code that runs while the program shuts down can still use it.
    static PatchMgr& inst = *new PatchMgr;
    return inst;
}

// Members are initialised in the order of the class, not of this list: `LOCALDATA_PATH` must stay
// declared before the two paths built on it, and `LOCAL_PATCH_DIR` before `m_Store`.
PatchMgr::PatchMgr()
    : LOCAL_PATCH_DIR(Plinth::Paths::PersistentData() + "/patch/"),
      GAME_CACHE_PATH(Plinth::Paths::PersistentData() + "/GameCache/"),
      LOCALDATA_PATH(Plinth::Paths::PersistentData() + "/GameData/"),
      SYNCLOAD_PATH(LOCALDATA_PATH + "SyncLoad/"),
      MEDIA_PATH(LOCALDATA_PATH + "Media/"),
      REMOTE_VERSION_URL(ServerUrlFromSetting("update.server", REMOTE_VERSION_PATH)),
      BACKUP_REMOTE_VERSION_URL(ServerUrlFromSetting("update.backup_server", REMOTE_VERSION_PATH)),
      REMOTE_VERSION_URL_INNER(
          ServerUrlFromSetting("update.test_server", "dailybuild/patch/" + std::string(REMOTE_VERSION_PATH))),
      QAFlag(IsTestDevice()),
      m_Store(LOCAL_PATCH_DIR) {
    HOTFIX_CTOR(PatchMgr);
}

Routine PatchMgr::StartUp(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, StartUp, owner);
    EndWork();
    const Ref<Plinth::RunningRoutine> check = owner->StartRoutine(Check(owner));
    m_RunningCheck = check;
    co_yield check;
}

Routine PatchMgr::Check(Owner owner) {
    for (const char* key : STALE_BUILD_KEYS)
        m_BuildConfig.erase(key);
    // Leaves before anything is reset or read, so `m_PatchedDict` stays as it was.
    if (EngineVersion() < 0)
        co_return Finish(EnumPatchResult::Succeeded);

    // Must come before the first `Attempt`, which answers false for as long as an old error
    // stands.
    m_Error = m_NoSpace = false;
    m_Status = EnumPatchStatus::CheckVersion;
    ResumeInterrupted();
    co_yield Attempt(UpdateVersion(owner));
    if (m_Error)
        co_return Finish(EnumPatchResult::FailedDownloadRemoteVersion);
    if (m_LocalEngineVersion < m_RemoteVersion.minEngine)
        co_return Finish(EnumPatchResult::FailedNeedReinstall);

    // Only strictly newer content is fetched. With equal or older content on the server, the
    // stored list decides whether the lookup is filled or the store is cleared.
    if (m_RemoteVersion.content > m_LocalVersion)
        co_yield Update(owner);
    else if (ExpectsPatchedList())
        FinishWell();
    else
        FinishUnpatched();
}

Routine PatchMgr::Update(Owner owner) {
    m_Status = EnumPatchStatus::CheckPatchList;
    co_yield Attempt(LoadLocalChecksumFile(owner));
    if (!m_Error)
        co_yield Attempt(DownloadRemoteChecksumFileCoroutine(owner));
    if (m_Error || !Attempt([&] { GenPatchList(); }))
        co_return Finish(EnumPatchResult::FailedDownloadPatchList);

    // With nothing to fetch, the player is not asked and the update times stay as they are, but
    // the list and version are still committed.
    if (!m_Work.plan.IsEmpty()) {
        // Cleared before the status asks, so that a confirmation given earlier does not count for
        // this download.
        m_DownloadConfirmed = false;
        m_Status = EnumPatchStatus::ConfirmDownloadPatch;
        while (!m_DownloadConfirmed)
            co_yield nullptr;

        m_Status = EnumPatchStatus::DownloadPatch;
        SetStartUpdateTime(DateTime::Now());
        co_yield Attempt(DownloadPatchCoroutine(owner));
        if (m_Error)
            co_return Finish(EnumPatchResult::FailedDownloadPatch);
        SetEndUpdateTime(DateTime::Now());
    }

    if (Attempt([&] { Commit(); })) {
        FinishWell();
    } else {
        // `SetEndUpdateTime` may have set this before the commit was tried.
        IsUpdateSucceeded = false;
        Finish(EnumPatchResult::FailedDownloadPatch);
    }
}

// Whatever the new list does not name goes: the files that the new build drops, and any that an earlier cut left.
void PatchMgr::Commit() {
    const std::vector<std::string> dropped = m_Store.Unlisted(DifferenceOf(m_Work.packaged->files, m_Work.newest));
    // The list and the version change between the start and the end of the drop. A check cut off
    // in between is taken up by `ResumeDropping` when the next one begins.
    m_Store.BeginDropping(dropped);
    UpdateLocalChecksumInfo();
    UpdateVersion();
    m_Store.EndDropping(dropped);
}

// Neither can fail the check: the store counts as it is, and what is left over only takes room.
void PatchMgr::ResumeInterrupted() {
    Core::LogFailureOf([&] { m_Store.ResumeDropping(); });
    std::error_code ignored;
    RemoveLargeFile(DownloadPath(), ignored);
}

void PatchMgr::FinishWell() {
    // Filled aside and moved in only when complete, so a failure leaves the former lookup in
    // force.
    TextMap<bool> table;
    if (!Attempt([&] { GenPatchedDict(table); }))
        return Finish(EnumPatchResult::FailedDownloadPatchList);
    m_PatchedDict = std::move(table);
    Finish(EnumPatchResult::Succeeded);
}

// The packaged game is the newest, so whatever is in the store is left over and must not count even if it stays.
void PatchMgr::FinishUnpatched() {
    Core::LogFailureOf([&] {
        m_Store.RemoveList();
        RemoveDir("patch");
    });
    m_PatchedDict.clear();
    Finish(EnumPatchResult::Succeeded);
}

void PatchMgr::Finish(EnumPatchResult result) {
    m_Status = EnumPatchStatus::Done;
    m_Result = result;
    EndWork();
}

void PatchMgr::EndWork() {
    // Stops the routine before clearing what its steps use. `Finish` gets here from inside the
    // check, so the routine stopped may be the one now executing.
    if (const Ref<Plinth::RunningRoutine> check = m_RunningCheck.Lock())
        check->Stop();
    m_Work = {};
    m_WWW = nullptr;
    m_Receiving = nullptr;
}

// Gives whether anything has failed since `m_Error` was last cleared, not just this work: work
// that succeeds after an earlier failure still gives false.
bool PatchMgr::Attempt(FunctionRef<void()> work) {
    const auto noted = [&] {
        try {
            work();
        } catch (const std::system_error& error) {
            NoteCause(error.code());
            throw;
        }
    };
    if (!Core::LogFailureOf(noted))
        m_Error = true;
    return !m_Error;
}

void PatchMgr::NoteCause(std::error_code cause) {
    // The exchange lets only the first full disc of a check be logged.
    if (cause == std::errc::no_space_on_device && !std::exchange(m_NoSpace, true))
        Core::CLogMgr::LogError("The update stops: no space is left on the disc");
}

Routine PatchMgr::Attempt(Routine step) {
    for (bool goesOn = true; goesOn;) {
        // Reset before each step, because a step that raises never assigns it; the loop then ends
        // with `m_Error` set.
        goesOn = false;
        Attempt([&] { goesOn = step.Step(); });
        if (goesOn)
            co_yield step.Current();
    }
}

void PatchMgr::ConfirmDownloadPatch() {
    HOTFIX(PatchMgr, ConfirmDownloadPatch);
    m_DownloadConfirmed = true;
}

void PatchMgr::Skip() {
    HOTFIX(PatchMgr, Skip);
    // The status becomes `Done` in any case, but work is ended only for a check that was waiting
    // for the answer.
    if (std::exchange(m_Status, EnumPatchStatus::Done) == EnumPatchStatus::ConfirmDownloadPatch)
        EndWork();
}

EnumPatchStatus PatchMgr::Status() const {
    HOTFIX(PatchMgr, Status);
    return m_Status;
}

EnumPatchResult PatchMgr::Result() const {
    HOTFIX(PatchMgr, Result);
    return m_Result;
}

bool PatchMgr::NoSpaceLeft() const {
    HOTFIX(PatchMgr, NoSpaceLeft);
    // A lack of room that did not make the check fail is not reported.
    return m_Result != EnumPatchResult::Succeeded && m_NoSpace;
}

bool PatchMgr::DevPatchTest() {
    HOTFIX_STATIC(PatchMgr, DevPatchTest);
    return false;
}

} // namespace Quill::Patch
