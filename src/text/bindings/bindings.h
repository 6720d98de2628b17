#pragma once

namespace Quill::Text {

// Declares the text utilities, and the floors below them, to scripts.
void BindText();

} // namespace Quill::Text
