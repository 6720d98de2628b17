#include "core/utility.h"
#include "engine/gestures.h"
#include "script/convert.h"
#include "script/hotfix.h"

namespace Quill::Core {

void Utility::Gesture2LuaTable(const Plinth::Gesture* gesture, const Script::Table& table) {
    HOTFIX_STATIC(Utility, Gesture2LuaTable, gesture, table);
    if (!gesture || !table)
        return;
    const Plinth::Gesture& g = *gesture;
    table.Set("swipe", static_cast<int>(g.swipe));
    table.Set("swipeLength", g.swipeLength);
    table.Set("swipeVectorX", g.swipeVector.x);
    table.Set("swipeVectorY", g.swipeVector.y);
    table.Set("startPositionX", g.startPosition.x);
    table.Set("startPositionY", g.startPosition.y);
    table.Set("positionX", g.position.x);
    table.Set("positionY", g.position.y);
    table.Set("deltaPositionX", g.deltaPosition.x);
    table.Set("deltaPositionY", g.deltaPosition.y);
    table.Set("deltaPinch", g.deltaPinch);
    table.Set("twistAngle", g.twistAngle);
    table.Set("twoFingerDistance", g.twoFingerDistance);
    table.Set("fingerIndex", g.fingerIndex);
    table.Set("touchCount", g.touchCount);
    table.Set("actionTime", g.actionTime);
    table.Set("deltaTime", g.deltaTime);
    table.Set("isGuiCamera", g.isGuiCamera);
    table.Set("isOverGui", g.isOverGui);
}

} // namespace Quill::Core
