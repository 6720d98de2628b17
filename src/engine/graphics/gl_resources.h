#pragma once

#include "engine/graphics/graphics_device.h"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

// What the OpenGL device holds. Each owns its GL objects, and leaves the bound target as it found it.
namespace Plinth::Gl {

class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource() = default;
};

class Texture final : public Resource {
public:
    Texture();
    ~Texture() override;

    void SetPicture(const Picture& picture, Sampling sampling);
    void SetCoverage(PixelSize size, std::span<const std::uint8_t> coverage, int firstRow, int rowCount);
    void SetTarget(PixelSize size, bool withDepth);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Texture); }
    GLuint Framebuffer() const { return m_Framebuffer; }
    Picture Read() const;

private:
    void Allocate(PixelSize size, GLint storage, GLenum format, const void* pixels, Sampling sampling);
    void AllocateSmallerLevels(const Pixel* pixels);

    GLuint m_Texture = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Depth = 0;
    PixelSize m_Size;
};

class LinkedProgram final : public Resource {
public:
    // What the device feeds a uniform from: the draw call's named values, or its clip.
    enum class Source { Named, ClipArea, ClipSoftness, Bones };

    // One of the program's uniforms.
    struct Input {
        std::string name;
        GLint location;
        GLenum type;
        Source source;
        // Of an array.
        GLint elements;
    };

    ~LinkedProgram() override { glDeleteProgram(m_Program); }

    void Link(const Program& source);
    // Makes it the current program, with its blending, depth and culling.
    void Use() const;
    const std::vector<Input>& Inputs() const { return m_Inputs; }

private:
    GLuint m_Program = glCreateProgram();
    std::vector<Input> m_Inputs;
    BlendMode m_Blend{};
    DepthMode m_Depth{};
    CullMode m_Cull{};
};

class Buffers final : public Resource {
public:
    Buffers();
    ~Buffers() override;

    void Fill(const Geometry& geometry);
    // Of a geometry that has kept the sizes it was filled with.
    void Update(const Geometry& geometry, ElementRun vertices, ElementRun indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void FillSurfaces(const Geometry& geometry);

    GLuint m_Layout = 0;
    GLuint m_Vertices = 0;
    GLuint m_Indices = 0;
    GLuint m_Surfaces = 0;
    bool m_HasSurfaces = false;
};

} // namespace Plinth::Gl
