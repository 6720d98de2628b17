#pragma once

namespace Quill::Records {

// Declares the records and the enumerations, and the floors below them, to scripts.
void BindRecords();

void BindEnumerations();
void BindRecordClasses();

} // namespace Quill::Records
