#pragma once

namespace Quill {

// Declares rich text, and the floors below it, to scripts and templates.
void BindRichText();

} // namespace Quill
