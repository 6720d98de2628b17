/*
 * Draws one texture over a widget's rectangle, taking it from the widget itself or else from its
 * material, and marks the widget as changed when the texture or its shown part is replaced.
 */
#include "toolkit/texture.h"

#include "base/numbers.h"
#include "engine/graphics/picture.h"
#include "script/hotfix.h"

namespace Vellum {

Plinth::Texture* ToolkitTexture::MainTexture() const {
    if (m_Texture)
        return m_Texture.Get();
    const Plinth::Material* material = Material();
    return material ? material->mainTexture.Get() : nullptr;
}

void ToolkitTexture::SetMainTexture(Plinth::Texture* texture) {
    // Compares with the widget's own texture, not the material's. Setting null therefore returns
    // to the material's texture.
    if (texture == m_Texture.Get())
        return;
    m_Texture = texture;
    MarkAsChanged();
}

void ToolkitTexture::SetUvRect(Plinth::Rect uv) {
    if (uv == m_UvRect)
        return;
    m_UvRect = uv;
    MarkAsChanged();
}

void ToolkitTexture::SetShaderName(std::string name) {
    if (name == m_ShaderName)
        return;
    m_ShaderName = std::move(name);
    if (m_ShaderName.empty()) {
        SetMaterial(nullptr);
        return;
    }
    // Each new name gets a fresh material, so the shader change does not touch a material used
    // elsewhere.
    const Ref<Plinth::Material> material = New<Plinth::Material>();
    material->SetShaderName(m_ShaderName);
    SetMaterial(material.Get());
}

void ToolkitTexture::MakePixelPerfect() {
    HOTFIX(ToolkitTexture, MakePixelPerfect);
    const Plinth::Texture* texture = MainTexture();
    if (!texture)
        return;
    const Plinth::PixelSize size = texture->Size();
    // A texture 256 wide with half its width shown makes the widget 128 wide.
    SetDimensions(Quill::RoundHalfToEven<int>(static_cast<float>(size.width) * m_UvRect.width),
                  Quill::RoundHalfToEven<int>(static_cast<float>(size.height) * m_UvRect.height));
}

void ToolkitTexture::OnStart() {
    ToolkitWidget::OnStart();
    // A value set before the start is lost here, so a caller must set it afterwards.
    AutoRelease = false;
}

void ToolkitTexture::OnDestroy() {
    // Only the widget's own texture is destroyed, never one that MainTexture takes from the
    // material.
    if (AutoRelease && m_Texture)
        m_Texture->DestroyImmediate();
}

void ToolkitTexture::OnFill(Plinth::Geometry& geometry, Plinth::Color color) {
    const Vector4 box = DrawingDimensions();
    // The drawn part of the rectangle shows the matching part of the texture's rectangle.
    const Vector4 region = DrawRegion();
    // If the right half of the texture is shown and only the right half of the widget is drawn, x
    // becomes 0.75 and the width 0.25.
    const Plinth::Rect uv{m_UvRect.x + m_UvRect.width * region.x, m_UvRect.y + m_UvRect.height * region.y,
                          m_UvRect.width * (region.z - region.x), m_UvRect.height * (region.w - region.y)};
    geometry.AddRect({box.x, box.y, box.z - box.x, box.w - box.y}, uv, Plinth::Pixel::From(color));
}

} // namespace Vellum
