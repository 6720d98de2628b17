#pragma once

namespace Quill::RichText {

// Declares rich text, and the floors below it, to scripts and templates.
void BindRichText();
// The rich label's emoticons and the emoticon picker.
void BindEmoticons();

} // namespace Quill::RichText
