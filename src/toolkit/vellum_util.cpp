#include "toolkit/vellum_util.h"

#include "engine/box_collider.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"

namespace Vellum {
namespace {

constexpr float TOUCH_REACH = 100;

} // namespace

int VellumUtil::UILayerMask() {
    static const int mask = [] {
        const int layer = Plinth::Layers::NameToLayer("UI");
        return layer < 0 ? 0 : static_cast<int>(1U << layer);
    }();
    return mask;
}

bool VellumUtil::HasTouchOnUI(Plinth::Vector3 pos) {
    HOTFIX_STATIC(VellumUtil, HasTouchOnUI, pos);
    const Plinth::Camera* camera = ToolkitCamera::CurrentCamera();
    if (!camera || Plinth::Screen::height <= 0)
        return false;
    const Plinth::Ray ray = camera->ScreenPointToRay({pos.x, pos.y}, {Plinth::Screen::width, Plinth::Screen::height});
    return !Plinth::BoxCollider::RaycastAll(ray.origin, ray.direction, UILayerMask(), TOUCH_REACH).empty();
}

} // namespace Vellum
