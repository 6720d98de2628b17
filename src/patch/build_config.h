#pragma once

#include "base/text.h"

namespace Quill::Patch {

using BuildConfig = TextMap<std::string>;

// Reads lines of the form "key = value", and skips those that lack either. Nothing when a key is there twice.
std::optional<BuildConfig> ParseBuildConfig(std::string_view text);

} // namespace Quill::Patch
