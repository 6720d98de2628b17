/*
 * Converts between screen pixels and interface units. ActiveHeight decides how many units the
 * screen is high, and both the pixel adjustment and the object's scale derive from it. Enabled
 * roots register in a shared list, whose first entry answers for objects without a root above
 * them.
 */
#include "toolkit/root.h"

#include "base/numbers.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vellum {
namespace {

std::vector<Quill::Handle<ToolkitRoot>>& Roots() {
    // Never freed, so roots disabled while the program exits can still reach it.
    static auto& roots = *new std::vector<Quill::Handle<ToolkitRoot>>;
    return roots;
}

float ScreenAspect() {
    return static_cast<float>(Plinth::Screen::width) / static_cast<float>(std::max(Plinth::Screen::height, 1));
}

} // namespace

std::span<const Quill::Handle<ToolkitRoot>> ToolkitRoot::List() {
    // Drops handles whose root is gone, so the front entry can be used directly. The returned span
    // is valid only until the list next changes.
    std::erase_if(Roots(), [](const Quill::Handle<ToolkitRoot>& root) { return !root; });
    return Roots();
}

ToolkitRoot* ToolkitRoot::Find(const Plinth::SceneObject& object) {
    return const_cast<Plinth::SceneObject&>(object).GetComponent<ToolkitRoot>(Plinth::SceneObject::Reach::Parents);
}

float ToolkitRoot::GetPixelSizeAdjustment(const Plinth::SceneObject* object) {
    const ToolkitRoot* root = object ? Find(*object) : nullptr;
    if (!root && !List().empty())
        root = List().front().Get();
    return root ? root->PixelSizeAdjustment() : 1;
}

float ToolkitRoot::VirtualIPhoneXWidthMargin() {
    HOTFIX_STATIC(ToolkitRoot, VirtualIPhoneXWidthMargin);
    // On a 1440 pixel high screen shown as 720 units, the adjustment is 0.5 and a margin of 90
    // pixels becomes 45 units.
    return GetPixelSizeAdjustment(nullptr) * static_cast<float>(IPhoneXWidthMargin);
}

float ToolkitRoot::VirtualIPhoneXHeightMargin() {
    HOTFIX_STATIC(ToolkitRoot, VirtualIPhoneXHeightMargin);
    const float adjustment = GetPixelSizeAdjustment(nullptr);
    const float margin = adjustment * static_cast<float>(IPhoneXHeightMargin);
    if (logSink) {
        logSink(fmt::format("marginheight == {}", margin));
        logSink(fmt::format("pixelSizeAdjustment == {}", adjustment));
    }
    return margin;
}

int ToolkitRoot::ActiveHeight() const {
    const int screenHeight = std::max(Plinth::Screen::height, 2);
    const float aspect = ScreenAspect();
    const bool portraitShrunk = shrinkPortraitUI && Plinth::Screen::height > Plinth::Screen::width;
    if (scalingStyle == ScalingStyle::Flexible) {
        // Dividing by the aspect raises the unit count, which makes everything smaller: 600 by 800
        // gives 800 / 0.75, rounded to 1067.
        const int height = portraitShrunk ? Quill::RoundHalfToEven<int>(screenHeight / aspect) : screenHeight;
        // The upper limit is raised to the lower one if need be, since clamp requires them in
        // order.
        return std::clamp(height, minimumHeight, std::max(minimumHeight, maximumHeight));
    }
    // Both constrained styles are treated alike from here. Designed for 1280 by 720 and fitting
    // both ways, a 1024 by 768 screen gets 1280 / 1.333 = 960 units, while a wider one keeps 720.
    const float designed = static_cast<float>(manualWidth) / static_cast<float>(std::max(manualHeight, 1));
    // Fitting the width of a screen narrower than designed needs more height.
    if (fitWidth && (!fitHeight || aspect < designed))
        return Quill::RoundHalfToEven<int>(static_cast<float>(manualWidth) / aspect);
    return manualHeight;
}

int ToolkitRoot::DesignWidth() const {
    if (scalingStyle == ScalingStyle::Flexible)
        return Plinth::Screen::width;
    return fitWidth ? manualWidth : Quill::RoundHalfToEven<int>(static_cast<float>(manualHeight) * ScreenAspect());
}

float ToolkitRoot::PixelSizeAdjustment() const {
    return GetPixelSizeAdjustment(Plinth::Screen::height);
}

float ToolkitRoot::GetPixelSizeAdjustment(int screenHeight) const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(std::max(screenHeight, 1));
}

void ToolkitRoot::UpdateScale() {
    HOTFIX(ToolkitRoot, UpdateScale);
    // An orthographic size of 1 shows 2 world units from bottom to top, which ActiveHeight units
    // must fill.
    const float size = 2.0F / static_cast<float>(ActiveHeight());
    const Plinth::Vector3 scale{size, size, size};
    // This runs in every update, so the transform is written only when the scale differs.
    if (Owner().LocalScale() != scale)
        Owner().SetLocalScale(scale);
}

void ToolkitRoot::OnEnable() {
    Roots().emplace_back(this);
    UpdateScale();
}

void ToolkitRoot::OnDisable() {
    std::erase(Roots(), this);
}

} // namespace Vellum
