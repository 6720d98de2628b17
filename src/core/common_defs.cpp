#include "core/common_defs.h"

#include "core/bundle_scrambler.h"
#include "core/log_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "script/machine.h"

#include <fmt/core.h>

namespace Quill::Core {
namespace {

constexpr std::string_view ENUM_ADVICE =
    "请检查CommonDefs_Enums.lua中是不是存在这个枚举，如果确定存在请推迟枚举类型的使用"
    "（比如从类构造函数移到Start方法里）以保证lua初始化完毕。";

} // namespace

std::int32_t CommonDefs::GetPCGameEnum(std::string_view enumName, const Script::Value& key) {
    HOTFIX_STATIC(CommonDefs, GetPCGameEnum, enumName, key);
    const auto members = Script::Machine::Inst().Globals().Get<Script::Table>(enumName);
    try {
        return members.Get<std::int32_t>(key);
    } catch (const std::exception& failure) {
        CLogMgr::LogError(
            fmt::format("{}, enum:{}, key:{}; {}", failure.what(), enumName, key.ToString(), ENUM_ADVICE));
        return 0;
    }
}

Bytes CommonDefs::GetSecretKey(std::int32_t bytesLength, std::int32_t length) {
    HOTFIX_STATIC(CommonDefs, GetSecretKey, bytesLength, length);
    return Core::BundleScrambler::Key(bytesLength, length);
}

bool CommonDefs::IsEncryptBytes(std::optional<ByteView> bytes) {
    HOTFIX_STATIC(CommonDefs, IsEncryptBytes, bytes);
    return bytes && Core::BundleScrambler::IsScrambled(*bytes);
}

Bytes CommonDefs::EncryptBytes(ByteView bytes) {
    HOTFIX_STATIC(CommonDefs, EncryptBytes, bytes);
    if (!IsEncryptBytes(bytes))
        return Core::BundleScrambler::Scramble(bytes);
    CLogMgr::Log("Need not Encrypt");
    return Bytes(bytes);
}

Bytes CommonDefs::DecryptBytes(ByteView bytes) {
    HOTFIX_STATIC(CommonDefs, DecryptBytes, bytes);
    return Core::BundleScrambler::Unscramble(bytes);
}

Bytes CommonDefs::DecryptBytes(ByteBuffer& buffer) {
    HOTFIX_STATIC(CommonDefs, DecryptBytes, buffer);
    return Core::BundleScrambler::UnscrambleInPlace(buffer.bytes);
}

} // namespace Quill::Core
