#pragma once

namespace Quill::Sdk {

// Declares the publisher's SDK bridge, its records, callbacks and constants, and the floors below, to scripts.
void BindSdk();

void BindSdkCalls();
void BindSdkRecords();
void BindSdkCallbacks();
void BindSdkConstants();

} // namespace Quill::Sdk
