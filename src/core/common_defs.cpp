#include "core/common_defs.h"

#include "core/bundle_scrambler.h"
#include "core/log_mgr.h"
#include "script/hotfix.h"

namespace Quill {

Bytes CommonDefs::GetSecretKey(std::int32_t bytesLength, std::int32_t length) {
    HOTFIX_STATIC(CommonDefs, GetSecretKey, bytesLength, length);
    return BundleScrambler::Key(bytesLength, length);
}

bool CommonDefs::IsEncryptBytes(std::optional<ByteView> bytes) {
    HOTFIX_STATIC(CommonDefs, IsEncryptBytes, bytes);
    return bytes && BundleScrambler::IsScrambled(*bytes);
}

Bytes CommonDefs::EncryptBytes(ByteView bytes) {
    HOTFIX_STATIC(CommonDefs, EncryptBytes, bytes);
    if (!IsEncryptBytes(bytes))
        return BundleScrambler::Scramble(bytes);
    CLogMgr::Log("Need not Encrypt");
    return Bytes(bytes);
}

Bytes CommonDefs::DecryptBytes(ByteView bytes) {
    HOTFIX_STATIC(CommonDefs, DecryptBytes, bytes);
    return BundleScrambler::Unscramble(bytes);
}

Bytes CommonDefs::DecryptBytes(ByteBuffer& buffer) {
    HOTFIX_STATIC(CommonDefs, DecryptBytes, buffer);
    return BundleScrambler::UnscrambleInPlace(buffer.bytes);
}

} // namespace Quill
