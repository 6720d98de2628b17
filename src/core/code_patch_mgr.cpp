#include "core/code_patch_mgr.h"

#include "base/settings.h"
#include "base/text.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "script/convert.h"

#include <algorithm>

namespace Quill::Core {
namespace {

constexpr std::uint8_t SCRIPT_KIND = 3;
constexpr std::size_t HEADER_SIZE = 3;
constexpr std::size_t MAX_MESSAGE_SIZE = 65535;
constexpr std::size_t MASK_SIZE = 20;

// Masks or unmasks all that follows the kind: the big-endian length of the text, then the text backwards.
Bytes Masked(Bytes body) {
    const Bytes mask = Settings::Hex("code_patch.mask");
    if (mask.size() != MASK_SIZE)
        throw FormatError("the setting \"code_patch.mask\" must be 20 bytes");
    ApplyMask(body, mask);
    return body;
}

} // namespace

CodePatchMgr& CodePatchMgr::Inst() {
    static CodePatchMgr& inst = *new CodePatchMgr;
    return inst;
}

void CodePatchMgr::ApplyPatch(std::uint32_t serverGroupId, std::uint32_t patchId, ByteView message) {
    if (ByteReader(message).Read<std::uint8_t>() != SCRIPT_KIND || message.size() > MAX_MESSAGE_SIZE)
        return;
    if (serverGroupId != 0 && patchId != 0 && serverGroupId == CurrenServerGroupId && patchId <= CurrentPatchId)
        return;

    std::string text = Decoder(message);
    CLogMgr::Log(text);
    try {
        Lua::LuaEnv().Run<void>(text);
        CurrentPatchId = patchId;
        CurrenServerGroupId = serverGroupId;
    } catch (const Script::Error& error) {
        CLogMgr::Log(error.what());
        RetryList.push_back(std::move(text));
    }
}

void CodePatchMgr::RetryPatch() {
    // Taken first, since a patch may apply or retry patches itself.
    for (const std::string& text : std::exchange(RetryList, {})) {
        try {
            Lua::LuaEnv().Run<void>(text);
        } catch (const Script::Error& error) {
            CLogMgr::LogError(error.what());
        }
    }
}

std::string CodePatchMgr::Decoder(ByteView message) {
    if (message.size() < HEADER_SIZE)
        throw FormatError("the code patch has no header");
    const Bytes body = Masked(Bytes(message.substr(1)));
    ByteReader reader(body);
    const std::size_t high = reader.Read<std::uint8_t>();
    const ByteView backwards = reader.Take(high << 8 | reader.Read<std::uint8_t>());
    return WellFormed(std::string(backwards.rbegin(), backwards.rend()));
}

Bytes CodePatchMgr::Encoder(std::string_view text) {
    if (HEADER_SIZE + text.size() > MAX_MESSAGE_SIZE)
        throw std::length_error("the text is too long for a code patch");
    Bytes body{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    body.append(text.rbegin(), text.rend());
    return static_cast<char>(SCRIPT_KIND) + Masked(std::move(body));
}

} // namespace Quill::Core
