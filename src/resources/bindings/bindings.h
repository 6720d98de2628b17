#pragma once

namespace Quill::Resources {

// Declares the resource services, and the floors below them, to scripts.
void BindResources();

void BindResourceMgr();
void BindBundleStores();
void BindComponentRefs();

} // namespace Quill::Resources
