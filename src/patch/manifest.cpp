#include "patch/manifest.h"

#include "base/files.h"
#include "patch/file_names.h"

#include <fmt/core.h>

namespace Quill::Engine {
namespace {

// Storing a file under such a name would overwrite the store's own records.
bool IsReserved(std::string_view name) {
    const std::string_view first = name.substr(0, name.find('/'));
    return first == VERSION_FILENAME || first == CHECKSUM_FILENAME;
}

// A step that is empty or "." gives a file a second name, and the suffix belongs to files being written.
bool IsBadStep(std::string_view step) {
    return step.empty() || step == "." || step.ends_with(PARTIAL_FILE_SUFFIX);
}

bool IsStorable(std::string_view name) {
    return IsSafeRelativeName(name) && !IsReserved(name) && std::ranges::none_of(Split(name, '/'), IsBadStep);
}

} // namespace

Manifest ManifestOf(std::span<const CheckSumData> entries) {
    Manifest manifest;
    manifest.reserve(entries.size());
    for (const CheckSumData& entry : entries) {
        if (!IsStorable(entry.filename))
            throw FormatError(fmt::format("a manifest may not name \"{}\"", entry.filename));
        if (!manifest.insert_or_assign(entry.filename, entry))
            throw FormatError(fmt::format("the manifest names \"{}\" twice", entry.filename));
    }
    return manifest;
}

// A patch is small beside its base, so the base is copied whole rather than looked up name by name, and a copy that no
// patch changes costs nothing. The patch is mostly in the base's order, so its names are found in turn.
Manifest MergeManifests(const Manifest& base, const Manifest& patch) {
    Manifest merged = base;
    NameCursor inBase(base);
    std::vector<bool> deleted;
    for (const auto& [name, entry] : patch) {
        const auto found = inBase.find(name);
        const auto position = static_cast<std::size_t>(found - base.begin());
        if (found == base.end()) {
            if (!entry.IsDeleted())
                merged.insert_or_assign(name, entry);
        } else if (!entry.IsDeleted()) {
            merged.replace_at(position, entry);
        } else {
            // A name is in a manifest once, so no later entry of the patch brings it back.
            deleted.resize(std::max(deleted.size(), position + 1));
            deleted[position] = true;
        }
    }
    merged.erase_at(deleted);
    return merged;
}

bool HasVersion(const Manifest& manifest, const CheckSumData& entry) {
    const auto found = manifest.find(entry.filename);
    return found != manifest.end() && found->second.HasVersionOf(entry);
}

std::vector<CheckSumData> DifferenceOf(const Manifest& base, const Manifest& target) {
    std::vector<CheckSumData> difference;
    for (const auto& [name, entry] : target) {
        if (!HasVersion(base, entry))
            difference.push_back(entry);
    }
    for (const auto& [name, entry] : base) {
        if (!target.contains(name))
            difference.push_back(CheckSumData::DeletionOf(name));
    }
    return difference;
}

} // namespace Quill::Engine
