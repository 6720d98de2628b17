/*
 * Registers the rectangle, widget, texture, panel and root types of the toolkit with the script
 * binder. BindWidgets is the way in and runs the helpers so that ToolkitRect is registered before
 * ToolkitWidget and ToolkitPanel, which name it as their base. Values with accessors go through
 * the component's own code, while those bound by a data member pointer are written without a
 * setter of the class. The lists of panels, widgets and roots, kept as handles in C++, pass
 * through LiveMembers, so scripts get a fresh list of living objects at each read.
 */
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bindings/lists.h"
#include "toolkit/panel.h"
#include "toolkit/pivot.h"
#include "toolkit/render_queue_manage.h"
#include "toolkit/root.h"
#include "toolkit/texture.h"
#include "toolkit/widget.h"

namespace Vellum {
namespace {

using namespace Quill::Script;

void BindRects() {
    using Anchor = ToolkitRect::AnchorPoint;
    // The anchor's three values can be written one by one or through Set, which is bound as it
    // stands in C++.
    Class<Anchor>("ToolkitRect.AnchorPoint")
        .Constructor<>()
        .Stored("target", &Anchor::target)
        .Stored("relative", &Anchor::relative)
        .Stored("absolute", &Anchor::absolute)
        .Method("Set", &Anchor::Set);
    Enum<ToolkitRect::AnchorUpdate>("ToolkitRect.AnchorUpdate", {{"OnEnable", ToolkitRect::AnchorUpdate::OnEnable},
                                                                 {"OnUpdate", ToolkitRect::AnchorUpdate::OnUpdate},
                                                                 {"OnStart", ToolkitRect::AnchorUpdate::OnStart}});

    // The four anchors and updateAnchors are bound to the data members, so assigning one calls no
    // setter of ToolkitRect. SetAnchor has two forms here, a target alone or a target with four
    // whole numbers, and Pick tells them apart by parameter list. Scripts call MarkChanged by the
    // name Invalidate, so a search for the C++ name will not find those calls.
    Class<ToolkitRect, Plinth::Behaviour>("ToolkitRect")
        .Stored("leftAnchor", &ToolkitRect::leftAnchor)
        .Stored("rightAnchor", &ToolkitRect::rightAnchor)
        .Stored("bottomAnchor", &ToolkitRect::bottomAnchor)
        .Stored("topAnchor", &ToolkitRect::topAnchor)
        .Stored("updateAnchors", &ToolkitRect::updateAnchors)
        .Field("onAnchor", &ToolkitRect::onAnchor)
        .Property("isAnchored", &ToolkitRect::IsAnchored)
        .Method("SetAnchor", Pick<SceneObject*>(&ToolkitRect::SetAnchor))
        .Method("SetAnchor", Pick<SceneObject*, int, int, int, int>(&ToolkitRect::SetAnchor))
        .Method("ResetAnchors", &ToolkitRect::ResetAnchors)
        .Method("ResetAndUpdateAnchors", &ToolkitRect::ResetAndUpdateAnchors)
        .Method("UpdateAnchors", &ToolkitRect::UpdateAnchors)
        .Property("alpha", &ToolkitRect::Alpha, &ToolkitRect::SetAlpha)
        .Property("finalAlpha", &ToolkitRect::FinalAlpha)
        .Property("localCorners", &ToolkitRect::LocalCorners)
        .Property("worldCorners", &ToolkitRect::WorldCorners)
        .Method("GetSides", &ToolkitRect::GetSides)
        .Method("Invalidate", &ToolkitRect::MarkChanged);
}

void BindWidget() {
    // Pivot is a type of its own in the namespace, but scripts see it as nested in ToolkitWidget.
    // The names run row by row from the top left to the bottom right.
    Enum<Pivot>("ToolkitWidget.Pivot", {{"TopLeft", Pivot::TopLeft},
                                        {"Top", Pivot::Top},
                                        {"TopRight", Pivot::TopRight},
                                        {"Left", Pivot::Left},
                                        {"Center", Pivot::Center},
                                        {"Right", Pivot::Right},
                                        {"BottomLeft", Pivot::BottomLeft},
                                        {"Bottom", Pivot::Bottom},
                                        {"BottomRight", Pivot::BottomRight}});

    // There are two ways to a pivot offset: the property asks a widget, through the member that
    // takes no argument, and the static function takes a Pivot value and needs no widget. The
    // names differ just in the case of the first letter. mainTexture, panel and isVisible are
    // registered without a setter.
    Class<ToolkitWidget, ToolkitRect>("ToolkitWidget")
        .Stored("width", &ToolkitWidget::Width, &ToolkitWidget::SetWidth)
        .Stored("height", &ToolkitWidget::Height, &ToolkitWidget::SetHeight)
        .Stored("pivot", &ToolkitWidget::Pivot, &ToolkitWidget::SetPivot)
        .Stored("color", &ToolkitWidget::Color, &ToolkitWidget::SetColor)
        .Stored("depth", &ToolkitWidget::Depth, &ToolkitWidget::SetDepth)
        .Stored("material", &ToolkitWidget::Material, &ToolkitWidget::SetMaterial)
        .Stored("drawRegion", &ToolkitWidget::DrawRegion, &ToolkitWidget::SetDrawRegion)
        .Stored("autoResizeBoxCollider", &ToolkitWidget::autoResizeBoxCollider)
        .Field("onChange", &ToolkitWidget::onChange)
        .Method("SetDimensions", &ToolkitWidget::SetDimensions)
        .Property("localSize", &ToolkitWidget::LocalSize)
        .Property("pivotOffset", Pick<>(&ToolkitWidget::PivotOffset))
        .Property("drawingDimensions", &ToolkitWidget::DrawingDimensions)
        .Property("mainTexture", &ToolkitWidget::MainTexture)
        .Property("panel", &ToolkitWidget::Panel)
        .Property("isVisible", &ToolkitWidget::IsVisible)
        .Method("ParentHasChanged", &ToolkitWidget::ParentHasChanged)
        .Method("ResizeCollider", &ToolkitWidget::ResizeCollider)
        .Method("MarkAsChanged", &ToolkitWidget::MarkAsChanged)
        .Static("PivotOffset", Pick<Pivot>(&Vellum::PivotOffset));

    // The base class registers mainTexture with a getter alone; here the same name comes with a
    // setter, so it can be assigned on a texture widget. "shader" goes through ShaderName and
    // SetShaderName, while TargetName and AutoRelease are plain data members.
    Class<ToolkitTexture, ToolkitWidget>("ToolkitTexture")
        .Stored("mainTexture", &ToolkitTexture::MainTexture, &ToolkitTexture::SetMainTexture)
        .Stored("uvRect", &ToolkitTexture::UvRect, &ToolkitTexture::SetUvRect)
        .Stored("shader", &ToolkitTexture::ShaderName, &ToolkitTexture::SetShaderName)
        .Field("TargetName", &ToolkitTexture::TargetName)
        .Field("AutoRelease", &ToolkitTexture::AutoRelease)
        .Method("MakePixelPerfect", &ToolkitTexture::MakePixelPerfect);
}

void BindPanel() {
    // Clipping and RenderQueue mean the enums here; ToolkitPanel has getters of the same names,
    // which is why those are written with the class in front below.
    Enum<Clipping>("ToolkitPanel.Clipping", {{"None", Clipping::None}, {"SoftClip", Clipping::SoftClip}});
    Enum<RenderQueue>("ToolkitPanel.RenderQueue", {{"Automatic", RenderQueue::Automatic},
                                                   {"StartAt", RenderQueue::StartAt},
                                                   {"Explicit", RenderQueue::Explicit}});

    // "list" and "widgets" are built anew on each read, and adding to or removing from the result
    // does not change the panel's own list. Dead handles are left out, so positions may shift: of
    // the handles A, dead, C a script sees A and C, with C at index 1 instead of 2. "alpha" is
    // registered again with the panel's own accessors, although ToolkitRect has one too. "Refresh"
    // calls Rebuild, and IsVisible is offered in the form that takes a widget.
    Class<ToolkitPanel, ToolkitRect>("ToolkitPanel")
        .StaticProperty("list", [] { return LiveMembers(ToolkitPanel::List()); })
        .Static("Find", &ToolkitPanel::Find)
        .Stored("depth", &ToolkitPanel::Depth, &ToolkitPanel::SetDepth)
        .Stored("alpha", &ToolkitPanel::Alpha, &ToolkitPanel::SetAlpha)
        .Stored("clipping", &ToolkitPanel::Clipping, &ToolkitPanel::SetClipping)
        .Stored("baseClipRegion", &ToolkitPanel::BaseClipRegion, &ToolkitPanel::SetBaseClipRegion)
        .Stored("clipOffset", &ToolkitPanel::ClipOffset, &ToolkitPanel::SetClipOffset)
        .Stored("clipSoftness", &ToolkitPanel::ClipSoftness, &ToolkitPanel::SetClipSoftness)
        .Stored("renderQueue", &ToolkitPanel::RenderQueue, &ToolkitPanel::SetRenderQueue)
        .Stored("startingRenderQueue", &ToolkitPanel::StartingRenderQueue, &ToolkitPanel::SetStartingRenderQueue)
        .Field("onClipMove", &ToolkitPanel::onClipMove)
        .Property("finalClipRegion", &ToolkitPanel::FinalClipRegion)
        .Property("hasClipping", &ToolkitPanel::HasClipping)
        .Property("drawCallCount", &ToolkitPanel::DrawCallCount)
        .Property("firstRenderQueue", &ToolkitPanel::FirstRenderQueue)
        .Property("widgets", [](const ToolkitPanel& self) { return LiveMembers(self.Widgets()); })
        .Method("IsVisible", Pick<const ToolkitWidget&>(&ToolkitPanel::IsVisible))
        .Method("MarkDirty", &ToolkitPanel::MarkDirty)
        .Method("Refresh", &ToolkitPanel::Rebuild)
        .Method("addRenderQueueManage", &ToolkitPanel::addRenderQueueManage)
        .Method("removeRenderQueueManage", &ToolkitPanel::removeRenderQueueManage);

    // Assigning "panel" sets the data member and nothing more; it does not call the panel's
    // addRenderQueueManage, which is a separate method for scripts.
    Class<RenderQueueManage, Plinth::Behaviour>("RenderQueueManage")
        .Stored("panel", &RenderQueueManage::panel)
        .Method("setRenderQueueValue", &RenderQueueManage::setRenderQueueValue)
        .Method("getAddMaxRenderQueueValue", &RenderQueueManage::getAddMaxRenderQueueValue)
        .Method("getMinRenderQueueValue", &RenderQueueManage::getMinRenderQueueValue);
}

void BindRoot() {
    Enum<ScalingStyle>("ToolkitRoot.Scaling", {{"Flexible", ScalingStyle::Flexible},
                                               {"Constrained", ScalingStyle::Constrained},
                                               {"ConstrainedOnMobiles", ScalingStyle::ConstrainedOnMobiles}});
    // The adaptation switch has two names: s_EnableIPhoneXAdaptation is the variable itself, while
    // EnableIPhoneXAdaptation goes through the getter and setter, so writing the first skips
    // whatever the setter does. The two margins can be written, but their Virtual counterparts
    // have getters alone. The scaling values, from scalingStyle to shrinkPortraitUI, are data
    // members, and assigning them calls no method of ToolkitRoot.
    Class<ToolkitRoot, Plinth::Behaviour>("ToolkitRoot")
        .StaticProperty("list", [] { return LiveMembers(ToolkitRoot::List()); })
        .Static("GetPixelSizeAdjustment", Pick<const SceneObject*>(&ToolkitRoot::GetPixelSizeAdjustment))
        .StaticField("s_EnableIPhoneXAdaptation", &ToolkitRoot::s_EnableIPhoneXAdaptation)
        .StaticProperty("EnableIPhoneXAdaptation", &ToolkitRoot::EnableIPhoneXAdaptation,
                        &ToolkitRoot::SetEnableIPhoneXAdaptation)
        .StaticField("IPhoneXWidthMargin", &ToolkitRoot::IPhoneXWidthMargin)
        .StaticField("IPhoneXHeightMargin", &ToolkitRoot::IPhoneXHeightMargin)
        .StaticProperty("VirtualIPhoneXWidthMargin", &ToolkitRoot::VirtualIPhoneXWidthMargin)
        .StaticProperty("VirtualIPhoneXHeightMargin", &ToolkitRoot::VirtualIPhoneXHeightMargin)
        .Stored("scalingStyle", &ToolkitRoot::scalingStyle)
        .Stored("manualWidth", &ToolkitRoot::manualWidth)
        .Stored("manualHeight", &ToolkitRoot::manualHeight)
        .Stored("minimumHeight", &ToolkitRoot::minimumHeight)
        .Stored("maximumHeight", &ToolkitRoot::maximumHeight)
        .Stored("fitWidth", &ToolkitRoot::fitWidth)
        .Stored("fitHeight", &ToolkitRoot::fitHeight)
        .Stored("shrinkPortraitUI", &ToolkitRoot::shrinkPortraitUI)
        .Property("activeHeight", &ToolkitRoot::ActiveHeight)
        .Property("designWidth", &ToolkitRoot::DesignWidth)
        .Property("pixelSizeAdjustment", &ToolkitRoot::PixelSizeAdjustment)
        .Method("UpdateScale", &ToolkitRoot::UpdateScale);
}

} // namespace

// Keep BindRects ahead of BindWidget and BindPanel, so that the base class is registered before
// the classes that name it. BindRoot depends on none of the others, as ToolkitRoot derives from
// Plinth::Behaviour directly.
void BindWidgets() {
    BindRects();
    BindWidget();
    BindPanel();
    BindRoot();
}

} // namespace Vellum
