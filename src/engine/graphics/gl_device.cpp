#include "engine/graphics/gl_device.h"

#include "engine/graphics/gl_resources.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Plinth {
namespace {

class GlDevice final : public GraphicsDevice {
public:
    GlDevice() {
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

    void BeginPass(ResourceId target, PixelSize size) override {
        m_Target = target;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? Get<Gl::Texture>(target).Framebuffer() : 0);
        glViewport(0, 0, size.width, size.height);
    }

    void Clear(std::optional<Color> color) override {
        if (color)
            glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    }

    void Draw(const DrawCall& call) override {
        const Gl::LinkedProgram& program = Get<Gl::LinkedProgram>(call.program);
        program.Use();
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

    // An input that the call does not name is zero or white, never what an earlier call left in it.
    void Feed(const Gl::LinkedProgram::Input& input, const DrawCall& call, GLint& textureUnit) {
        const auto named = std::ranges::find_if(call.uniforms, [&](auto& each) { return input.name == each.name; });
        const Uniform given = named != call.uniforms.end() ? *named : Uniform{};
        const auto [x, y, z, w] = given.value;
        switch (input.type) {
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
};

} // namespace

Quill::Ref<GraphicsDevice> MakeGlDevice() {
    return Quill::New<GlDevice>();
}

} // namespace Plinth
