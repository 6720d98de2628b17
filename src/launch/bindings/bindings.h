#pragma once

namespace Quill::Launch {

// Declares the launcher, and the floors below it, to scripts and templates.
void BindLaunch();

void BindLaunchStages();
void BindLaunchScene();

} // namespace Quill::Launch
