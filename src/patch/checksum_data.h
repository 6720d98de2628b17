#pragma once

#include "base/bytes.h"
#include "base/hash.h"
#include "patch/name_table.h"

#include <cstdint>
#include <string>

namespace Quill::Patch {

// One file of a build, or the marker that says that the build no longer has it.
struct CheckSumData {
    // From the root of the build. Manifests share it with their index, so that copying an entry copies no text.
    Patch::SharedName filename;
    std::int32_t filesize = 0;
    // The halves of the MD5 digest, each read as a big-endian number.
    std::uint64_t checksum1 = 0;
    std::uint64_t checksum2 = 0;
    // The game version and the patch in which the file last changed. They name its package.
    std::int32_t version = 0;
    std::int32_t patchVersion = 0;

    // An entry for these bytes, with both versions 0. Raises for a file too large to be described.
    static CheckSumData Of(std::string_view filename, ByteView content);
    static CheckSumData DeletionOf(std::string_view filename) {
        return {Patch::SharedName(filename), -1, 0, 0, -1, -1};
    }

    bool IsDeleted() const;
    // Orders by name, UTF-16 unit by unit.
    int CompareTo(const CheckSumData& other) const;

    // Raises `FormatError` unless this is the content that the entry describes.
    void Verify(ByteView content) const;
    bool HasContentOf(const CheckSumData& other) const;
    bool HasVersionOf(const CheckSumData& other) const;

    bool operator==(const CheckSumData&) const = default;
};

// The order of `CheckSumData::CompareTo` as it is built, whatever a script put in its place.
int CompareFileNames(std::string_view a, std::string_view b);

// The limits by which the files of a manifest are packed. Sizes count the package's header.
struct PackageMetaInfo {
    // How many of the newest versions have packages of their own. All others share the "old" ones.
    std::int32_t recentPatchCount = 0;
    std::int32_t recentMaxFile = 0;
    std::int32_t recentMaxSize = 0;
    std::int32_t oldMaxFile = 0;
    std::int32_t oldMaxSize = 0;
};

void ComputeChecksum(ByteView content, std::uint64_t& checksum1, std::uint64_t& checksum2);
void SplitDigest(const Md5Digest& digest, std::uint64_t& checksum1, std::uint64_t& checksum2);

} // namespace Quill::Patch
