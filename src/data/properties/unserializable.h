#pragma once

#include "base/bytes.h"

namespace Quill::Data {

// Something that can be filled from the bytes of a server message.
class IUnserializable : public Object {
public:
    // Answers whether the bytes could be loaded.
    virtual bool LoadFromString(ByteView packbuffer) = 0;
};

} // namespace Quill::Data
