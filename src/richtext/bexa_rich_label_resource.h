#pragma once

#include "core/waitable.h"

namespace Quill::RichText {

// The sprite template of the rich label's emoticons: a load that is always ready, whose `Resource` the launch fills
// with an inactive copy of the emoticon template. The resource manager pools the label's copies under its `Path`.
class BexaRichLabelResource final : public Core::WaitForResourceLoad {
public:
    static BexaRichLabelResource& Inst();

    bool IsReady() override { return true; }

private:
    BexaRichLabelResource() : WaitForResourceLoad("__BexaRichLabelResource__") {}
};

// A second holder of the same kind, for a second template.
class BexaRichLabelResource2 final : public Core::WaitForResourceLoad {
public:
    static BexaRichLabelResource2& Inst();

    bool IsReady() override { return true; }

private:
    BexaRichLabelResource2() : WaitForResourceLoad("__BexaRichLabelResource2__") {}
};

} // namespace Quill::RichText
