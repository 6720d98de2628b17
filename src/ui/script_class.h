#pragma once

#include <string>

namespace Plinth {
class SceneObject;
} // namespace Plinth

namespace Quill::UI {

// The script class of the nearest script window or script behaviour on `object` or above it: the one whose method
// compiled code runs when it calls a script on behalf of `object`. Empty when there is none.
std::string ScriptClassAround(Plinth::SceneObject& object);

} // namespace Quill::UI
