/*
 * Loads and saves a single record for callers that want a plain outcome rather than an error code:
 * loading answers with true or false, saving with bytes or an exception.
 */
#include "data/properties/property_serializable.h"

#include "data/properties/properties_serializer.h"
#include "data/properties/script_access.h"
#include "engine/log.h"

#include <fmt/core.h>

#include <memory>

namespace Quill::Data {
namespace {

constexpr std::size_t MAX_IMAGE_SIZE = 0x80000;

} // namespace

bool PropertySerializable::LoadFromString(ByteView packbuffer) {
    const int result = PropertiesSerializer::LoadFromString(*this, packbuffer);
    if (result < 0)
        Plinth::Log::Error(fmt::format("Load Property From String Error, Error Code:{}", result));
    // Zero gives false as well, but without a log line.
    return result > 0;
}

Bytes PropertySerializable::SaveToString() {
    // Made at a thread's first save and used again by its later ones.
    thread_local const auto buffer = std::make_unique_for_overwrite<char[]>(MAX_IMAGE_SIZE);
    const int size = PropertiesSerializer::SaveToString(*this, {buffer.get(), MAX_IMAGE_SIZE});
    if (size <= 0)
        throw PropertyException();
    return {buffer.get(), static_cast<std::size_t>(size)};
}

const Script::ClassInfo* PropertySerializable::ScriptClass() const {
    return ScriptClassOfInstances(m_Type);
}

} // namespace Quill::Data
