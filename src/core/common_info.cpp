#include "core/common_info.h"

#include "script/hotfix.h"

namespace Quill::Core {

CommonInfo::CommonInfo() {
    HOTFIX_CTOR(CommonInfo);
}

} // namespace Quill::Core
