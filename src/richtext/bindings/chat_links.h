#pragma once

namespace Quill::RichText {

// Declares the chat links, their click actions and the input box's item links.
void BindChatLinks();

} // namespace Quill::RichText
