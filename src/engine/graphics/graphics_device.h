#pragma once

#include "base/object.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/picture.h"

#include <optional>
#include <span>
#include <string>

namespace Plinth {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };
enum class BlendMode { Opaque, Alpha, Additive };
enum class DepthMode { Off, Test, TestAndWrite };
enum class CullMode { Off, Back, Front };

struct Sampling {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
};

// Whole GLSL sources, and the fixed state that goes with them.
struct Program {
    std::string vertex;
    std::string fragment;
    BlendMode blend = BlendMode::Alpha;
    DepthMode depth = DepthMode::Test;
    CullMode cull = CullMode::Off;
};

// Names something that a device holds. 0 is nothing or, as a target, the window.
using ResourceId = std::uint32_t;

// A named input of a program: a texture where there is one, else up to four numbers.
struct Uniform {
    const char* name;
    Vector4 value{};
    ResourceId texture = 0;
};

// Where a draw may leave pixels, in the target's pixels from its bottom-left corner. Within `softness` of an edge
// (per axis) what is drawn fades out towards it, in the programs that call the shared `ClipFade`.
struct Clip {
    Rect area;
    Vector2 softness;

    bool operator==(const Clip&) const = default;
};

struct DrawCall {
    ResourceId program;
    ResourceId geometry;
    std::size_t firstIndex;
    std::size_t indexCount;
    Matrix4 transform;
    std::span<const Uniform> uniforms;
    // None: the whole target.
    std::optional<Clip> clip;
    // What `u_Bones` holds for a skinned draw: from the mesh to the space that `transform` leads from.
    std::span<const Matrix4> bones = {};
};

// A run of vertices or indices.
struct ElementRun {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const ElementRun&) const = default;
};

// What draws. Textures and targets hold colour multiplied by alpha, so that filtering leaves no dark edges and a
// drawn texture blends like any other; pictures are converted on their way in and out. Main thread only.
class GraphicsDevice : public Quill::Object {
public:
    // A texture, a target, a program or a geometry, by what is first put into it.
    virtual ResourceId Create() = 0;
    virtual void Release(ResourceId resource) = 0;

    virtual void SetPicture(ResourceId texture, const Picture& picture, Sampling sampling) = 0;
    // White, with one byte of alpha per pixel. Unless the size has changed, only the given rows are sent.
    virtual void SetCoverage(ResourceId texture, PixelSize size, std::span<const std::uint8_t> coverage, int firstRow,
                             int rowCount) = 0;
    // A clear texture that can be drawn into.
    virtual void SetTarget(ResourceId texture, PixelSize size, bool withDepth) = 0;
    // Raises `FormatError` with the compiler's message.
    virtual void SetProgram(ResourceId program, const Program& source) = 0;
    virtual void SetGeometry(ResourceId geometry, const Geometry& content) = 0;
    // Sends again only the given runs of a geometry whose sizes have not changed since it was set.
    virtual void UpdateGeometry(ResourceId geometry, const Geometry& content, ElementRun vertices,
                                ElementRun indices) = 0;

    // Chooses where `Clear` and `Draw` go.
    virtual void BeginPass(ResourceId target, PixelSize size) = 0;
    // Clears the depth, and the colour if one is given.
    virtual void Clear(std::optional<Color> color) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    // Raises on a device that has no pixels.
    virtual Picture Read(ResourceId target) = 0;
};

// An object's copy on a device, which goes with the object. The two may die in either order.
class DeviceCopy {
public:
    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    ~DeviceCopy() { Release(); }

    void MarkStale() { m_Stale = true; }
    void Release();

    // Calls `fill` with the id first if the copy is stale or `device` has none.
    template <class Fill>
    ResourceId On(GraphicsDevice& device, const Fill& fill) {
        if (m_Device != &device)
            MoveTo(device);
        if (m_Stale) {
            fill(m_Id);
            m_Stale = false;
        }
        return m_Id;
    }

private:
    void MoveTo(GraphicsDevice& device);

    Quill::Handle<GraphicsDevice> m_Device;
    ResourceId m_Id = 0;
    bool m_Stale = true;
};

} // namespace Plinth
