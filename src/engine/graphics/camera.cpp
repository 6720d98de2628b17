/*
 * Turns what a camera sees into draw submissions, and converts points between the world, the
 * viewport and pixels. A submission runs the hooks, clears, adds the renderers of the camera's
 * layers by queue and distance, then lets the drawers add theirs and runs the closing hooks;
 * rendering on demand wraps this in a pass on the camera's own target. The conversions and the
 * projection take their half extents from the same settings, so a change to that rule has to reach
 * them all or picking no longer matches the picture.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/draw_order.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Plinth {
namespace {

// The sort key of one renderer and what it draws. The serial differs for each entry, so that equal
// queues and ranks keep the order in which the renderers were found.
struct Visible {
    int queue;
    // Near things first where they hide others, which saves filling; far things first where they blend.
    float distanceRank;
    std::size_t serial;
    RenderItem item;
};

// The span looks into a list that the next call refills, so it has to be used up before another
// camera is submitted.
std::span<const Visible> InDrawingOrder(const Matrix4& worldToCamera, int layerMask) {
    static auto& visible = *new std::vector<Visible>;
    visible.clear();
    const DirectionalLight* light = DirectionalLight::Main();
    const std::optional<RenderPass::Lighting> lighting = light ? std::optional(light->Lighting()) : std::nullopt;
    for (const Handle<Renderer>& each : Renderer::Running()) {
        Renderer* renderer = each.Get();
        if (!renderer)
            continue;
        const SceneObject& owner = renderer->Owner();
        RenderItem item;
        // The layer is tested first, so that renderers on other layers are not prepared. A mask of
        // 5 (binary 101) lets through layers 0 and 2.
        if (!(layerMask >> owner.Layer() & 1) || !renderer->Prepare(item, lighting ? &*lighting : nullptr))
            continue;
        item.block = renderer->propertyBlock.Get();
        const int queue = item.material->RenderQueue();
        // An owner behind the camera counts as distance 0. `fmax` also turns a NaN into 0, which
        // as a key would break the sort.
        const float distance = std::fmax(worldToCamera.TransformPoint(owner.Position()).z, 0.0F);
        // The sort is ascending, so blended things get a negative rank: distances 2 and 10 become
        // -2 and -10, and the farther one is drawn first.
        const float rank = queue < RenderQueues::TRANSPARENT ? distance : -distance;
        visible.push_back({queue, rank, visible.size(), item});
    }
    std::ranges::sort(visible, {}, [](auto& each) { return std::tie(each.queue, each.distanceRank, each.serial); });
    return visible;
}

std::vector<CameraDrawer*>& Drawers() {
    static auto& drawers = *new std::vector<CameraDrawer*>;
    return drawers;
}

} // namespace

void Camera::AddDrawer(CameraDrawer& drawer) {
    Drawers().push_back(&drawer);
}

Matrix4 Camera::WorldToClip(PixelSize size) const {
    // A scale of 1 keeps the owner's own scale out of the view.
    return Projection(size) * Matrix4::Compose(Owner().Position(), Owner().Rotation(), {1, 1, 1}).Inverse();
}

Vector2 Camera::HalfExtent(PixelSize size) const {
    // The field of view is a full angle in degrees, hence 360 and not 180: 60 gives the tangent of
    // 30 degrees, about 0.577.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    return {halfHeight * static_cast<float>(size.width) / static_cast<float>(size.height), halfHeight};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point, PixelSize size) const {
    const Vector2 half = HalfExtent(size);
    // A perspective view widens with the distance, an orthographic one does not.
    const float scale = orthographic ? 1 : point.z;
    const Vector3 local{(point.x * 2 - 1) * half.x * scale, (point.y * 2 - 1) * half.y * scale, point.z};
    return Owner().Position() + Owner().Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point, PixelSize size) const {
    const Vector2 half = HalfExtent(size);
    const Vector3 local = Owner().Rotation().Inverse() * (point - Owner().Position());
    // A point level with the camera has a z of 0 and would divide by zero. One behind it comes out
    // mirrored in x and y, and only the negative z of the result tells.
    const float scale = orthographic || local.z == 0 ? 1 : local.z;
    return {(local.x / (half.x * scale) + 1) / 2, (local.y / (half.y * scale) + 1) / 2, local.z};
}

Ray Camera::ScreenPointToRay(Vector2 pixel, PixelSize size) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    const float halfWidth = halfHeight * static_cast<float>(size.width) / static_cast<float>(size.height);
    const float x = (pixel.x / static_cast<float>(size.width) * 2 - 1) * halfWidth;
    const float y = (pixel.y / static_cast<float>(size.height) * 2 - 1) * halfHeight;
    const Quaternion turn = Owner().Rotation();
    const Vector3 position = Owner().Position();
    if (orthographic)
        return {position + turn * Vector3{x, y, nearPlane}, turn * Vector3{0, 0, 1}};
    // Left with a z of 1 until the origin is found, so that `way * nearPlane` ends on the near
    // plane; a unit vector would fall short of it away from the centre.
    const Vector3 way = turn * Vector3{x, y, 1};
    return {position + way * nearPlane, way / way.Length()};
}

void Camera::Render() {
    if (!m_Target || !m_Target->IsAlive())
        throw std::logic_error("the camera has no target texture");
    RenderPass pass(*m_Target);
    // Shared by every camera and kept, so that a render each frame costs no memory; a render never starts another.
    static auto& order = *new DrawOrder;
    order.Begin(pass);
    Submit(order);
    order.Finish();
}

template <class Call>
void Camera::TellHooks(Call call) {
    // By index and held, since a hook may add or remove components.
    for (std::size_t at = 0; at < Owner().Components().size(); ++at) {
        const Ref<Component> component = Owner().Components()[at];
        if (auto* hooks = dynamic_cast<CameraHooks*>(component.Get()); hooks && component->IsAlive())
            call(*hooks);
    }
}

void Camera::Submit(DrawOrder& order) {
    TellHooks([&](CameraHooks& hooks) { hooks.OnPreCull(*this); });
    TellHooks([&](CameraHooks& hooks) { hooks.OnPreRender(*this, order); });
    order.Resume();
    Color background = backgroundColor;
    // Nothing lies behind the screen.
    if (!m_Target)
        background.a = 1;
    // A clear also draws what is waiting. With `Nothing` there is no such break, and this camera's
    // calls are sorted among those already submitted.
    if (clearMode != ClearMode::Nothing)
        order.Clear(clearMode == ClearMode::ColorAndDepth ? std::optional(background) : std::nullopt);

    // Taken after the hooks, so that a camera moved by one of them is drawn from its new place.
    const Matrix4 worldToCamera = Matrix4::Compose(Owner().Position(), Owner().Rotation(), {1, 1, 1}).Inverse();
    const Matrix4 worldToClip = Projection(order.Size()) * worldToCamera;
    for (const auto& [queue, rank, serial, item] : InDrawingOrder(worldToCamera, layerMask)) {
        order.Submit({item.mesh,
                      item.material,
                      worldToClip * item.localToWorld,
                      {0, item.mesh->Triangles().size()},
                      {queue, Depth()},
                      item.extras,
                      item.block});
    }
    for (CameraDrawer* drawer : Drawers())
        drawer->Submit(order, *this, worldToClip);
    TellHooks([&](CameraHooks& hooks) { hooks.OnPostRender(*this, order); });
    order.Resume();
}

Matrix4 Camera::Projection(PixelSize size) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    const float y = 1 / halfHeight;
    const float x = y * static_cast<float>(size.height) / static_cast<float>(size.width);
    const float range = farPlane - nearPlane;
    // Depth runs from -1 at the near plane to 1 at the far one. With planes at 1 and 3, range and
    // middle are both 2: in perspective z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3
    // = 1.
    const float middle = (farPlane + nearPlane) / range;
    if (orthographic)
        return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, 2 / range, 0, 0, 0, -middle, 1}};
    return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, middle, 1, 0, 0, -2 * farPlane * nearPlane / range, 0}};
}

} // namespace Plinth
