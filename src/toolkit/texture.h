#pragma once

#include "engine/graphics/texture.h"
#include "toolkit/widget.h"

#include <optional>
#include <string>

namespace Vellum {

// A widget that shows one texture, or a part of it, stretched over its rectangle.
class ToolkitTexture : public ToolkitWidget {
public:
    Plinth::Texture* MainTexture() const override;
    void SetMainTexture(Plinth::Texture* texture);
    // Of the texture, as fractions.
    Plinth::Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Plinth::Rect uv);
    // A texture widget without a material of its own may be given a shader by name.
    const std::string& ShaderName() const { return m_ShaderName; }
    void SetShaderName(std::string name);

    // The address of the picture that the widget wants to show, for whoever loads it; null for none.
    std::optional<std::string> TargetName;
    // The widget destroys its texture when it is destroyed itself.
    bool AutoRelease = false;

    // The size of the texture's shown part.
    void MakePixelPerfect();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFill(Plinth::Geometry& geometry, Plinth::Color color) override;

    Ref<Plinth::Texture> m_Texture;
    Plinth::Rect m_UvRect{0, 0, 1, 1};
    std::string m_ShaderName;
};

} // namespace Vellum
