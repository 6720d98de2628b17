#pragma once

namespace Quill {

// Whether the caller is on the thread with which the process started.
bool IsMainThread();

} // namespace Quill
