#pragma once

#include "base/function_ref.h"

#include <filesystem>
#include <span>
#include <string>

namespace Quill::Patch {

// One build may have a folder where another has a file. This removes what keeps the file `name` from being written
// below `folder`: a file in place of one of its folders, or a folder in its own place.
// `beforeRemoval` is given the names of the files that are about to go, and keeps them by raising.
void MakeWayFor(const std::filesystem::path& folder, std::string_view name,
                FunctionRef<void(std::span<const std::string>)> beforeRemoval);

} // namespace Quill::Patch
