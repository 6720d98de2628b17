/*
 * Finds the three folders when first asked for and keeps them; an empty string means not known
 * yet. The getters return references to the kept strings, so a later `SetContent` or `SetHome`
 * changes what earlier callers hold.
 */
#include "engine/paths.h"

#include <cstdlib>

namespace Plinth {
namespace fs = std::filesystem;
namespace {

std::string g_Content;
std::string g_Data;
std::string g_Cache;

std::string Normalised(const fs::path& folder) {
    // The empty part adds a slash for `parent_path` to take off: "/a/b/../c" becomes "/a/c/", then
    // "/a/c".
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

std::string Created(const fs::path& folder) {
    fs::create_directories(folder);
    return Normalised(folder);
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative path counts as unset.
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return fs::path(folder) / "quill";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / belowHome / "quill";
    throw std::runtime_error("there is no folder to write to: set HOME, or give --home");
}

} // namespace

const std::string& Paths::StreamingAssets() {
    // The link names the program itself, so the working directory has no say.
    if (g_Content.empty())
        SetContent(fs::read_symlink("/proc/self/exe").parent_path() / "content");
    return g_Content;
}

const std::string& Paths::PersistentData() {
    if (g_Data.empty())
        g_Data = Created(UserFolder("XDG_DATA_HOME", ".local/share"));
    return g_Data;
}

const std::string& Paths::TemporaryCache() {
    if (g_Cache.empty())
        g_Cache = Created(UserFolder("XDG_CACHE_HOME", ".cache"));
    return g_Cache;
}

void Paths::SetContent(const fs::path& folder) {
    g_Content = Normalised(folder);
}

void Paths::SetHome(const fs::path& folder) {
    g_Data = Created(folder / "data");
    g_Cache = Created(folder / "cache");
}

} // namespace Plinth
