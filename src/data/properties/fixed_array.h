#pragma once

#include "data/properties/cell.h"
#include "data/properties/record_type.h"
#include "script/views.h"

namespace Quill::Data {

class WireReader;
class WireWriter;

// The array in a field of a record. It stores elements only as far as they have been loaded or set, so a long array
// costs nothing until it is used. Text and `VARBINARY` elements are absent until the record is first loaded.
class FixedArray : public Script::ListView {
public:
    static Ref<FixedArray> Create(const DeclaredType& type);

    std::size_t Count() final { return m_Length; }
    // A position beyond the array raises.
    Cell Get(std::size_t position) { return Load(Checked(position)); }
    void Put(std::size_t position, Cell value) { Store(Checked(position), std::move(value)); }

    // These work on the first `count` elements, and never on more than the array has.
    virtual void Reset(std::size_t count) = 0;
    virtual void Read(WireReader& in, std::size_t count) = 0;
    virtual void Write(WireWriter& out, std::size_t count) const = 0;

    // The image of `count` elements that were never touched.
    static void WriteDefaults(WireWriter& out, Kind element, std::size_t count);

    void Push(Script::Stack stack, std::size_t position) final;
    void Set(std::size_t position, Script::Stack stack, int value) final;

protected:
    explicit FixedArray(const DeclaredType& type) : m_Element(type.element), m_Length(type.size) {}

    const Kind m_Element;

private:
    std::size_t Checked(std::size_t position) const;
    virtual Cell Load(std::size_t position) = 0;
    virtual void Store(std::size_t position, Cell value) = 0;

    const std::uint32_t m_Length;
};

} // namespace Quill::Data
