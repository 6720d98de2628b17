#pragma once

#include <filesystem>
#include <string>

// Where the game reads and writes. Each path is absolute and has no slash at its end.
namespace Plinth::Paths {

// The packed game. Unless it is set, the folder "content" beside the program.
const std::string& StreamingAssets();
// These two exist once they have been asked for. Unless a home is set, they lie in the user's XDG folders.
const std::string& PersistentData();
const std::string& TemporaryCache();

void SetContent(const std::filesystem::path& folder);
// Puts the data in "data" and the cache in "cache" below `folder`.
void SetHome(const std::filesystem::path& folder);

} // namespace Plinth::Paths
