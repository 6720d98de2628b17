#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quill::Patch {

// A state of the game's content, written "412p3": a release, and the number of a patch on top of it.
struct ContentVersion {
    std::int32_t game = 0;
    std::int32_t patch = 0;

    static std::optional<ContentVersion> Parse(std::string_view text);
    std::string ToString() const;

    // Where a server keeps the release and the patch, below their bases. Both end in a slash.
    std::string ReleaseFolder() const;
    std::string PatchFolder() const;

    auto operator<=>(const ContentVersion&) const = default;
};

// What the update service answers, written "410:412p3": the oldest client that may update, and the newest content.
struct VersionLine {
    std::int32_t minEngine = 0;
    ContentVersion content;

    // No number may be negative; blanks around each are allowed.
    static std::optional<VersionLine> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const VersionLine&) const = default;
};

// The content that a client has, given the text of its store's version file. A damaged file, or one that an older
// client left behind, counts as none.
ContentVersion InstalledVersion(std::int32_t engineVersion, std::string_view versionFile);

} // namespace Quill::Patch
