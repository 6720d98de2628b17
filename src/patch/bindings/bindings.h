#pragma once

namespace Quill::Patch {

// Declares the patcher's classes to scripts, and the manifest to bundles. Calling it again does nothing.
void BindPatch();

void BindPatchFormats();
void BindPatchMgr();

} // namespace Quill::Patch
