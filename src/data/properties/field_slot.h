#pragma once

#include "data/properties/record_type.h"

namespace Quill::Data {

// A field whose content is an object: a byte string, a bit set, an array, a map, a record or a dynamic value. The
// default content is made when it is first asked for, so a new record is one allocation however large its tree is.
class FieldSlot {
public:
    FieldSlot() = default;
    FieldSlot(const FieldSlot&) = delete;
    ~FieldSlot() {
        if (m_Content)
            Put(nullptr);
    }

    // Null while the content has not been made.
    template <class T>
    T* Peek() const {
        return static_cast<T*>(m_Content);
    }

    template <class T>
    T& Get(const DeclaredType& type) const {
        if (!m_Content)
            m_Content = CreateDefault(type).Detach();
        return *Peek<T>();
    }

    // `content` must be of the field's type.
    void Put(Object* content) noexcept;

private:
    static Ref<Object> CreateDefault(const DeclaredType& type);

    // Counted by hand, which keeps the destructors of several hundred records small.
    mutable Object* m_Content = nullptr;
};

} // namespace Quill::Data
