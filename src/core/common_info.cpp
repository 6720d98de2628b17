#include "core/common_info.h"

#include "script/hotfix.h"

namespace Quill::Engine {

CommonInfo::CommonInfo() {
    HOTFIX_CTOR(CommonInfo);
}

} // namespace Quill::Engine
