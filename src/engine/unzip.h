#pragma once

#include <filesystem>

namespace Plinth {

// Writes the files of a zip archive below `folder`, durably, and answers how many. Links are left out. A name that
// would leave the folder raises `FormatError` as damage does, and what was written before stays.
int ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

} // namespace Plinth
