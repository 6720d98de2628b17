#pragma once

#include "base/text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Converts between the personal-space service's JSON and the records of personal_space_records.h, driven by each
// record's field list. `TRet` is a value record, or a `Ref` to one of the shared records.
//
// Value conversion: a number given as text parses; a fraction given for an integer rounds half to even; a value out
// of the field's range fails; a boolean is 1 or 0 to a number and a number is true unless 0; 64-bit ids keep every
// bit; JSON null leaves a text null, "" makes it empty. A field that fails to convert logs a warning and keeps its
// default; the record is still delivered.
namespace Quill::Web {

// Replies past these fail at once: the first bounds what the reader builds, the second what the records take.
inline constexpr std::size_t MAX_REPLY_BYTES = 8u << 20;
inline constexpr std::size_t MAX_DECODED_BYTES = 64u << 20;
// Nesting of the JSON text itself; records stop converting at depth 100 on their own.
inline constexpr int MAX_REPLY_NESTING = 200;

// Fills `out` from a reply body. False, with the reason in `error`, when the body is no JSON object (or a text
// holding one), is over a limit, or, in the older variant, carries a non-list where an array belongs. The older
// variant (`useNewVariant` false) converts only objects at every level, so arrays of numbers or texts come out as
// default elements, and a JSON null present for a number field logs a warning.
// `layer` is the depth that `out` stands at: records stop converting at depth 100.
template <class TRet>
bool DecodeReply(std::string_view body, TRet& out, bool useNewVariant, std::string& error, int layer = 0);

// The JSON text of a record, its fields in order: null texts, arrays and records write null, enumerations null
// with a warning. Broken UTF-8 in a text is replaced, never sent.
template <class T>
std::string EncodeRecord(const T& record, int layer = 0);

// A request's content: `EncodeRecord`, which every record of the family converts.
template <class TParam>
std::optional<std::string> EncodeRequest(const TParam& obj);

} // namespace Quill::Web
