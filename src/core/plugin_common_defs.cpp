/*
 * Each method hands its arguments on unchanged to `BundleScrambler`. The macro stands first in
 * each, so that a script's replacement comes before the compiled body.
 */
#include "core/plugin_common_defs.h"

#include "core/bundle_scrambler.h"
#include "script/hotfix.h"

namespace Quill::Core {

Bytes PluginCommonDefs::GetSecretKey(std::int32_t bytesLength, std::int32_t length) {
    HOTFIX_STATIC(PluginCommonDefs, GetSecretKey, bytesLength, length);
    return Core::BundleScrambler::Key(bytesLength, length);
}

// An absent value counts as not encrypted, and the test before `&&` keeps it from being
// dereferenced.
bool PluginCommonDefs::IsEncryptBytes(std::optional<ByteView> bytes) {
    HOTFIX_STATIC(PluginCommonDefs, IsEncryptBytes, bytes);
    return bytes && Core::BundleScrambler::IsScrambled(*bytes);
}

Bytes PluginCommonDefs::EncryptBytes(ByteView bytes) {
    HOTFIX_STATIC(PluginCommonDefs, EncryptBytes, bytes);
    return Core::BundleScrambler::Scramble(bytes);
}

Bytes PluginCommonDefs::DecryptBytes(ByteView bytes) {
    HOTFIX_STATIC(PluginCommonDefs, DecryptBytes, bytes);
    return Core::BundleScrambler::Unscramble(bytes);
}

// Works on the caller's own bytes, so copy them first if the scrambled form is still needed.
Bytes PluginCommonDefs::DecryptBytes(ByteBuffer& buffer) {
    HOTFIX_STATIC(PluginCommonDefs, DecryptBytes, buffer);
    return Core::BundleScrambler::UnscrambleInPlace(buffer.bytes);
}

} // namespace Quill::Core
