/*
 * Creates each template holder on its first use and never deletes it, so the references handed out
 * stay valid until the process ends.
 */
#include "richtext/bexa_rich_label_resource.h"

namespace Quill::RichText {

BexaRichLabelResource& BexaRichLabelResource::Inst() {
    static BexaRichLabelResource& inst = *new BexaRichLabelResource;
    return inst;
}

BexaRichLabelResource2& BexaRichLabelResource2::Inst() {
    static BexaRichLabelResource2& inst = *new BexaRichLabelResource2;
    return inst;
}

} // namespace Quill::RichText
