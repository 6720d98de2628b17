#pragma once

#include "pack/packer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quill::Pack {

// What a client may fetch after it is installed, beside its content.
struct OptionalContent {
    struct Package {
        std::string name;
        // The content's files whose names start with one of these.
        std::vector<std::string> prefixes;
    };

    std::vector<Package> packages;
    // The content's files whose names start with one of these are fetched one by one, when first needed.
    std::vector<std::string> webBundlePrefixes{"assets/res/ui/texture/largecards/"};
    // A part ends before the file that would take it past this many bytes; a larger file has a part of its own.
    std::size_t partSize = 1 << 20;
};

// Publishes a client's optional packages and web bundles below "packages_<client version>/android/" of the site: the
// size list "base", each package's file list and numbered parts, and the bundles below "webbundle/". Puts the size
// list and the table of web bundles, "webbundles", into `content`, which the client ships with, and takes the files
// that it published out of it.
void PublishOptional(FileTree& content, const std::filesystem::path& site, std::string_view clientVersion,
                     const OptionalContent& optional);

} // namespace Quill::Pack
