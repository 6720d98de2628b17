/*
 * Looks for a folder at the file's own path first, and only without one for a file among its
 * parents; either way the callback runs before the removal.
 */
#include "patch/make_way.h"

#include "base/files.h"

namespace Quill::Patch {
namespace fs = std::filesystem;

void MakeWayFor(const fs::path& folder, std::string_view name,
                FunctionRef<void(std::span<const std::string>)> beforeRemoval) {
    const fs::path path = PathBelow(folder, name);
    std::vector<std::string> files;
    if (fs::is_directory(path)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            // Folders are not reported, so an empty one is removed after a call with no names.
            if (!entry.is_directory())
                files.push_back(name / entry.path().lexically_relative(path));
        }
        beforeRemoval(files);
        fs::remove_all(path);
        return;
    }
    // For "a/b/c" this tries "a/b", then "a".
    for (fs::path above = fs::path(name).parent_path(); !above.empty(); above = above.parent_path()) {
        if (fs::is_regular_file(folder / above)) {
            files.push_back(above);
            beforeRemoval(files);
            fs::remove(folder / above);
        }
    }
}

} // namespace Quill::Patch
