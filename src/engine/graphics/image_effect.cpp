/*
 * Runs a camera's picture through the image effects on its object, and keeps the pool of temporary
 * targets that this needs. `DrawThroughEffects` renders the camera into a temporary, passes it
 * through the effects in component order, each writing to another temporary, and blends the last
 * result over the pass it was given. A texture from `GetTemporary` stays reserved until
 * `ReleaseTemporary`, so the two calls must be paired.
 */
#include "engine/graphics/image_effect.h"

#include "engine/behaviour.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/log.h"
#include "engine/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

namespace Plinth {
namespace {

// Over the target, blended as its pixels are: what the effects left of a camera that did not clear.
constexpr std::string_view OVERLAY_SHADER = R"(name = Plinth/Overlay
depth = off
[fragment]
void main() { o_Color = texture(u_Texture, v_Uv); })";

// From corner to corner of clip space, with the picture the right way up. Made again if a script destroyed it.
Mesh& FullTarget() {
    static auto& mesh = *new Ref<Mesh>;
    if (!mesh || !mesh->IsAlive()) {
        mesh = New<Mesh>();
        // Clip-space corner (-1, -1) takes texture corner (0, 0), and the two triangles share the
        // diagonal from vertex 0 to vertex 2.
        mesh->SetVertices({{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return *mesh;
}

// `kept` is the caller's own static, replaced in place when the material or its shader has been
// destroyed.
Material& MaterialOf(Ref<Material>& kept, std::string_view text) {
    if (!kept || !kept->IsAlive() || !kept->Shader()->IsAlive())
        kept = New<Material>(*New<Shader>(text));
    return *kept;
}

Material& OverlayMaterial() {
    static auto& material = *new Ref<Material>;
    return MaterialOf(material, OVERLAY_SHADER);
}

void DrawWhole(RenderPass& pass, Texture& source, const Material& material, int pass_) {
    static auto& block = *new Ref<PropertyBlock>(New<PropertyBlock>());
    static const int passId = ShaderValues::PropertyToID("u_Pass");
    // The pass number reaches the shader as the value `u_Pass`; a negative one counts as 0.
    block->SetFloat(passId, static_cast<float>(std::max(pass_, 0)));
    Mesh& mesh = FullTarget();
    pass.Draw(mesh, material, Matrix4{}, {0, mesh.Triangles().size(), &source}, std::nullopt, nullptr, block.Get());
}

struct Temporary {
    Ref<RenderTexture> texture;
    bool out = false;
};

std::vector<Temporary>& Temporaries() {
    static auto& pool = *new std::vector<Temporary>;
    return pool;
}

// Kept for reuse when given back; past this many, the oldest returned one goes.
constexpr std::size_t KEPT_RETURNED = 16;

} // namespace

bool Graphics::SupportsImageEffects() {
    return true;
}

Ref<RenderTexture> Graphics::GetTemporary(int width, int height, bool withDepth) {
    if (width < 1 || height < 1) {
        Log::Warning(fmt::format("a temporary render texture of {} x {} is made 1 pixel wide or high", width, height));
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    for (Temporary& each : Temporaries()) {
        // Size and depth must match exactly, because a pooled texture is handed out as it is,
        // without resizing.
        if (!each.out && each.texture->IsAlive() && each.texture->Size() == PixelSize{width, height} &&
            each.texture->HasDepth() == withDepth) {
            each.out = true;
            return each.texture;
        }
    }
    Ref<RenderTexture> made = New<RenderTexture>(width, height, withDepth);
    Temporaries().push_back({made, true});
    return made;
}

void Graphics::ReleaseTemporary(RenderTexture* texture) {
    std::vector<Temporary>& pool = Temporaries();
    const auto found = std::ranges::find_if(pool, [&](const Temporary& each) { return each.texture.Get() == texture; });
    // Null, a texture that is not in the pool and one already returned are all ignored.
    if (!texture || found == pool.end() || !found->out)
        return;
    // Returned ones go to the back, so the front holds the longest unused.
    Temporary returned{found->texture, false};
    // `returned` holds its own reference, so erasing the entry does not destroy the texture.
    pool.erase(found);
    pool.push_back(std::move(returned));
    // Textures still out do not count: with 16 idle, returning another makes 17, and the idle one
    // nearest the front is dropped.
    const auto kept = std::ranges::count_if(pool, [](const Temporary& each) { return !each.out; });
    if (static_cast<std::size_t>(kept) > KEPT_RETURNED)
        pool.erase(std::ranges::find_if(pool, [](const Temporary& each) { return !each.out; }));
}

std::size_t Graphics::TemporariesInUse() {
    return static_cast<std::size_t>(
        std::ranges::count_if(Temporaries(), [](const Temporary& each) { return each.out; }));
}

bool Graphics::HasImageEffects(const Camera& camera) {
    return std::ranges::any_of(camera.Owner().Components(), [](const Ref<Component>& component) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
        return behaviour && behaviour->IsActiveAndEnabled() && dynamic_cast<ImageEffect*>(behaviour);
    });
}

void Graphics::DrawThroughEffects(Camera& camera, RenderPass& pass) {
    // Gathered before anything is drawn, so that the loop below does not depend on the component
    // list while effects run their own code. An effect disabled after this point still runs this
    // time.
    static auto& effects = *new std::vector<std::pair<Handle<Behaviour>, ImageEffect*>>;
    effects.clear();
    for (const Ref<Component>& component : camera.Owner().Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
        auto* effect = dynamic_cast<ImageEffect*>(behaviour);
        if (effect && behaviour->IsActiveAndEnabled())
            effects.emplace_back(behaviour, effect);
    }

    const PixelSize size = pass.Size();
    Ref<RenderTexture> picture = GetTemporary(size.width, size.height, true);
    {
        RenderPass own(*picture);
        // A render never starts another, so one order serves every camera drawn this way.
        static auto& order = *new DrawOrder;
        order.Begin(own);
        camera.Submit(order);
        order.Finish();
    }
    for (const auto& [behaviour, effect] : effects) {
        // Skips an effect that was destroyed after the list was made.
        if (!behaviour)
            continue;
        // `picture` is still marked as out, so the pool cannot hand it back as its own
        // destination.
        Ref<RenderTexture> next = GetTemporary(size.width, size.height);
        effect->OnRenderImage(*picture, *next);
        ReleaseTemporary(picture.Get());
        picture = next;
    }
    // Drawing into the temporaries has pointed the device at other targets, so `pass` must take
    // over again before the overlay is drawn.
    pass.Resume();
    DrawWhole(pass, *picture, OverlayMaterial(), 0);
    ReleaseTemporary(picture.Get());
}

} // namespace Plinth
