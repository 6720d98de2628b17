#include "engine/graphics/graphics.h"

#include "engine/bindings/bindings.h"
#include "engine/box_collider.h"
#include "engine/graphics/blit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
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
        .Method("DiscardContents", &RenderTexture::DiscardContents)
        .Method("ReadBack", [](RenderTexture& self) { return New<PictureTexture>(self.ReadBack()); });

    Class<Font, Asset>("Plinth.Font");

    Class<CameraDeviceInfo>("Plinth.CameraDeviceInfo")
        .Stored("name", &CameraDeviceInfo::name)
        .Stored("isFrontFacing", &CameraDeviceInfo::isFrontFacing);
    Class<DeviceCameraTexture, Texture>("Plinth.DeviceCameraTexture")
        .Constructor<std::string, int, int, int>()
        .Static("Devices", &DeviceCameraTexture::Devices)
        .Property("DeviceName", &DeviceCameraTexture::DeviceName)
        .Property("RequestedWidth", &DeviceCameraTexture::RequestedWidth)
        .Property("RequestedHeight", &DeviceCameraTexture::RequestedHeight)
        .Property("RequestedFps", &DeviceCameraTexture::RequestedFps)
        .Property("IsPlaying", &DeviceCameraTexture::IsPlaying)
        .Property("DidUpdateThisFrame", &DeviceCameraTexture::DidUpdateThisFrame)
        .Property("VideoRotationAngle", &DeviceCameraTexture::VideoRotationAngle)
        .Property("VideoVerticallyMirrored", &DeviceCameraTexture::VideoVerticallyMirrored)
        .Method("Play", &DeviceCameraTexture::Play)
        .Method("Stop", &DeviceCameraTexture::Stop);
}

