#pragma once

#include "engine/scene_object.h"
#include "patch/wait_for_bundle_load_patch.h"

// How the launch gets bundles, before there is a resource manager. The routines are engine routines, which leave
// the bundle of `opened` null when they fail.
namespace Quill::Launch {

using OpenedBundle = Ref<Patch::WaitForBundleLoadPatch>;

Routine OpenBundleAt(std::string url, OpenedBundle opened);
// From the patch store if it is patched, else from the packed game. A patched file that is missing is not replaced by
// the packed one, which would not fit the other patched files.
Routine OpenLaunchBundle(std::string name, OpenedBundle opened);

// Reads one asset and unloads the bundle. Null when there is no bundle, or no sound asset of that name in it.
Ref<Plinth::Entity> TakeAsset(const OpenedBundle& opened, std::string_view name);

// These end the launch. The player sees only that it has failed, so the cause is logged even while the log is off.
void FailLaunch(std::string_view cause);
void FailLaunchFor(std::string_view missingFile);

} // namespace Quill::Launch
