#include "core/plugin_common_defs.h"

#include "core/bundle_scrambler.h"
#include "script/hotfix.h"

namespace Quill::Engine {

Bytes PluginCommonDefs::GetSecretKey(std::int32_t bytesLength, std::int32_t length) {
    HOTFIX_STATIC(PluginCommonDefs, GetSecretKey, bytesLength, length);
    return BundleScrambler::Key(bytesLength, length);
}

bool PluginCommonDefs::IsEncryptBytes(std::optional<ByteView> bytes) {
    HOTFIX_STATIC(PluginCommonDefs, IsEncryptBytes, bytes);
    return bytes && BundleScrambler::IsScrambled(*bytes);
}

Bytes PluginCommonDefs::EncryptBytes(ByteView bytes) {
    HOTFIX_STATIC(PluginCommonDefs, EncryptBytes, bytes);
    return BundleScrambler::Scramble(bytes);
}

Bytes PluginCommonDefs::DecryptBytes(ByteView bytes) {
    HOTFIX_STATIC(PluginCommonDefs, DecryptBytes, bytes);
    return BundleScrambler::Unscramble(bytes);
}

Bytes PluginCommonDefs::DecryptBytes(ByteBuffer& buffer) {
    HOTFIX_STATIC(PluginCommonDefs, DecryptBytes, buffer);
    return BundleScrambler::UnscrambleInPlace(buffer.bytes);
}

} // namespace Quill::Engine
