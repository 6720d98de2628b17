/*
 * Owns one counted reference to a field's content and chooses the object that an unset field
 * starts with.
 */
#include "data/properties/field_slot.h"

#include "data/properties/fields.h"

namespace Quill::Data {

void FieldSlot::Put(Object* content) noexcept {
    // The new content is counted first, so putting back the object already held cannot free it.
    if (content)
        content->AddRef();
    if (const Object* previous = std::exchange(m_Content, content))
        previous->DropRef();
}

Ref<Object> FieldSlot::CreateDefault(const DeclaredType& type) {
    switch (type.kind) {
    case Kind::Binary:
        return New<VARBINARY>(static_cast<int>(type.size));
    case Kind::Bits:
        return New<BITSET>(static_cast<int>(type.size));
    case Kind::Array:
        return FixedArray::Create(type);
    case Kind::Map:
        return New<PropertyMap>(type);
    case Kind::Record:
        return PropertySerializable::Create(*type.record);
    default:
        return New<SerializableVarType>();
    }
}

} // namespace Quill::Data
