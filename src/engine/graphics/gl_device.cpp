#include "engine/graphics/gl_device.h"

#include "base/numbers.h"
#include "engine/graphics/gl_resources.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace Plinth {
namespace {

// Software drivers allocate and free their vertex storage in every frame. Handing that back to the system each time
// costs page faults and a flush of every driver thread's address cache, so this much free memory is kept.
constexpr int KEPT_FREE_BYTES = 64 << 20;

// Far enough out that no fragment comes near it, and small enough for any float in a shader.
constexpr float UNCLIPPED = 1e9F;

// The pixels whose middles lie inside `area`, within the target. A clip of no number keeps nothing.
std::array<GLint, 4> ScissorOf(const Rect& area, PixelSize size) {
    const auto edge = [](float at, int limit) {
        const float within = std::clamp(std::ceil(at - 0.5F), 0.0F, static_cast<float>(limit));
        return std::isnan(within) ? 0 : static_cast<GLint>(within);
    };
    const GLint left = edge(area.x, size.width);
    const GLint bottom = edge(area.y, size.height);
    const GLint right = std::max(edge(area.x + area.width, size.width), left);
    const GLint top = std::max(edge(area.y + area.height, size.height), bottom);
    return {left, bottom, right - left, top - bottom};
}

class GlDevice final : public GraphicsDevice {
public:
    GlDevice() {
        mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDepthFunc(GL_LEQUAL);
        m_White.SetPicture(Picture(1, 1, {255, 255, 255, 255}), {TextureFilter::Point});
    }

    ResourceId Create() override { return ++m_LastId; }
    void Release(ResourceId resource) override { m_Resources.erase(resource); }

    void SetPicture(ResourceId texture, const Picture& picture, Sampling sampling) override {
        Get<Gl::Texture>(texture).SetPicture(picture, sampling);
    }
    void SetCoverage(ResourceId texture, PixelSize size, std::span<const std::uint8_t> coverage, int firstRow,
                     int rowCount) override {
        Get<Gl::Texture>(texture).SetCoverage(size, coverage, firstRow, rowCount);
    }
    void SetTarget(ResourceId texture, PixelSize size, bool withDepth) override {
        Get<Gl::Texture>(texture).SetTarget(size, withDepth);
    }
    void SetProgram(ResourceId program, const Program& source) override {
        Release(program);
        Get<Gl::LinkedProgram>(program).Link(source);
    }
    void SetGeometry(ResourceId geometry, const Geometry& content) override {
        Get<Gl::Buffers>(geometry).Fill(content);
    }
    void UpdateGeometry(ResourceId geometry, const Geometry& content, ElementRun vertices,
                        ElementRun indices) override {
        Get<Gl::Buffers>(geometry).Update(content, vertices, indices);
    }

    void BeginPass(ResourceId target, PixelSize size) override {
        m_Target = target;
        m_Size = size;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? Get<Gl::Texture>(target).Framebuffer() : 0);
        glViewport(0, 0, size.width, size.height);
    }

    void Clear(std::optional<Color> color) override {
        // A clear is cut by the scissor too.
        Scissor(std::nullopt);
        if (color)
            glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    void Draw(const DrawCall& call) override {
        const Gl::LinkedProgram& program = Get<Gl::LinkedProgram>(call.program);
        program.Use();
        Scissor(call.clip);
        GLint textureUnit = 0;
        for (const Gl::LinkedProgram::Input& input : program.Inputs())
            Feed(input, call, textureUnit);
        Get<Gl::Buffers>(call.geometry).Draw(call.firstIndex, call.indexCount);
    }

    Picture Read(ResourceId target) override { return Get<Gl::Texture>(target).Read(); }

private:
    template <class T>
    T& Get(ResourceId id) {
        std::unique_ptr<Gl::Resource>& resource = m_Resources[id];
        if (!resource)
            resource = std::make_unique<T>();
        return static_cast<T&>(*resource);
    }

    void Scissor(const std::optional<Clip>& clip) {
        if (!clip) {
            if (std::exchange(m_Scissored, false))
                glDisable(GL_SCISSOR_TEST);
            return;
        }
        if (!std::exchange(m_Scissored, true))
            glEnable(GL_SCISSOR_TEST);
        const auto [left, bottom, width, height] = ScissorOf(clip->area, m_Size);
        glScissor(left, bottom, width, height);
    }

    // The call's named value, or what its clip gives the inputs that the shared fade reads.
    static Uniform ValueOf(const Gl::LinkedProgram::Input& input, const DrawCall& call) {
        using Source = Gl::LinkedProgram::Source;
        if (input.source == Source::ClipArea) {
            if (!call.clip)
                return {nullptr, {-UNCLIPPED, -UNCLIPPED, UNCLIPPED, UNCLIPPED}};
            const Rect& area = call.clip->area;
            return {nullptr, {area.x, area.y, area.x + area.width, area.y + area.height}};
        }
        // A softness below zero, or of no number, is a hard edge.
        if (input.source == Source::ClipSoftness && call.clip)
            return {nullptr, {std::fmax(call.clip->softness.x, 0.0F), std::fmax(call.clip->softness.y, 0.0F)}};
        if (input.source == Source::ClipSoftness)
            return {};
        const auto named = std::ranges::find_if(call.uniforms, [&](auto& each) { return input.name == each.name; });
        return named != call.uniforms.end() ? *named : Uniform{};
    }

    // An input that the call does not name is zero or white, never what an earlier call left in it.
    void Feed(const Gl::LinkedProgram::Input& input, const DrawCall& call, GLint& textureUnit) {
        if (input.source == Gl::LinkedProgram::Source::Bones) {
            const auto count = std::min<std::size_t>(call.bones.size(), static_cast<std::size_t>(input.elements));
            if (count > 0)
                glUniformMatrix4fv(input.location, static_cast<GLsizei>(count), GL_FALSE, call.bones[0].m.data());
            return;
        }
        const Uniform given = ValueOf(input, call);
        const auto [x, y, z, w] = given.value;
        switch (input.type) {
        case GL_INT:
            return glUniform1i(input.location, Quill::Saturate<GLint>(x));
        case GL_FLOAT:
            return glUniform1f(input.location, x);
        case GL_FLOAT_VEC2:
            return glUniform2f(input.location, x, y);
        case GL_FLOAT_VEC3:
            return glUniform3f(input.location, x, y, z);
        case GL_FLOAT_VEC4:
            return glUniform4f(input.location, x, y, z, w);
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(input.location, 1, GL_FALSE, call.transform.m.data());
        case GL_SAMPLER_2D:
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + textureUnit));
            // Reading the texture that is being drawn into is undefined.
            (given.texture && given.texture != m_Target ? Get<Gl::Texture>(given.texture) : m_White).Bind();
            return glUniform1i(input.location, textureUnit++);
        }
    }

    std::unordered_map<ResourceId, std::unique_ptr<Gl::Resource>> m_Resources;
    Gl::Texture m_White;
    ResourceId m_LastId = 0;
    ResourceId m_Target = 0;
    PixelSize m_Size;
    bool m_Scissored = false;
};

} // namespace

Quill::Ref<GraphicsDevice> MakeGlDevice() {
    return Quill::New<GlDevice>();
}

} // namespace Plinth
