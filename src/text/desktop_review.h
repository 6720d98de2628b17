#pragma once

namespace Quill::Text {

// Defines the content-review service's Java class for a desktop. It is not the real service: it asks no server,
// uses no key, and only looks for the words of a local list, whatever their ASCII case, level or channel.
//
// "initSDK" reads the list: the content's file that the setting "word_check.word_list" names, one word per line.
// A review answers {"result":"pass"} or {"result":"refuse"}; without a list it answers {"result":"unavailable"}.
void DefineContentReview();

} // namespace Quill::Text
