/*
 * Reads and writes the short texts that name content versions, and derives server folders from
 * them. A `VersionLine` splits off its engine number and leaves the rest to `ContentVersion`. Text
 * that does not parse gives an empty optional, which `InstalledVersion` turns into a plain release
 * without patches.
 */
#include "patch/versions.h"

#include "base/numbers.h"
#include "base/text.h"
#include "patch/file_names.h"

#include <fmt/core.h>

namespace Quill::Patch {

std::optional<ContentVersion> ContentVersion::Parse(std::string_view text) {
    const std::size_t letter = text.find('p');
    if (letter == std::string_view::npos)
        return std::nullopt;
    const auto game = ParseNumber<std::int32_t>(text.substr(0, letter));
    // For "412p3" the letter is at 3, so the halves are "412" and "3". Both must be numbers, so
    // "412p" is no version; an unpatched release is "412p0".
    const auto patch = ParseNumber<std::int32_t>(text.substr(letter + 1));
    if (!game || !patch || *game < 0 || *patch < 0)
        return std::nullopt;
    return ContentVersion{*game, *patch};
}

std::string ContentVersion::ToString() const {
    return fmt::format("{}p{}", game, patch);
}

std::string ContentVersion::ReleaseFolder() const {
    // The release folder leaves out the patch number: 412p0 and 412p3 share one release folder,
    // but each has its own patch folder.
    return fmt::format("{}/{}/", game, REMOTE_PLATFORM);
}

std::string ContentVersion::PatchFolder() const {
    return fmt::format("{}/{}/", ToString(), REMOTE_PLATFORM);
}

std::optional<VersionLine> VersionLine::Parse(std::string_view text) {
    text = WithoutByteOrderMark(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto minEngine = ParseNumber<std::int32_t>(text.substr(0, colon));
    const auto content = ContentVersion::Parse(text.substr(colon + 1));
    if (!minEngine || *minEngine < 0 || !content)
        return std::nullopt;
    return VersionLine{*minEngine, *content};
}

std::string VersionLine::ToString() const {
    return fmt::format("{}:{}", minEngine, content.ToString());
}

ContentVersion InstalledVersion(std::int32_t engineVersion, std::string_view versionFile) {
    // Only the first line counts. Without a line break `find_first_of` gives npos, and the whole
    // text is taken.
    const auto stored = ContentVersion::Parse(versionFile.substr(0, versionFile.find_first_of("\r\n")));
    // With "412p3" stored, engine 410 or 412 keeps 412p3, while engine 413 starts at 413p0.
    return stored && stored->game >= engineVersion ? *stored : ContentVersion{engineVersion, 0};
}

} // namespace Quill::Patch
