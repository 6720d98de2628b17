/*
 * Checked reads compare `KeyType` first and raise `BddError` through `Refuse` on a mismatch; the
 * numeric getters share `Number`, passing their own name for the message.
 */
#include "data/design/bdd_key.h"

#include "base/numbers.h"

#include <fmt/format.h>

namespace Quill::Data {

namespace {

[[noreturn]] void Refuse(std::string_view property, std::string_view complaint) {
    throw BddError(fmt::format("BddKey.{}: {}", property, complaint));
}

} // namespace

double BddKey::Number(std::string_view property) const {
    if (KeyType != BddKeyType::NumKey)
        Refuse(property, "try get a non-num key");
    return m_NumKey;
}

double BddKey::NumKey() const {
    return Number("NumKey");
}

std::int32_t BddKey::IntKey() const {
    return Saturate<std::int32_t>(Number("IntKey"));
}

std::uint32_t BddKey::UIntKey() const {
    // A key of -1 is clamped to 0 here, while `IntKey` gives -1.
    return Saturate<std::uint32_t>(Number("UIntKey"));
}

const std::string& BddKey::StrKey() const {
    if (KeyType != BddKeyType::StrKey)
        Refuse("StrKey", "try get a non-string key");
    return m_StrKey;
}

bool BddKey::Equals(const BddKey& other) const {
    // `Is` checks the kind as well as the content, so the number 1 never equals the text "1".
    if (IsNil())
        return other.IsNil();
    return KeyType == BddKeyType::NumKey ? other.Is(m_NumKey) : other.Is(m_StrKey);
}

std::string BddKey::ToString() const {
    // The text key "nil" gives the same result, so equal strings don't prove equal keys.
    if (IsNil())
        return "nil";
    return KeyType == BddKeyType::NumKey ? fmt::to_string(m_NumKey) : m_StrKey;
}

} // namespace Quill::Data
