/*
 * Turns an enumerator's stored name into its number by linear search, and raises for a name the
 * enumeration lacks.
 */
#include "script/stored.h"

#include <fmt/core.h>

namespace Quill::Script {

std::int64_t EnumeratorNamed(const ClassInfo& enumeration, std::string_view name) {
    for (const auto& [known, value] : enumeration.enumerators) {
        if (known == name)
            return value;
    }
    throw FormatError(fmt::format("{} has no value \"{}\"", enumeration.ShortName(), name));
}

} // namespace Quill::Script
