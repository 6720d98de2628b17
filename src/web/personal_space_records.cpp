#include "web/personal_space_records.h"

namespace Quill::Web {

// The service reads a role without a gender as the first one.
CPersonalSpace_RoleInfo::CPersonalSpace_RoleInfo() : gender("0") {}

} // namespace Quill::Web
