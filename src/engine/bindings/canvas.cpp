#include "engine/canvas/canvas.h"

#include "engine/bindings/bindings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Quill::Script;

void BindImages() {
    Class<RawImage, CanvasElement>("Plinth.RawImage")
        .Stored("Texture", &RawImage::Texture, &RawImage::SetTexture)
        .Stored("UvRect", &RawImage::UvRect, &RawImage::SetUvRect)
        .Stored("CornerRadius", &RawImage::CornerRadius, &RawImage::SetCornerRadius);

    Enum<FillOrigin>("Plinth.FillOrigin", {{"Left", FillOrigin::Left},
                                           {"Right", FillOrigin::Right},
                                           {"Bottom", FillOrigin::Bottom},
                                           {"Top", FillOrigin::Top}});
    Class<FilledImage, RawImage>("Plinth.FilledImage")
        .Stored("FillAmount", &FilledImage::FillAmount, &FilledImage::SetFillAmount)
        .Stored("FillOrigin", &FilledImage::FillOrigin, &FilledImage::SetFillOrigin);

    Class<Button, RawImage>("Plinth.Button")
        .Property("Clicked", &Button::Clicked)
        .Property("IsPressed", &Button::IsPressed)
        .Property("IsHovered", &Button::IsHovered)
        .Stored("PressedTint", &Button::PressedTint, &Button::SetPressedTint)
        .Stored("HoverLift", &Button::HoverLift, &Button::SetHoverLift);
}

void BindLabel() {
    Enum<HorizontalAlignment>("Plinth.HorizontalAlignment", {{"Left", HorizontalAlignment::Left},
                                                             {"Center", HorizontalAlignment::Center},
                                                             {"Right", HorizontalAlignment::Right}});
    Enum<VerticalAlignment>("Plinth.VerticalAlignment", {{"Top", VerticalAlignment::Top},
                                                         {"Middle", VerticalAlignment::Middle},
                                                         {"Bottom", VerticalAlignment::Bottom}});
    Class<Label, CanvasElement>("Plinth.Label")
        .Stored("Text", &Label::Text, &Label::SetText)
        .Stored("Font", &Label::Font, &Label::SetFont)
        .Stored("FontSize", &Label::FontSize, &Label::SetFontSize)
        .Stored("LineSpacing", &Label::LineSpacing, &Label::SetLineSpacing)
        .Stored("Horizontal", &Label::Horizontal, &Label::SetHorizontal)
        .Stored("Vertical", &Label::Vertical, &Label::SetVertical)
        .Stored("Wraps", &Label::Wraps, &Label::SetWraps);
}

} // namespace

void BindCanvas() {
    Class<Canvas, View>("Plinth.Canvas")
        .Static("ElementAt", &Canvas::ElementAt)
        .Stored("ReferenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize)
        .Stored("RenderQueue", &Canvas::RenderQueue, &Canvas::SetRenderQueue)
        .Property("Scale", &Canvas::Scale)
        .Property("Area", &Canvas::Area);

    Class<CanvasRect, Behaviour>("Plinth.CanvasRect")
        .Stored("AnchorMin", &CanvasRect::AnchorMin, &CanvasRect::SetAnchorMin)
        .Stored("AnchorMax", &CanvasRect::AnchorMax, &CanvasRect::SetAnchorMax)
        .Stored("Pivot", &CanvasRect::Pivot, &CanvasRect::SetPivot)
        .Stored("Size", &CanvasRect::Size, &CanvasRect::SetSize)
        .Property("Area", &CanvasRect::Area)
        .Property("ScreenCenter", &CanvasRect::ScreenCenter);

    Class<CanvasElement, CanvasRect>("Plinth.CanvasElement")
        .Stored("Color", &CanvasElement::Color, &CanvasElement::SetColor)
        .Stored("Material", &CanvasElement::Material, &CanvasElement::SetMaterial)
        .Stored("CatchesTouches", &CanvasElement::CatchesTouches, &CanvasElement::SetCatchesTouches);

    BindImages();
    BindLabel();
}

} // namespace Plinth
