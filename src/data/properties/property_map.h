#pragma once

#include "data/properties/entry_table.h"
#include "data/properties/record_type.h"
#include "script/views.h"

namespace Quill::Data {

class WireReader;
class WireWriter;

// The map in a field of a record. It keeps the order in which its keys were added, and is saved in it.
class PropertyMap final : public Script::MapView {
public:
    // A standalone map is one that was read without a record; scripts know it as a map of anything.
    explicit PropertyMap(const DeclaredType& type, bool standalone = false) : m_Standalone(standalone), m_Type(type) {}

    const DeclaredType& Type() const { return m_Type; }
    // Whoever changes the entries keeps to the map's types.
    EntryTable& Entries() { return m_Entries; }

    // Replaces the entries by the next `count`. A repeated key fails the read.
    void Read(WireReader& in, std::uint32_t count);
    // The entries, without a header.
    void Write(WireWriter& out) const;

    Types GetTypes() const override;
    std::size_t Count() override { return m_Entries.Size(); }
    void Push(Script::Stack stack, int key) override;
    void PushKeys(Script::Stack stack, FunctionRef<void()> afterEach) override;
    void Set(Script::Stack stack, int key, int value) override;
    void Erase(Script::Stack stack, int key) override;

private:
    MapKey KeyOf(Cell key) const;
    MapKey KeyAt(Script::Stack stack, int index) const;

    const bool m_Standalone;
    const DeclaredType m_Type;
    EntryTable m_Entries;
};

} // namespace Quill::Data
