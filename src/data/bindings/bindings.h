#pragma once

namespace Quill::Data {

// Declares the data formats, and the floors below them, to scripts.
void BindData();

void BindDesignData();
void BindPropertySerializer();
void BindPropertyValues();
void BindPropertyWire();

} // namespace Quill::Data
