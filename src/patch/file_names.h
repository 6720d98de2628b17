#pragma once

#include <string_view>

// The names that the client and the publishing tools agree on.
namespace Quill::Patch {

// In the patch store, beside the patched files.
inline constexpr std::string_view VERSION_FILENAME = "version.txt";
// The list in the patch store, and also the asset inside a manifest's bundle.
inline constexpr std::string_view CHECKSUM_FILENAME = "checksum.asset";
inline constexpr std::string_view CHECKSUM_BUNDLE_NAME = "checksum.asset.assetbundle";
// In the patch store while an update removes the files that its build no longer has.
inline constexpr std::string_view DROPPED_FILENAME = "dropped.asset";
inline constexpr std::string_view BUILD_CONFIG_FILENAME = "build_config.txt";

// The one file that is in no package. It is served alone, under its last name, and is stored but never run.
inline constexpr std::string_view CODE_BUNDLE_PATH = "assets/res/code.bytes.assetbundle";
inline constexpr std::string_view CODE_BUNDLE_FILENAME = CODE_BUNDLE_PATH.substr(CODE_BUNDLE_PATH.rfind('/') + 1);

// Below the root of the update service; {0} is the engine version.
inline constexpr std::string_view REMOTE_VERSION_PATH = "Pelbix/{0}/ad_version.txt";
// The folder of patches at the root of the CDN, and that of releases inside it.
inline constexpr std::string_view REMOTE_PATCH_FOLDER = "Pelbix_patch";
inline constexpr std::string_view REMOTE_GAME_FOLDER = "game";
inline constexpr std::string_view REMOTE_PLATFORM = "android";

} // namespace Quill::Patch
