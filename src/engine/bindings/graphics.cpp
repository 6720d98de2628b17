#include "engine/graphics/graphics.h"

#include "engine/bindings/bindings.h"
#include "engine/box_collider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/mesh_renderer.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Quill::Script;

void BindTextures() {
    Enum<TextureFilter>("Plinth.TextureFilter", {{"Point", TextureFilter::Point},
                                                 {"Bilinear", TextureFilter::Bilinear},
                                                 {"Trilinear", TextureFilter::Trilinear}});
    Enum<TextureWrap>("Plinth.TextureWrap", {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}});

    Class<Texture, Asset>("Plinth.Texture").Property("Width", &Texture::Width).Property("Height", &Texture::Height);

    Class<PictureTexture, Texture>("Plinth.PictureTexture")
        .Factory([](int width, int height) { return New<PictureTexture>(Picture(width, height)); })
        .Static("Decode", &PictureTexture::Decode)
        .Method("EncodePng", &PictureTexture::EncodePng)
        .Method("GetPixel", &PictureTexture::GetPixel)
        .Method("SetPixel", &PictureTexture::SetPixel)
        .Property("Filter", &PictureTexture::Filter, &PictureTexture::SetFilter)
        .Property("Wrap", &PictureTexture::Wrap, &PictureTexture::SetWrap);

    Class<RenderTexture, Texture>("Plinth.RenderTexture")
        .Constructor<int, int, bool>()
        .Method("ReadBack", [](RenderTexture& self) { return New<PictureTexture>(self.ReadBack()); });

    Class<Font, Asset>("Plinth.Font");
}

void BindMaterials() {
    Module("Plinth.RenderQueues")
        .Constant("OPAQUE", RenderQueues::OPAQUE)
        .Constant("TRANSPARENT", RenderQueues::TRANSPARENT);

    Class<Shader, Asset>("Plinth.Shader").Static("Find", &Shader::Find).Property("RenderQueue", &Shader::RenderQueue);

    Class<Material, Asset>("Plinth.Material")
        .Constructor<>()
        .Constructor<Shader&>()
        .Property("Shader", &Material::Shader, &Material::SetShader)
        .Stored("ShaderName", &Material::ShaderName, &Material::SetShaderName)
        .Stored("RenderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
        .Stored("mainTexture", &Material::mainTexture)
        .Stored("color", &Material::color)
        .Stored("floats", &Material::floats)
        .Stored("vectors", &Material::vectors)
        .Stored("textures", &Material::textures);
}

void BindMeshes() {
    Class<Pixel>("Plinth.Pixel")
        .Constructor<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>()
        .Stored("r", &Pixel::r)
        .Stored("g", &Pixel::g)
        .Stored("b", &Pixel::b)
        .Stored("a", &Pixel::a);

    Class<Vertex>("Plinth.Vertex")
        .Stored("position", &Vertex::position)
        .Stored("uv", &Vertex::uv)
        .Stored(
            "color", [](const Vertex& self) { return self.color.ToColor(); },
            [](Vertex& self, Color color) { self.color = Pixel::From(color); });

    Class<Mesh, Asset>("Plinth.Mesh")
        .Constructor<>()
        .Stored("Vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .Stored("Triangles", &Mesh::Triangles, &Mesh::SetTriangles);

    Class<MeshRenderer, Behaviour>("Plinth.MeshRenderer")
        .Stored("mesh", &MeshRenderer::mesh)
        .Stored("material", &MeshRenderer::material);

    Class<BoxCollider, Behaviour>("Plinth.BoxCollider")
        .Stored("center", &BoxCollider::center)
        .Stored("size", &BoxCollider::size);
}

void BindViews() {
    Class<View, Behaviour>("Plinth.View").Stored("Depth", &View::Depth, &View::SetDepth);

    Enum<ClearMode>(
        "Plinth.ClearMode",
        {{"ColorAndDepth", ClearMode::ColorAndDepth}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}});
    Class<Camera, View>("Plinth.Camera")
        .Method("Render", &Camera::Render)
        .Stored("TargetTexture", &Camera::TargetTexture, &Camera::SetTargetTexture)
        .Stored("clearMode", &Camera::clearMode)
        .Stored("backgroundColor", &Camera::backgroundColor)
        .Stored("layerMask", &Camera::layerMask)
        .Stored("orthographic", &Camera::orthographic)
        .Stored("orthographicSize", &Camera::orthographicSize)
        .Stored("fieldOfView", &Camera::fieldOfView)
        .Stored("nearPlane", &Camera::nearPlane)
        .Stored("farPlane", &Camera::farPlane);

    Module("Plinth.Graphics").Static("CaptureScreen", [] { return New<PictureTexture>(Graphics::CaptureScreen()); });
}

} // namespace

void BindGraphics() {
    BindTextures();
    BindMaterials();
    BindMeshes();
    BindViews();
}

} // namespace Plinth
