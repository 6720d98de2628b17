#include "net/msg_pack.h"

#include "net/bindings/tagged_value_convert.h"

// Takes the input through both readers, to scripts and back, and through the writer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    using namespace Quill;
    using namespace Quill::Net;
    const ByteView input(reinterpret_cast<const char*>(data), size);
    MsgPackImpl::pack(Script::Value::From(MsgPackImpl::unpack(input, false)).As<TaggedValue>());
    if (const Script::Table table = MsgPackImpl::unpackToLuaTbl(input))
        MsgPackImpl::pack(TaggedValue(table));
    return 0;
} catch (const Quill::FormatError&) {
    return 0;
}
