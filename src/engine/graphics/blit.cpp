/*
 * Fills a target by drawing a quad that covers clip space, once for each pass asked for. The quad,
 * the copy material and the property block are made on first use and kept for later blits.
 */
#include "engine/graphics/blit.h"

#include "engine/graphics/render_pass.h"

namespace Plinth::Graphics {
namespace {

// The whole target in clip space, its texture coordinates from the bottom-left corner as targets keep their rows.
Mesh& FullQuad() {
    static auto* quad = new Ref<Mesh>([] {
        Ref<Mesh> mesh = New<Mesh>();
        mesh->SetVertices({{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }());
    return **quad;
}

const Material& CopyMaterial() {
    static auto* copy = new Ref<Material>(New<Material>(*Shader::Find("Plinth/Copy")));
    return **copy;
}

} // namespace

void Blit(Texture& source, RenderTexture& target, const Material* material, int pass) {
    const Material& drawn = material ? *material : CopyMaterial();
    // Checked before the pass on the target opens, so that a blit with anything dead leaves the
    // target as it was.
    if (!source.IsAlive() || !target.IsAlive() || !drawn.IsAlive() || !drawn.Shader()->IsAlive())
        return;
    const int passes = drawn.Shader()->PassCount();
    static auto* const kept = new Ref<PropertyBlock>(New<PropertyBlock>());
    PropertyBlock& block = **kept;
    static const int PASS = ShaderValues::PropertyToID("u_Pass");
    RenderPass into(target);
    // An opaque pass that ignores depth writes every pixel itself.
    const Shader& shader = *drawn.Shader();
    if (shader.Blend() != BlendMode::Opaque || shader.Depth() != DepthMode::Off)
        into.Clear(Color{0, 0, 0, 0});
    Mesh& quad = FullQuad();
    // With 3 passes in the shader, -1 draws 0, 1 and 2, while 2 draws from 2 up to but not
    // including 3, so once. Each pass reads `source`, not the result of the one before.
    for (int drawnPass = pass < 0 ? 0 : pass; drawnPass < (pass < 0 ? passes : pass + 1); ++drawnPass) {
        block.SetFloat(PASS, static_cast<float>(drawnPass));
        into.Draw(quad, drawn, Matrix4{}, {0, quad.Triangles().size(), &source, drawnPass}, std::nullopt, nullptr,
                  &block);
    }
}

} // namespace Plinth::Graphics
