/*
 * Stores elements only up to the highest place that was read, set or filled in; places beyond that
 * count as zero or empty. Create picks the storage for the element kind, and Push and Set convert
 * between elements and script values.
 */
#include "data/properties/fixed_array.h"

#include "data/properties/script_access.h"
#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"

namespace Quill::Data {
namespace {

// `T` is a number type, or `Ref<Object>` for text and byte strings.
template <class T>
class ArrayOfElements final : public FixedArray {
    static constexpr bool NUMBERS = std::is_arithmetic_v<T>;

public:
    explicit ArrayOfElements(const DeclaredType& type) : FixedArray(type) {}

    // Clears the first count elements and leaves stored ones behind them as they are: a count of 3
    // with 10 stored keeps seven. From now on Load makes objects for empty places.
    void Reset(std::size_t count) override {
        m_WasReset = true;
        if (count >= m_Stored.size())
            m_Stored.clear();
        else
            std::fill_n(m_Stored.begin(), count, T());
    }

    void Read(WireReader& in, std::size_t count) override {
        // Every element takes a byte at least, so a false count fails before it runs out of places.
        Extend(std::min(count, in.Remaining()));
        for (std::size_t i = 0; i < count; ++i) {
            // Read into a local first, so a failure keeps the place's old value and the elements
            // already read.
            T element = ReadElement(in);
            if (in.Failed())
                return;
            m_Stored[i] = std::move(element);
        }
    }

    void Write(WireWriter& out, std::size_t count) const override {
        const std::size_t stored = std::min(count, m_Stored.size());
        for (const T& element : std::span(m_Stored).first(stored)) {
            if constexpr (NUMBERS)
                out.WriteNumber(element);
            else
                out.WriteBytes(element ? static_cast<const VARBINARY&>(*element).View() : ByteView());
        }
        // With a count of 10 and four stored, six defaults follow, so ten elements are written in
        // all.
        WriteDefaults(out, m_Element, count - stored);
    }

private:
    T ReadElement(WireReader& in) const {
        if constexpr (NUMBERS) {
            return in.ReadNumber<T>();
        } else {
            const ByteView bytes = in.ReadBytes();
            // Null stands for no bytes, which saves an object; Write turns it back into an empty
            // string.
            if (bytes.empty())
                return nullptr;
            return (m_Element == Kind::Text ? Cell::Of(WellFormed(bytes)) : Cell::Of(bytes)).object;
        }
    }

    Cell Load(std::size_t position) override {
        // Most places of an item array are empty, and get their object only when somebody asks for it.
        if constexpr (!NUMBERS) {
            // Storing the new object lets later callers get the same one. It also means that this
            // read can lengthen the storage: asking for place 5 makes six places.
            if (m_WasReset && (position >= m_Stored.size() || !m_Stored[position]))
                Store(position, Cell::Of(ByteView()));
        }
        return position < m_Stored.size() ? Cell::Of(m_Stored[position]) : Cell();
    }

    void Store(std::size_t position, Cell value) override {
        // The array's length is not checked here, so the position must already be below it.
        Extend(position + 1);
        if constexpr (NUMBERS)
            m_Stored[position] = value.As<T>();
        else
            m_Stored[position] = std::move(value.object);
    }

    void Extend(std::size_t count) {
        if (count > m_Stored.size())
            m_Stored.resize(count);
    }

    bool m_WasReset = false;
    std::vector<T> m_Stored;
};

} // namespace

Ref<FixedArray> FixedArray::Create(const DeclaredType& type) {
    if (IsByteString(type.element))
        return New<ArrayOfElements<Ref<Object>>>(type);
    return VisitNumber(type.element, [&]<class T>(T) -> Ref<FixedArray> { return New<ArrayOfElements<T>>(type); });
}

std::size_t FixedArray::Checked(std::size_t position) const {
    if (position >= m_Length)
        throw std::out_of_range("the position lies beyond the array");
    return position;
}

void FixedArray::WriteDefaults(WireWriter& out, Kind element, std::size_t count) {
    // A default takes one zero byte, except for doubles, which take eight: three doubles give 24
    // bytes and three texts give 3.
    out.WriteZeros(element == Kind::F64 ? count * sizeof(double) : count);
}

void FixedArray::Push(Script::Stack stack, std::size_t position) {
    PushElement(stack, m_Element, Get(position));
}

void FixedArray::Set(std::size_t position, Script::Stack stack, int value) {
    const bool absent = IsByteString(m_Element) && stack.TypeAt(value) == Script::Type::Nil;
    // For text and byte strings nil empties the place; for numbers it goes to GetElement like
    // other values.
    Put(position, absent ? Cell() : GetElement(stack, {m_Element}, value));
}

} // namespace Quill::Data
