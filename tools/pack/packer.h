#pragma once

#include "base/bytes.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quill::Pack {

// Files by their path below a folder, with forward slashes.
using FileTree = std::map<std::string, Bytes>;

FileTree ReadTree(const std::filesystem::path& folder);
// Leaves exactly these files in `folder`. It refuses a folder that has files and was not written by it.
void WriteTree(const FileTree& files, const std::filesystem::path& folder);

// Turns a game's sources into its content, as docs/content.md describes. The same sources give the same bytes.
// A mistake in them raises, naming the file.
FileTree PackGame(const FileTree& sources);
// Scrambles the files whose paths start with one of the prefixes, under the key that the content's settings give
// the client. A prefix that no path has raises.
void ScrambleFiles(FileTree& content, const std::vector<std::string>& prefixes);

} // namespace Quill::Pack
