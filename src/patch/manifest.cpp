#include "patch/manifest.h"

#include "base/files.h"
#include "patch/file_names.h"

#include <fmt/core.h>

namespace Quill::Patch {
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

// Published manifests are in name order, which is noted while each name is at hand, so that packing need not read
// every name again to find out.
Manifest ManifestOf(std::span<const CheckSumData> entries) {
    Manifest manifest;
    manifest.reserve(entries.size());
    bool isInOrder = true;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const CheckSumData& entry = entries[position];
        if (!IsStorable(entry.filename))
            throw FormatError(fmt::format("a manifest may not name \"{}\"", entry.filename));
        if (!manifest.insert_or_assign(entry.filename, entry))
            throw FormatError(fmt::format("the manifest names \"{}\" twice", entry.filename));
        isInOrder =
            isInOrder && (position == 0 || CompareFileNames(entries[position - 1].filename, entry.filename) < 0);
    }
    if (isInOrder)
        manifest.mark_in_order();
    return manifest;
}

namespace {

using Named = Manifest::value_type;

// `base` with the entries of `patch` in whatever order they come: each is found first, and the merge is one pass over
// the base that copies each entry once.
Manifest MergeInAnyOrder(const Manifest& base, const Manifest& patch) {
    NameCursor inBase(base);
    // The entries of the patch that stand in for those of the base, by the base's position.
    std::vector<std::pair<std::size_t, const Named*>> changes;
    std::vector<const Named*> added;
    for (const Named& named : patch) {
        const auto found = inBase.find(named.first);
        if (found != base.end())
            changes.emplace_back(static_cast<std::size_t>(found - base.begin()), &named);
        else if (!named.second.IsDeleted())
            added.push_back(&named);
    }
    if (changes.empty() && added.empty())
        return base;
    std::ranges::sort(changes);

    std::vector<Named> merged;
    merged.reserve(base.size() + added.size());
    auto change = changes.begin();
    for (std::size_t position = 0; position < base.size(); ++position) {
        const Named& named = base.begin()[static_cast<std::ptrdiff_t>(position)];
        if (change == changes.end() || change->first != position) {
            merged.push_back(named);
        } else {
            if (!change->second->second.IsDeleted())
                merged.emplace_back(named.first, change->second->second);
            ++change;
        }
    }
    for (const Named* named : added)
        merged.push_back(*named);
    return Manifest::OfDistinct(std::move(merged));
}

} // namespace

// A patch is small beside its base and mostly in its order, so its names are found in turn, and the base's entries
// up to each are copied while the search has just read them: a large base is walked once. A patch that goes back in
// its base's order is merged the slower way. A base that no patch changes is shared rather than copied.
Manifest MergeManifests(const Manifest& base, const Manifest& patch) {
    NameCursor inBase(base);
    std::vector<Named> merged;
    // The base's entries before this position are merged already.
    std::size_t copied = 0;
    std::vector<const Named*> added;
    for (const Named& named : patch) {
        const auto found = inBase.find(named.first);
        if (found == base.end()) {
            if (!named.second.IsDeleted())
                added.push_back(&named);
            continue;
        }
        const auto position = static_cast<std::size_t>(found - base.begin());
        // Room for the base: the files that the patch adds are only counted at its end.
        if (copied == 0) {
            merged.reserve(base.size());
        } else if (position < copied) {
            // What was merged so far is let go before the merge starts over.
            merged = std::vector<Named>();
            return MergeInAnyOrder(base, patch);
        }
        merged.insert(merged.end(), base.begin() + static_cast<std::ptrdiff_t>(copied), found);
        if (!named.second.IsDeleted())
            merged.emplace_back(found->first, named.second);
        copied = position + 1;
    }
    if (copied == 0 && added.empty())
        return base;
    merged.reserve(merged.size() + (base.size() - copied) + added.size());
    merged.insert(merged.end(), base.begin() + static_cast<std::ptrdiff_t>(copied), base.end());
    for (const Named* named : added)
        merged.push_back(*named);
    return Manifest::OfDistinct(std::move(merged));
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

} // namespace Quill::Patch
