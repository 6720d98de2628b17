#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::Core {

// Runs the script text that the game server sends to mend a running client, once per patch. The mask of the setting
// "code_patch.mask" only obscures a patch: nothing but the connection vouches for where it came from.
class CodePatchMgr : public Object {
public:
    static CodePatchMgr& Inst();

    // Ignores a message of another kind, an oversized one and a patch that has run. A patch that fails is logged
    // and kept for `RetryPatch`. A truncated message raises `FormatError`.
    static void ApplyPatch(std::uint32_t serverGroupId, std::uint32_t patchId, ByteView message);
    // Gives each failed patch one more run.
    static void RetryPatch();

    static std::string Decoder(ByteView message);
    // What a server sends for `text`.
    static Bytes Encoder(std::string_view text);

    static inline std::vector<std::string> RetryList;
    static inline std::uint32_t CurrentPatchId = 0;
    static inline std::uint32_t CurrenServerGroupId = 0;

private:
    CodePatchMgr() = default;
};

} // namespace Quill::Core
