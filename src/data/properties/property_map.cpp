/*
 * Moves a map's entries between the entry table, the wire and the script stack. Whichever side a
 * key comes from, it is turned into a `MapKey` before it meets the table. Values that are records
 * go through the object functions of `PropertiesSerializer`, and all others through its functions
 * for single fields.
 */
#include "data/properties/property_map.h"

#include "data/properties/properties_serializer.h"
#include "data/properties/script_access.h"

namespace Quill::Data {

MapKey PropertyMap::KeyOf(Cell key) const {
    if (IsByteString(m_Type.key))
        return {VAR_TYPE_MAP_KEY_STRING, std::move(key)};
    return {m_Type.key == Kind::F64 ? VAR_TYPE_MAP_KEY_DOUBLE : VAR_TYPE_MAP_KEY_INT64, std::move(key)};
}

void PropertyMap::Read(WireReader& in, std::uint32_t count) {
    // The old entries go first, so a read that fails halfway leaves just the entries before the
    // failure.
    m_Entries.Clear();
    // The count comes from the image and may be far too large: with 4000000000 announced and 10
    // bytes left, room is asked for 10 entries.
    m_Entries.Expect(std::min<std::size_t>(count, in.Remaining()));
    for (std::uint32_t i = 0; i < count && !in.Failed(); ++i) {
        MapKey key = KeyOf(PropertiesSerializer::ReadField(in, {m_Type.key}));
        Cell value = m_Type.record ? Cell::Of(PropertiesSerializer::ReadNew(in, *m_Type.record))
                                   : PropertiesSerializer::ReadField(in, m_Type.Element());
        // After a failure the key or the value may not be a real one, so the pair is not added.
        if (!in.Failed() && !m_Entries.Add(std::move(key), std::move(value)))
            in.Fail(ERR_MALFORMED_DATA);
    }
}

void PropertyMap::Write(WireWriter& out) const {
    // `Next` moves `position` on itself, so the loop has no step.
    for (std::size_t position = 0; const auto* entry = m_Entries.Next(position);) {
        PropertiesSerializer::WriteField(out, entry->key.cell, {m_Type.key});
        if (m_Type.record)
            PropertiesSerializer::SaveToStringInternal(out, *entry->value.As<PropertySerializable*>());
        else
            PropertiesSerializer::WriteField(out, entry->value, m_Type.Element());
        if (out.Failed())
            return;
    }
}

Script::MapView::Types PropertyMap::GetTypes() const {
    return m_Standalone ? UNTYPED : Types(NameOf({m_Type.key}), NameOf(m_Type.Element()));
}

// Byte-string keys cross as copies in both directions: a key that a script could change would be lost to the index.
MapKey PropertyMap::KeyAt(Script::Stack stack, int index) const {
    Cell key = GetElement(stack, {m_Type.key}, index);
    return m_Type.key == Kind::Binary ? MapKey(key.As<ByteView>()) : KeyOf(std::move(key));
}

void PropertyMap::PushKeys(Script::Stack stack, FunctionRef<void()> afterEach) {
    for (std::size_t position = 0; const auto* entry = m_Entries.Next(position); afterEach()) {
        const Cell& key = entry->key.cell;
        PushElement(stack, m_Type.key, m_Type.key == Kind::Binary ? Cell::Of(key.As<ByteView>()) : key);
    }
}

void PropertyMap::Push(Script::Stack stack, int key) {
    if (const Cell* value = m_Entries.Find(KeyAt(stack, key)))
        PushElement(stack, m_Type.element, *value);
    else
        stack.PushNil();
}

void PropertyMap::Set(Script::Stack stack, int key, int value) {
    // Both conversions are done before the table is touched, so if one of them raises, the map
    // stays as it was.
    MapKey converted = KeyAt(stack, key);
    m_Entries.Set(std::move(converted), GetElement(stack, m_Type.Element(), value));
}

void PropertyMap::Erase(Script::Stack stack, int key) {
    m_Entries.Erase(KeyAt(stack, key));
}

} // namespace Quill::Data
