#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

// The addresses, masks, keys and versions that config/settings.conf lists and explains. Any thread may read them.
// An unknown key or a value of the wrong form raises; the message names the key and never shows the value.
namespace Quill::Settings {

std::string Text(std::string_view key);
std::int64_t Integer(std::string_view key);
// "true" or "false".
bool Flag(std::string_view key);
Bytes Hex(std::string_view key);

void Set(std::string_view key, std::string_view value);
// Applies lines of the form "key = value", skipping blank ones and those that start with "#".
void Apply(std::string_view lines);

} // namespace Quill::Settings
