#pragma once

namespace Quill {

// Declares the launcher, and the floors below it, to scripts and templates.
void BindLaunch();

void BindLaunchStages();
void BindLaunchScene();

} // namespace Quill