void BindMaterials() {
    Module("Plinth.RenderQueues")
        .Constant("OPAQUE", RenderQueues::OPAQUE)
        .Constant("TRANSPARENT", RenderQueues::TRANSPARENT);

    Class<Shader, Asset>("Plinth.Shader")
        .Static("Find", &Shader::Find)
        .Static("PropertyToID", &ShaderValues::PropertyToID)
        .Static("SetGlobalInt", &ShaderValues::SetGlobalInt)
        .Static("SetGlobalFloat", &ShaderValues::SetGlobalFloat)
        .Static("SetGlobalVector", &ShaderValues::SetGlobalVector)
        .Static("SetGlobalColor", &ShaderValues::SetGlobalColor)
        .Static("SetGlobalVectorArray",
                [](int id, const std::vector<Vector4>& values) { ShaderValues::SetGlobalVectorArray(id, values); })
        .Property("RenderQueue", &Shader::RenderQueue);

    Enum<ColorSpace>("Plinth.ColorSpace", {{"Gamma", ColorSpace::Gamma}, {"Linear", ColorSpace::Linear}});
    Module("Plinth.QualitySettings")
        .StaticProperty("activeColorSpace", &ShaderValues::ActiveColorSpace, &ShaderValues::SetActiveColorSpace);

    Class<PropertyBlock>("Plinth.MaterialPropertyBlock")
        .Constructor<>()
        .Method("SetFloat", &PropertyBlock::SetFloat)
        .Method("SetVector", &PropertyBlock::SetVector)
        .Method("SetColor", &PropertyBlock::SetColor)
        .Method("SetVectorArray", [](PropertyBlock& self, int id,
                                     const std::vector<Vector4>& values) { self.SetVectorArray(id, values); })
        .Method("GetVector", [](const PropertyBlock& self, int id) { return self.Get(id).value_or(Vector4{}); })
        .Property("isEmpty", &PropertyBlock::Empty)
        .Method("Clear", &PropertyBlock::Clear);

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

    Class<Surface>("Plinth.Surface")
        .Stored("normal", &Surface::normal)
        .Stored("weights", &Surface::weights)
        .Stored(
            "joints", [](const Surface& self) { return std::vector<int>(self.joints.begin(), self.joints.end()); },
            [](Surface& self, const std::vector<int>& joints) {
                if (joints.size() > self.joints.size())
                    throw Quill::FormatError("a vertex has at most four joints");
                self.joints = {};
                for (std::size_t i = 0; i < joints.size(); ++i) {
                    if (joints[i] < 0 || static_cast<std::size_t>(joints[i]) >= Geometry::MAX_JOINTS)
                        throw Quill::FormatError("a vertex names a joint past the last");
                    self.joints[i] = static_cast<std::uint8_t>(joints[i]);
                }
            });

    Class<Bounds>("Plinth.Bounds")
        .Constructor<Vector3, Vector3>()
        .Stored("center", &Bounds::center)
        .Stored("extents", &Bounds::extents)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max);

    Class<Mesh, Asset>("Plinth.Mesh")
        .Constructor<>()
        .Stored("Vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .Stored("Triangles", &Mesh::Triangles, &Mesh::SetTriangles)
        .Stored("Surfaces", &Mesh::Surfaces, &Mesh::SetSurfaces)
        .Property("bounds", &Mesh::Bounds);

    Class<Renderer, Behaviour>("Plinth.Renderer")
        .Stored("material", &Renderer::material)
        .Property(
            "sharedMaterial", [](const Renderer& self) { return self.material; },
            [](Renderer& self, Material* material) { self.material = material; })
        .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Field("propertyBlock", &Renderer::propertyBlock)
        .Stored("castShadows", &Renderer::castShadows)
        .Stored("receiveShadows", &Renderer::receiveShadows)
        .Property("bounds", &Renderer::WorldBounds);

    Class<MeshRenderer, Renderer>("Plinth.MeshRenderer").Stored("mesh", &MeshRenderer::mesh);

    Class<Skin, Asset>("Plinth.Skin")
        .Constructor<>()
        .Stored("jointPaths", &Skin::JointPaths, &Skin::SetJointPaths)
        .Stored("inverseBindMatrices", &Skin::InverseBindNumbers, &Skin::SetInverseBindNumbers);

    Class<SkinnedMeshRenderer, Renderer>("Plinth.SkinnedMeshRenderer")
        .Stored("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Stored("skin", &SkinnedMeshRenderer::skin)
        .Stored("rootBone", &SkinnedMeshRenderer::rootBone)
        .Stored("localBounds", &SkinnedMeshRenderer::localBounds)
        .Property("bones", &SkinnedMeshRenderer::Joints);

    Class<Sprite, Asset>("Plinth.Sprite")
        .Static("Create", &Sprite::Create)
        .Static("Create",
                [](Texture* texture, Rect rect, Vector2 pivot) { return Sprite::Create(texture, rect, pivot); })
        .Property("texture", &Sprite::Texture)
        .Property("rect", &Sprite::TextureRect)
        .Property("pivot", &Sprite::Pivot)
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit);

    Class<SpriteRenderer, Renderer>("Plinth.SpriteRenderer")
        .Stored("sprite", &SpriteRenderer::Sprite, &SpriteRenderer::SetSprite)
        .Stored("color", &SpriteRenderer::Tint, &SpriteRenderer::SetTint);

    Class<ParticleSystem::Particle>("Plinth.Particle")
        .Property("position", [](const ParticleSystem::Particle& self) { return self.position; })
        .Property("velocity", [](const ParticleSystem::Particle& self) { return self.velocity; })
        .Property("age", [](const ParticleSystem::Particle& self) { return self.age; })
        .Property("lifetime", [](const ParticleSystem::Particle& self) { return self.lifetime; })
        .Property("size", [](const ParticleSystem::Particle& self) { return self.size; })
        .Property("color", [](const ParticleSystem::Particle& self) { return self.color; });

    Class<ParticleSystem, Behaviour>("Plinth.ParticleSystem")
        .Stored("duration", &ParticleSystem::duration)
        .Stored("loop", &ParticleSystem::loop)
        .Stored("playOnAwake", &ParticleSystem::playOnAwake)
        .Stored("startLifetime", &ParticleSystem::startLifetime)
        .Stored("startSpeed", &ParticleSystem::startSpeed)
        .Stored("startSize", &ParticleSystem::startSize)
        .Stored("startColor", &ParticleSystem::startColor)
        .Stored("rateOverTime", &ParticleSystem::rateOverTime)
        .Stored("coneAngle", &ParticleSystem::coneAngle)
        .Stored("gravity", &ParticleSystem::gravity)
        .Stored("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Stop", [](ParticleSystem& self) { self.Stop(); })
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Simulate", &ParticleSystem::Simulate)
        .Method("Emit", &ParticleSystem::Emit)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Property("time", &ParticleSystem::Time)
        .Property("particles", [](const ParticleSystem& self) {
            return std::vector<ParticleSystem::Particle>(self.Particles().begin(), self.Particles().end());
        });

    Class<ParticleSystemRenderer, Renderer>("Plinth.ParticleSystemRenderer")
        .Stored("trailMaterial", &ParticleSystemRenderer::trailMaterial);

    Class<DirectionalLight, Behaviour>("Plinth.DirectionalLight")
        .StaticProperty("Main", &DirectionalLight::Main)
        .Stored("color", &DirectionalLight::color)
        .Stored("intensity", &DirectionalLight::intensity)
        .Stored("ambientColor", &DirectionalLight::ambientColor);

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

    Module("Plinth.Graphics")
        .Static("CaptureScreen", [] { return New<PictureTexture>(Graphics::CaptureScreen()); })
        .Static("Blit", &Graphics::Blit)
        .Static("GetTemporary", &Graphics::GetTemporary)
        .Static("ReleaseTemporary", &Graphics::ReleaseTemporary)
        .Static("TemporariesInUse", &Graphics::TemporariesInUse);
}

} // namespace

void BindGraphics() {
    BindTextures();
    BindMaterials();
    BindMeshes();
    BindViews();
}

} // namespace Plinth
