#pragma once

#include "patch/checksum_data.h"
#include "patch/name_table.h"

#include <span>
#include <vector>

namespace Quill::Patch {

// The files of a build, or of a patch, by name.
using Manifest = NameTable<CheckSumData>;

// Raises `FormatError` for a name that is there twice, or that the patch store could not hold safely.
Manifest ManifestOf(std::span<const CheckSumData> entries);

// `base` with the entries of `patch`, and without the files that `patch` marks as deleted.
Manifest MergeManifests(const Manifest& base, const Manifest& patch);

// Whether `manifest` has this file at this version.
bool HasVersion(const Manifest& manifest, const CheckSumData& entry);

// What must be merged into `base` to get `target`.
std::vector<CheckSumData> DifferenceOf(const Manifest& base, const Manifest& target);

} // namespace Quill::Patch
