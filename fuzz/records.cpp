// The first two bytes choose the record type, and the rest are its fields.

#include "data/properties/properties_serializer.h"
#include "data/properties/serializable_var_type.h"
#include "records/properties_register.h"

#include <cstdlib>

// Present under the address sanitizer.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace Quill;
using namespace Quill::Data;
using namespace Quill::Records;

// The largest record with its arrays, and what the few bytes of a map entry can make of the largest map value.
constexpr std::size_t OWN_SIZE = 16 * 1024;
constexpr std::size_t BYTES_PER_INPUT_BYTE = 1024;

std::size_t Allocated() {
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

Bytes Reloaded(const RecordType& type, const Bytes& image) {
    const Ref<PropertySerializable> copy = PropertySerializable::Create(type);
    Require(PropertiesSerializer::LoadFromString(*copy, image) == std::ssize(image));
    return copy->SaveToString();
}

// Whatever a load leaves behind, even a failed one, has an image that loads. It may change once more: a byte string
// that came under another wire type is not cut to its bound until then.
void CheckRoundTrip(PropertySerializable& record) try {
    const Bytes settled = Reloaded(record.GetRecordType(), record.SaveToString());
    Require(Reloaded(record.GetRecordType(), settled) == settled);
} catch (const PropertyException&) {
    // Its defaults can make a record larger or deeper than an image may be.
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (PropertiesSerializer::SerializableDefine().empty())
        PropertiesRegister::RegisterProperties();
    if (size < 2)
        return 0;
    const std::span types = PropertiesRegister::Types();
    const RecordType& type = *types[(data[0] | data[1] << 8) % types.size()];
    const ByteView fields(reinterpret_cast<const char*>(data) + 2, size - 2);
    // The longest length is cut to the bytes that are there, so that every mutation still gets past the header.
    const Bytes framed = "\x06\xFF\xFF\x3F" + Bytes(fields);
    const std::vector<char> image(framed.begin(), framed.end());

    const std::size_t before = Allocated();
    const Ref<PropertySerializable> record = PropertySerializable::Create(type);
    try {
        Require(PropertiesSerializer::LoadFromString(*record, {image.data(), image.size()}) <= std::ssize(image));
        PropertiesSerializer::ReadMap(*record, 1, fields);
    } catch (const FormatError&) {
        // A number was too wide for its field.
    }
    Require(Allocated() <= before + OWN_SIZE + BYTES_PER_INPUT_BYTE * size);
    CheckRoundTrip(*record);

    SerializableVarType().LoadFromString(fields);
    return 0;
}
