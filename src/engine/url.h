#pragma once

#include <string>
#include <string_view>

namespace Plinth {

// What stands before the colon of an address, in lower case; empty when the text does not start with a scheme.
std::string SchemeOf(std::string_view url);

// No address holds one.
bool HasControlCharacters(std::string_view url);

} // namespace Plinth
