#pragma once

#include "base/bytes.h"

#include <ctime>
#include <filesystem>

// Puts files among the user's pictures, and has the system list them.
namespace Quill::Device::Gallery {

// Into the game's own album, named for the local time; a number keeps the pictures of one second apart.
void AddPicture(ByteView png, std::time_t taken);
// Into the camera's album, in place of any file of the same name.
void AddCopyOf(const std::filesystem::path& source);

} // namespace Quill::Device::Gallery
