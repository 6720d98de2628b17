/*
 * Begins passes on the device and gathers a mesh, a material and a transform into one draw call.
 * `g_Newest` remembers which pass began last. After another pass has come between, Resume has to
 * be called before the outer one draws again, as Draw does not check this itself.
 */
#include "engine/graphics/render_pass.h"

#include "engine/graphics/graphics.h"

namespace Plinth {
namespace {

const RenderPass* g_Newest = nullptr;

} // namespace

RenderPass::RenderPass(PixelSize size) : m_Device(Graphics::Device()), m_Size(size) {
    m_Device.BeginPass(0, m_Size);
    g_Newest = this;
}

RenderPass::RenderPass(RenderTexture& target)
    : m_Device(Graphics::Device()), m_Size(target.Size()), m_Target(target.On(m_Device)) {
    m_Device.BeginPass(m_Target, m_Size);
    g_Newest = this;
}

RenderPass::~RenderPass() {
    // When an inner pass ends, no pass is the newest, so Resume on the outer one begins it again.
    if (g_Newest == this)
        g_Newest = nullptr;
}

void RenderPass::Resume() {
    if (g_Newest == this)
        return;
    m_Device.BeginPass(m_Target, m_Size);
    g_Newest = this;
}

void RenderPass::Draw(Mesh& mesh, const Material& material, const Matrix4& transform, Part part,
                      const std::optional<Clip>& clip, const Extras* extras, const PropertyBlock* block) {
    Texture* texture = part.texture ? part.texture : material.mainTexture.Get();
    // Anything destroyed drops the draw without a word, but a null texture does not: it is sent as
    // 0.
    if (!mesh.IsAlive() || !material.IsAlive() || !material.Shader()->IsAlive() || (texture && !texture->IsAlive()))
        return;

    // Reused to save allocations, so draws must not overlap. The names point into the material's
    // own strings.
    static auto& uniforms = *new std::vector<Uniform>;
    const auto [red, green, blue, alpha] = material.color;
    uniforms.clear();
    // The block's values go ahead of the material's, and the globals come last; the null device,
    // for one, takes the first `u_Texture` it finds.
    if (block)
        block->AppendTo(uniforms);
    uniforms.push_back({"u_Color", {red, green, blue, alpha}});
    uniforms.push_back({"u_Texture", {}, IdOf(texture)});
    for (const auto& [name, value] : material.floats)
        uniforms.push_back({name.c_str(), {value}});
    for (const auto& [name, value] : material.vectors)
        uniforms.push_back({name.c_str(), value});
    for (const auto& [name, value] : material.textures)
        uniforms.push_back({name.c_str(), {}, IdOf(value.Get())});
    if (extras) {
        uniforms.push_back({"u_LightDirection", extras->lighting.direction});
        uniforms.push_back({"u_LightColor", extras->lighting.color});
        uniforms.push_back({"u_Ambient", extras->lighting.ambient});
    }
    ShaderValues::Globals().AppendTo(uniforms);

    const ResourceId program = material.Shader()->On(m_Device, part.pass);
    const ResourceId geometry = mesh.On(m_Device);
    // An ill-formed mesh gives 0 and is not drawn.
    if (program && geometry)
        m_Device.Draw({program, geometry, part.firstIndex, part.indexCount, transform, uniforms, clip,
                       extras ? extras->bones : std::span<const Matrix4>()});
}

ResourceId RenderPass::IdOf(Texture* texture) const {
    // Unlike the main texture, a destroyed one among `textures` does not stop the draw.
    return texture && texture->IsAlive() ? texture->On(m_Device) : 0;
}

} // namespace Plinth
