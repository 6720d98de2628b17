#pragma once

#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"
#include "script/conversion.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Scripts spell a cursor as three last arguments: the bytes, how many of them remain, and the position. They get
// back the byte count or the error code, whatever was read, and the new remainder and position.
namespace Quill::Data {

// A string or a byte buffer.
struct ScriptBytes {
    ByteView view;
};

// A position outside the bytes raises; a remainder that reaches beyond them is cut.
WireReader ReaderAt(ScriptBytes buf, int buflen, int startIndex);
// The remainder plays no part: a writer has the whole rest of the buffer.
WireWriter WriterAt(ByteBuffer& buf, int startIndex);
// The remainder and the position after an operation. A failure leaves them as they were.
std::pair<std::int64_t, std::int64_t> Advanced(int buflen, int startIndex, int result);
// `WireReader::ReadHeader` as two results.
std::pair<std::uint32_t, std::uint32_t> ReadHeaderHalves(WireReader& in);

// `read` takes a `WireReader` and the arguments `P`.
template <class... P, class F>
auto Reading(F read) {
    return [read](P... arguments, ScriptBytes buf, int buflen, int startIndex) {
        WireReader in = ReaderAt(buf, buflen, startIndex);
        const auto outputs = [&] {
            if constexpr (std::is_void_v<std::invoke_result_t<F, WireReader&, P...>>)
                return std::invoke(read, in, arguments...), std::tuple();
            else
                return std::invoke(read, in, arguments...);
        }();
        return std::tuple(in.Result(), outputs, Advanced(buflen, startIndex, in.Result()));
    };
}

// `write` takes a `WireWriter` and the arguments `P`.
template <class... P, class F>
auto Writing(F write) {
    return [write](P... arguments, ByteBuffer& buf, int buflen, int startIndex) {
        WireWriter out = WriterAt(buf, startIndex);
        std::invoke(write, out, arguments...);
        return std::pair(out.Result(), Advanced(buflen, startIndex, out.Result()));
    };
}

} // namespace Quill::Data

// How the bytes cross from scripts is in data/bindings/script_bytes_convert.h, which only the files that convert them
// include.
template <>
struct Quill::Script::Convert<Quill::Data::ScriptBytes>;
