#pragma once

#include "base/files.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "patch/bindings/bindings.h"
#include "patch/patch_mgr.h"
#include "support/frames.h"

namespace Quill::Testing {

// Drives the patcher as the launcher does.
class PatchRun {
public:
    using Status = Patch::EnumPatchStatus;

    PatchRun() { Patch::BindPatch(); }

    void Finish(Routine routine) const {
        const Ref<Plinth::RunningRoutine> running = host->StartRoutine(std::move(routine));
        Require(StepUntil([&] { return running->IsDone(); }));
    }

    // Starts a check, and answers whether it came to ask the player.
    bool Begin() {
        check = host->StartRoutine(mgr.StartUp(host));
        Require(StepUntil([&] { return mgr.Status() == Status::ConfirmDownloadPatch || IsDone(); }));
        return !IsDone();
    }

    Patch::EnumPatchResult Confirm() const {
        mgr.ConfirmDownloadPatch();
        Require(StepUntil([&] { return IsDone(); }));
        return mgr.Result();
    }

    Patch::EnumPatchResult Update() { return Begin() ? Confirm() : mgr.Result(); }

    bool IsDone() const { return mgr.Status() == Status::Done; }

    Patch::PatchMgr& mgr = Patch::PatchMgr::Inst();
    Ref<Plinth::Behaviour> host = Plinth::SceneObject::Create("Launcher").AddComponent<Plinth::Behaviour>();
    Ref<Plinth::RunningRoutine> check;

private:
    static void Require(bool finished) {
        if (!finished)
            throw std::runtime_error("the patcher hangs");
    }
};

} // namespace Quill::Testing
