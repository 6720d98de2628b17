#include "pack/optional_publisher.h"

#include "base/files.h"
#include "patch/package_builder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quill::Pack {
namespace fs = std::filesystem;
namespace {

bool StartsWithAny(std::string_view name, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [name](const std::string& prefix) { return name.starts_with(prefix); });
}

// Files back to back behind the package header, in the order of the list, none split across two parts.
std::vector<Bytes> PartsOf(const std::vector<const FileTree::value_type*>& files, std::size_t partSize) {
    std::vector<Bytes> parts{Bytes(Patch::PACKAGE_HEADER)};
    for (const FileTree::value_type* file : files) {
        const Bytes& bytes = file->second;
        // An empty file stays with the part before it, which the client stores it with.
        if (!bytes.empty() && parts.back().size() > Patch::PACKAGE_HEADER.size() &&
            parts.back().size() + bytes.size() > partSize)
            parts.emplace_back(Patch::PACKAGE_HEADER);
        parts.back() += bytes;
    }
    return parts;
}

} // namespace

void PublishOptional(FileTree& content, const fs::path& site, std::string_view clientVersion,
                     const OptionalContent& optional) {
    const fs::path base = site / fmt::format("packages_{}", clientVersion) / "android";
    nlohmann::ordered_json sizes = nlohmann::ordered_json::object();
    for (const OptionalContent::Package& package : optional.packages) {
        if (!IsSafeRelativeName(package.name) || package.name.find('/') != std::string::npos)
            throw std::invalid_argument("a package needs a plain name, not " + package.name);
        std::vector<const FileTree::value_type*> files;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        std::int64_t total = 0;
        for (const auto& file : content) {
            if (!StartsWithAny(file.first, package.prefixes))
                continue;
            if (file.second.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
                throw std::invalid_argument(file.first + " is too large for a package");
            files.push_back(&file);
            list.push_back({{"Key", "/" + file.first}, {"Value", file.second.size()}});
            total += static_cast<std::int64_t>(file.second.size());
        }
        const fs::path folder = base / package.name;
        WriteFileAtomically(folder / "subpackage.package", list.dump());
        const std::vector<Bytes> parts = PartsOf(files, optional.partSize);
        for (std::size_t i = 0; i < parts.size(); ++i)
            WriteFileAtomically(folder / fmt::format("subpackage.package{}", i), parts[i]);
        sizes[package.name] = total;
    }

    std::string table;
    for (const auto& [name, bytes] : content) {
        if (!StartsWithAny(name, optional.webBundlePrefixes))
            continue;
        WriteFileAtomically(PathBelow(base / "webbundle", name), bytes);
        table += fmt::format("{}{}:{}", table.empty() ? "" : "|", name, bytes.size());
    }
    WriteFileAtomically(base / "base", sizes.dump());
    std::erase_if(content, [&](const FileTree::value_type& file) {
        return StartsWithAny(file.first, optional.webBundlePrefixes) ||
               std::ranges::any_of(optional.packages, [&](const OptionalContent::Package& package) {
                   return StartsWithAny(file.first, package.prefixes);
               });
    });
    content["base"] = sizes.dump();
    content["webbundles"] = table;
}

} // namespace Quill::Pack
