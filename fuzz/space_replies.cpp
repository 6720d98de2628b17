#include "web/personal_space_records.h"
#include "web/personal_space_reply.h"

#include <cstdlib>
#include <string>

namespace {

using namespace Quill::Web;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Whatever a reply holds, decoding it never fails but by answering false; and a record that came of it reads back
// from its own text as the same record. The older variant cannot read that text back, since it refuses the nulls
// that unset arrays write, so the newer one reads it.
template <class R>
void Check(std::string_view text, bool newVariant) {
    R record{};
    std::string error;
    if (!DecodeReply(text, record, newVariant, error)) {
        Require(!error.empty());
        return;
    }
    const std::string written = EncodeRecord(record);
    R again{};
    Require(DecodeReply(written, again, true, error));
    Require(EncodeRecord(again) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool newVariant : {true, false}) {
        Check<CPersonalSpace_GetMoments_Ret>(text, newVariant);
        Check<CPersonalSpace_UserProfile_Ret>(text, newVariant);
        Check<Quill::Ref<CPersonalSpace_LBSRet>>(text, newVariant);
        Check<CPersonalSpace_GetMessages_Ret>(text, newVariant);
        Check<CPersonalSpace_PhotoRet>(text, newVariant);
    }
    return 0;
}
