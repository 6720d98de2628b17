/*
 * Holds the OpenGL objects behind textures, shader programs and meshes, and turns pictures, shader
 * sources and geometry into them. Pixels are premultiplied on the way into a picture's texture and
 * made straight again when a target is read back, and the blending set for a program counts on
 * that form. Linking a program also lists its inputs, which the device walks at each draw to feed
 * them. A mesh is filled whole first and may then be updated in runs. Everything works through the
 * context's current bindings, so most methods bind their own object before they touch it, and
 * framebuffers are bound only for the length of a method.
 */
#include "engine/graphics/gl_resources.h"

#include "base/scope_exit.h"
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace Plinth::Gl {
namespace {

// Adding 127 rounds the division to the nearest: a channel of 128 at alpha 128 gives (16384 + 127)
// / 255 = 64.
Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Undoes `Premultiplied` as far as eight bits allow: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128 again. Alpha 0 must leave early, since it would be the divisor.
Pixel Straight(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const auto scale = [&](int channel) {
        // Additive drawing can leave a channel above its alpha. 200 at alpha 100 would come to
        // 510, which would wrap in a byte, so it is cut to 255.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Binds a framebuffer until the result goes out of scope.
auto Borrow(GLuint framebuffer) {
    // The binding found here comes back even when the caller throws, so a target can be set up or
    // read in the middle of a pass. The caller has to keep the result in a variable, or the
    // binding is undone at once.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return Quill::ScopeExit([previous] { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)); });
}

// Serves shaders and programs alike, as their query functions share one signature. On failure the
// driver's log becomes the message of the `FormatError`, cut to 1023 characters and its ending
// zero.
void CheckBuilt(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw Quill::FormatError(std::string(Quill::Trim(log.data())));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // Once attached, a shader is only marked for deletion and lives on until the program lets go
    // of it. If compiling fails, it is deleted as the exception leaves.
    const Quill::ScopeExit release([shader] { glDeleteShader(shader); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    CheckBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// The next smaller level of a mipmap chain: each pixel averages the two by two that it covers, of premultiplied
// pixels so that clear ones lend no colour. An odd last row or column is folded into its neighbour's average.
PixelSize HalveInto(std::span<const Pixel> from, PixelSize size, std::vector<Pixel>& into) {
    // A side never falls below 1, so a picture of 8 by 2 goes to 4 by 1, then 2 by 1, then 1 by 1.
    const PixelSize half{std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    into.resize(static_cast<std::size_t>(half.width) * half.height);
    const auto at = [&](int x, int y) -> const Pixel& {
        // The limits matter once a side is down to 1: the second row or column asked for is then
        // the first again, where an unchecked index would leave the level.
        return from[static_cast<std::size_t>(std::min(y, size.height - 1)) * size.width + std::min(x, size.width - 1)];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel& a = at(2 * x, 2 * y);
            const Pixel& b = at(2 * x + 1, 2 * y);
            const Pixel& c = at(2 * x, 2 * y + 1);
            const Pixel& d = at(2 * x + 1, 2 * y + 1);
            const auto mean = [](int w, int x, int y, int z) {
                return static_cast<std::uint8_t>((w + x + y + z + 2) / 4);
            };
            into[static_cast<std::size_t>(y) * half.width + x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g),
                                                                  mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

// With a buffer bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

Texture::Texture() {
    glGenTextures(1, &m_Texture);
}

// OpenGL ignores the name 0, so a texture that never was a target needs no check here.
Texture::~Texture() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(1, &m_Depth);
    glDeleteTextures(1, &m_Texture);
}

// Replaces the whole storage and the sampling. The driver has taken its copy of `pixels` by the
// time this returns, so the caller may free them; null leaves the contents undefined.
void Texture::Allocate(PixelSize size, GLint storage, GLenum format, const void* pixels, Sampling sampling) {
    m_Size = size;
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, storage, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, pixels);

    // Smaller levels are averaged from four-channel pixels, so a single-channel texture goes
    // without them.
    const bool mipmapped = sampling.filter == TextureFilter::Trilinear && format == GL_RGBA;
    const GLint filter = sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only shrinking uses the smaller levels. Asking for them on a texture that lacks them would
    // make it incomplete, and it would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mipmapped)
        AllocateSmallerLevels(static_cast<const Pixel*>(pixels));
}

// Made here rather than by the driver, which on a software rasteriser spends a frame or more on one large picture.
void Texture::AllocateSmallerLevels(const Pixel* pixels) {
    PixelSize size = m_Size;
    std::vector<Pixel> level(pixels, pixels + static_cast<std::size_t>(size.width) * size.height);
    std::vector<Pixel> smaller;
    // The chain has to reach 1 by 1 for the texture to count as complete. Level 0 is already in
    // place, so the count starts at 1.
    for (GLint depth = 1; size.width > 1 || size.height > 1; ++depth) {
        size = HalveInto(level, size, smaller);
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.data());
        // The level just made becomes the source of the next one, and the old source's memory is
        // used again for the result.
        std::swap(level, smaller);
    }
}

void Texture::SetPicture(const Picture& picture, Sampling sampling) {
    std::vector<Pixel> pixels(picture.Pixels().size());
    std::ranges::transform(picture.Pixels(), pixels.begin(), Premultiplied);
    Allocate(picture.Size(), GL_RGBA8, GL_RGBA, pixels.data(), sampling);
}

// `coverage` is the whole image, not just the changed rows. At an unchanged size only `rowCount`
// rows from `firstRow` are sent; a new size sends everything and ignores both numbers. Rows are
// packed without padding, which relies on the unpack alignment of 1 that the device sets.
void Texture::SetCoverage(PixelSize size, std::span<const std::uint8_t> coverage, int firstRow, int rowCount) {
    if (size == m_Size) {
        Bind();
        const std::uint8_t* rows = coverage.data() + static_cast<std::size_t>(firstRow) * size.width;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.width, rowCount, GL_RED, GL_UNSIGNED_BYTE, rows);
        return;
    }
    Allocate(size, GL_R8, GL_RED, coverage.data(), {});
    // The one channel is read as all four, so a coverage of 0.5 samples as (0.5, 0.5, 0.5, 0.5):
    // white, already premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// Makes the texture something to draw into, starting out fully transparent. The framebuffer and
// depth buffer are made on first need and kept for later sizes.
void Texture::SetTarget(PixelSize size, bool withDepth) {
    Allocate(size, GL_RGBA8, GL_RGBA, nullptr, {});
    if (!m_Framebuffer)
        glGenFramebuffers(1, &m_Framebuffer);
    const auto borrowed = Borrow(m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    if (withDepth) {
        if (!m_Depth)
            glGenRenderbuffers(1, &m_Depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the driver cannot draw into {} by {} pixels", size.width, size.height));
    glClearColor(0, 0, 0, 0);
    // A depth clear writes nothing while the depth mask is off, as a program used earlier may have
    // left it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Waits for the drawing to finish, as the pixels are copied into the program's own memory.
Picture Texture::Read() const {
    Picture picture(m_Size.width, m_Size.height);
    const auto borrowed = Borrow(m_Framebuffer);
    glReadPixels(0, 0, m_Size.width, m_Size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), Straight);
    return picture;
}

// Inputs are appended, so this is meant for a freshly made object; the device releases the old
// program before it links another. A failure throws before any state or input is recorded.
void LinkedProgram::Link(const Program& source) {
    AttachStage(m_Program, GL_VERTEX_SHADER, source.vertex);
    AttachStage(m_Program, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(m_Program);
    CheckBuilt(m_Program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    m_Blend = source.blend;
    m_Depth = source.depth;
    m_Cull = source.cull;

    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    // The driver lists only uniforms that the shaders really use, and an array just once, as its
    // first element with a count.
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, static_cast<GLuint>(index), name.size(), nullptr, &elements, &type, name.data());
        const std::string_view named = name.data();
        const Source source = named == "u_ClipArea"          ? Source::ClipArea
                              : named == "u_ClipSoftness"    ? Source::ClipSoftness
                              : named.starts_with("u_Bones") ? Source::Bones
                                                             : Source::Named;
        // Each element of an array of numbers is an input of its own, named as the values that feed it.
        if (source == Source::Named && elements > 1 && named.ends_with("[0]") && type != GL_SAMPLER_2D) {
            // An array reported as `name[0]` with 3 elements becomes the inputs `name[0]`,
            // `name[1]` and `name[2]`, each of one element. Dropping three characters takes off
            // the `[0]`.
            const std::string_view base = named.substr(0, named.size() - 3);
            for (GLint element = 0; element < elements; ++element) {
                std::string each = fmt::format("{}[{}]", base, element);
                const GLint location = glGetUniformLocation(m_Program, each.c_str());
                m_Inputs.push_back({std::move(each), location, type, source, 1});
            }
            continue;
        }
        // Bones stay one input with their full count, which the device uses as the limit when it
        // sends the matrices together.
        m_Inputs.push_back({name.data(), glGetUniformLocation(m_Program, name.data()), type, source, elements});
    }
}

// Sets every piece of blend, depth and cull state anew, so nothing carries over from the program
// used before.
void LinkedProgram::Use() const {
    glUseProgram(m_Program);
    Switch(GL_BLEND, m_Blend != BlendMode::Opaque);
    // Colours arrive premultiplied, hence the source factor of one. Additive keeps all of the
    // colour beneath. Alpha is combined alike in both modes: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    const GLenum kept = m_Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_ONE, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, m_Depth != DepthMode::Off);
    glDepthMask(m_Depth == DepthMode::TestAndWrite);
    Switch(GL_CULL_FACE, m_Cull != CullMode::Off);
    glCullFace(m_Cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

Buffers::Buffers() {
    glGenVertexArrays(1, &m_Layout);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    glGenBuffers(1, &m_Surfaces);
    // The vertex array remembers the index buffer bound while it is current, and for each
    // attribute the vertex buffer bound when it was described. That is why it is bound first and
    // drawing needs only the vertex array.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

Buffers::~Buffers() {
    glDeleteVertexArrays(1, &m_Layout);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
    glDeleteBuffers(1, &m_Surfaces);
}

// Allocates storage to fit the content, which sets the room that `Update` can later write into.
void Buffers::Fill(const Geometry& geometry) {
    const auto send = [](GLenum buffer, const auto& elements) {
        glBufferData(buffer, static_cast<GLsizeiptr>(std::span(elements).size_bytes()), elements.data(),
                     GL_STATIC_DRAW);
    };
    // Without this, the indices would go into the index buffer of whichever mesh was bound last.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    send(GL_ARRAY_BUFFER, geometry.vertices);
    send(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    FillSurfaces(geometry);
}

// Without surfaces, the normal reads as (0, 0, 0) and the weights as (0, 0, 0, 1), which lit shaders never see.
void Buffers::FillSurfaces(const Geometry& geometry) {
    // Surfaces count only when there is one for each vertex; any other number is treated as none,
    // as the attributes would otherwise read past the end of the buffer.
    const bool has = geometry.surfaces.size() == geometry.vertices.size() && !geometry.surfaces.empty();
    if (!has && !m_HasSurfaces)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_Surfaces);
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Not normalised, unlike colours: joint 7 has to arrive as 7.0 to serve as an index.
        glVertexAttribPointer(location, count, type, GL_FALSE, sizeof(Surface), BufferOffset(offset));
    };
    if (has) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(geometry.surfaces).size_bytes()),
                     geometry.surfaces.data(), GL_STATIC_DRAW);
        describe(3, 3, GL_FLOAT, offsetof(Surface, normal));
        describe(4, 4, GL_FLOAT, offsetof(Surface, weights));
        describe(5, 4, GL_UNSIGNED_BYTE, offsetof(Surface, joints));
    } else {
        // Switched off so that a mesh that has lost its surfaces does not go on reading the old
        // ones.
        for (const GLuint location : {3U, 4U, 5U})
            glDisableVertexAttribArray(location);
    }
    m_HasSurfaces = has;
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
}

// Both runs count elements and must lie inside `geometry` as well as inside the storage of the
// last `Fill`, since nothing here makes the buffers grow.
void Buffers::Update(const Geometry& geometry, ElementRun vertices, ElementRun indices) {
    const auto send = [](GLenum buffer, const auto& elements, ElementRun run) {
        if (run.count == 0)
            return;
        const auto part = std::span(elements).subspan(run.first, run.count);
        // The offset is in bytes: a run of indices from element 6 starts at byte 24.
        glBufferSubData(buffer, static_cast<GLintptr>(run.first * sizeof(part[0])),
                        static_cast<GLsizeiptr>(part.size_bytes()), part.data());
    };
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    send(GL_ARRAY_BUFFER, geometry.vertices, vertices);
    send(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, indices);
    // Meshes whose shapes change in place are the interface's, which have none; others are sent whole.
    if (!geometry.surfaces.empty())
        FillSurfaces(geometry);
}

// `firstIndex` and `indexCount` count indices, not triangles, so the second triangle alone is 3
// and 3, read from byte 12.
void Buffers::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(m_Layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Plinth::Gl
