#pragma once

#include "base/object.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quill::Data {

// Design data was used as something that it is not, or the scripts failed to look it up.
class BddError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BddKeyType { NumKey, StrKey, NilKey };

// A key of a design table: a number, a text or nil. Reading it as another kind raises; integers are truncated and
// clamped. Setting a number or a text leaves `KeyType` alone.
class BddKey final : public Object {
public:
    BddKey() = default;
    explicit BddKey(double number) : KeyType(BddKeyType::NumKey), m_NumKey(number) {}
    explicit BddKey(std::string_view text) : KeyType(BddKeyType::StrKey), m_StrKey(text) {}

    double NumKey() const;
    std::int32_t IntKey() const;
    std::uint32_t UIntKey() const;
    const std::string& StrKey() const;

    void SetNumKey(double number) { m_NumKey = number; }
    void SetIntKey(std::int32_t number) { m_NumKey = number; }
    void SetUIntKey(std::uint32_t number) { m_NumKey = number; }
    void SetStrKey(std::string_view text) { m_StrKey = text; }

    bool Is(double number) const { return KeyType == BddKeyType::NumKey && m_NumKey == number; }
    bool Is(std::string_view text) const { return KeyType == BddKeyType::StrKey && m_StrKey == text; }
    bool IsNil() const { return KeyType != BddKeyType::NumKey && KeyType != BddKeyType::StrKey; }

    bool Equals(const BddKey& other) const;
    std::string ToString() const;

    BddKeyType KeyType = BddKeyType::NilKey;

private:
    double Number(std::string_view property) const;

    double m_NumKey = 0;
    std::string m_StrKey;
};

} // namespace Quill::Data
