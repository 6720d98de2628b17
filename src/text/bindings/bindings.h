#pragma once

namespace Quill {

// Declares the text utilities, and the floors below them, to scripts.
void BindText();

} // namespace Quill
