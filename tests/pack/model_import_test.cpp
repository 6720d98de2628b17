/*
 * Builds small glTF models in memory, packs them and checks the nodes, clips and pixels that come
 * out, or the error for a bad model. Figure makes the base model, the tests edit its JSON or
 * bytes, and Write turns it into a file for the packer. Import goes on from there to an instance
 * before a camera. The client's space mirrors the source's X, so expected positions have its sign
 * turned.
 */
#include "drawing/stage.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "pack/model_writer.h"
#include "pack/packer.h"

#include <nlohmann/json.hpp>

namespace Plinth::Testing {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

constexpr int FLOAT = 5126;
constexpr int UNSIGNED_BYTE = 5121;
constexpr int UNSIGNED_SHORT = 5123;

// A binary model file made here: its JSON and one buffer, to which `Add` appends accessors.
struct Glb {
    Json json = {{"asset", {{"version", "2.0"}}}};
    std::string bin;

    // Takes flat components, of a T that must fit componentType, and returns the accessor's index.
    // Each call adds one buffer view and one accessor, so the two share an index.
    template <class T>
    int Add(const std::vector<T>& values, const char* type, int componentType) {
        while (bin.size() % 4 != 0)
            bin.push_back('\0');
        const std::size_t offset = bin.size();
        bin.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        // Numbers per element: "VEC3" gives '3' - '0' = 3, so twelve floats count as 4 vertices.
        // The type must be SCALAR, MAT4 or VEC with its digit.
        const int width = std::string_view(type) == "SCALAR" ? 1
                          : std::string_view(type) == "MAT4" ? 16
                                                             : type[3] - '0';
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(T)}});
        json["accessors"].push_back({{"bufferView", json["bufferViews"].size() - 1},
                                     {"componentType", componentType},
                                     {"count", values.size() / static_cast<std::size_t>(width)},
                                     {"type", type}});
        return static_cast<int>(json["accessors"].size() - 1);
    }

    Bytes Write() {
        while (bin.size() % 4 != 0)
            bin.push_back('\0');
        json["buffers"] = Json::array({{{"byteLength", bin.size()}}});
        std::string text = json.dump();
        while (text.size() % 4 != 0)
            text.push_back(' ');
        Bytes file;
        // Writes the host's byte order as it stands; the format is little-endian, so the machine
        // must be too.
        const auto word = [&](std::uint32_t value) { file.append(reinterpret_cast<const char*>(&value), 4); };
        file += "glTF";
        word(2);
        word(static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
        word(static_cast<std::uint32_t>(text.size()));
        file += "JSON" + text;
        word(static_cast<std::uint32_t>(bin.size()));
        // The length is given because the constructor would otherwise stop at the zero byte.
        file += std::string("BIN\0", 4) + bin;
        return file;
    }
};

// In the source's right-handed space: a quad facing -Z whose lower corners follow "Hips" and upper ones "Head", one
// unit above; the clip "Wave" moves the head three units along the source's -X, which is the client's +X.
Glb Figure() {
    // The order of these calls fixes the numbers that the tests use: positions are accessor 0 and
    // joints buffer view 2.
    Glb glb;
    const int positions = glb.Add<float>({1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0}, "VEC3", FLOAT);
    const int normals = glb.Add<float>({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}, "VEC3", FLOAT);
    // Four joints a vertex, of which the first has all the weight: 0, 0, 1, 1 for the four
    // corners. They count in the skin's list {1, 3}, so 0 means node 1, Hips, and 1 means node 3,
    // Head.
    const int joints = glb.Add<std::uint8_t>({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", UNSIGNED_BYTE);
    const int weights = glb.Add<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", FLOAT);
    const int indices = glb.Add<std::uint16_t>({0, 2, 1, 0, 3, 2}, "SCALAR", UNSIGNED_SHORT);
    // Stored by columns, with the translation in the last. Hips rests at the origin, so its
    // inverse is the identity; Head rests at y = 1, so its inverse takes 1 away.
    const int binds = glb.Add<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1, //
                                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
                                     "MAT4", FLOAT);
    const int times = glb.Add<float>({0, 1}, "SCALAR", FLOAT);
    // A key holds the whole local translation, not an offset, so the resting y of 1 is repeated.
    const int places = glb.Add<float>({0, 1, 0, -3, 1, 0}, "VEC3", FLOAT);
    glb.json["scene"] = 0;
    glb.json["scenes"] = Json::array({{{"nodes", {0}}}});
    // Children, joints and the clip's target name nodes by their place here: Root 0, Hips 1, Body
    // 2, Head 3.
    glb.json["nodes"] = Json::array({
        {{"name", "Root"}, {"children", {1, 2}}},
        {{"name", "Hips"}, {"children", {3}}},
        {{"name", "Body"}, {"mesh", 0}, {"skin", 0}},
        {{"name", "Head"}, {"translation", {0, 1, 0}}},
    });
    glb.json["meshes"] = Json::array(
        {{{"primitives",
           Json::array({{{"attributes",
                          {{"POSITION", positions}, {"NORMAL", normals}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}}},
                         {"indices", indices},
                         {"material", 0}}})}}});
    glb.json["materials"] = Json::array({{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}}}});
    glb.json["skins"] = Json::array({{{"joints", {1, 3}}, {"inverseBindMatrices", binds}}});
    glb.json["animations"] = Json::array(
        {{{"name", "Wave"},
          {"samplers", Json::array({{{"input", times}, {"output", places}}})},
          {"channels", Json::array({{{"sampler", 0}, {"target", {{"node", 3}, {"path", "translation"}}}}})}}});
    return glb;
}

// Takes a model the whole way from its source file to an object on the stage; a further Import in
// the same test replaces the bundle and the figure.
class ModelImportTest : public Stage {
protected:
    // Packs the model as the game's sources hold it, and instantiates its template in front of a camera that makes
    // ten pixels of a unit at its distance.
    SceneObject& Import(Bytes model) {
        const Quill::Pack::FileTree content =
            Quill::Pack::PackGame({{"assets/res/models/Figure.glb", std::move(model)}});
        const auto found = content.find("assets/res/models/figure.prefab.assetbundle");
        EXPECT_NE(found, content.end());
        bundle = Bundle::LoadFromMemory(found->second);
        figure = bundle->LoadAsset<SceneObject>("assets/res/models/figure.prefab")->Instantiate();
        SceneObject& eye = SceneObject::Create("Eye");
        // At distance 10, a view of 90 degrees is 2 * 10 * tan 45° = 20 units high, and the quad,
        // two units wide and high, spans 20 pixels each way.
        eye.SetPosition({0, 0, -10});
        eye.AddComponent<Camera>()->fieldOfView = 90;
        return *figure;
    }

    Ref<SceneObject> figure;
};

TEST_F(ModelImportTest, AnImportedFigureHasItsNodesAndBendsWithItsClipInThePixels) {
    SceneObject& top = Import(Figure().Write());
    EXPECT_EQ(top.Name(), "figure");
    ASSERT_NE(top.Find("Root/Hips/Head"), nullptr);
    EXPECT_EQ(top.Find("Root/Hips/Head")->LocalPosition(), (Vector3{0, 1, 0}));
    auto* renderer = top.Find("Root/Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Joints().size(), 2U);
    EXPECT_EQ(renderer->material->ShaderName(), "Plinth/SkinnedLit");
    // The quad is centred on pixel (50, 100), y counting upwards, so height 108 is 0.8 units above
    // the middle, 1.8 of the quad's 2 from its foot. The clip shifts that height by 0.9 of the
    // head's 3 units, 27 pixels, which moves the middle from 50 to 77.
    EXPECT_EQ(ScreenAt(50, 108), RED);
    EXPECT_EQ(ScreenAt(77, 108), BLACK);

    auto* animation = top.GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    AnimationState* wave = animation->GetState("Wave");
    ASSERT_NE(wave, nullptr);
    animation->Play("Wave");
    wave->time = 1;
    animation->Sample();
    EXPECT_EQ(top.Find("Root/Hips/Head")->LocalPosition(), (Vector3{3, 1, 0}));
    EXPECT_EQ(ScreenAt(50, 108), BLACK);
    EXPECT_EQ(ScreenAt(77, 108), RED);
}

TEST_F(ModelImportTest, TurnsAndMatricesComeOverToTheMirroredSpace) {
    Glb glb = Figure();
    // A quarter turn about the source's +Y takes its +Z to its +X, which is the client's -X.
    glb.json["nodes"][1]["rotation"] = {0, std::sqrt(0.5), 0, std::sqrt(0.5)};
    // glTF lets a node have a matrix or separate parts, not both.
    glb.json["nodes"][3].erase("translation");
    glb.json["nodes"][3]["matrix"] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1};
    SceneObject& top = Import(glb.Write());
    // The quaternion's two values are the sine and cosine of 45 degrees, half the turn. Forward,
    // (0, 0, 1) at rest, thus ends at (-1, 0, 0) once X is mirrored; the matrix's x of 2 becomes
    // -2 likewise.
    const Vector3 forward = top.Find("Root/Hips")->Forward();
    EXPECT_NEAR(forward.x, -1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_EQ(top.Find("Root/Hips/Head")->LocalPosition(), (Vector3{-2, 1, 0}));
}

TEST_F(ModelImportTest, DamagedModelsAreRefusedSayingWhy) {
    struct Case {
        std::function<void(Glb&)> damage;
        std::string_view why;
    };
    // A count of 1000 positions needs 12000 bytes where the whole buffer has 348, while 100000000
    // meets a limit of its own. Making Hips a child of Head closes a loop through node 1. The
    // damaged joint byte lies at 96 + 8 = 104, the third vertex's first joint, and 60 is beyond
    // the 56 that the message names. The last case leaves one joint against two inverse bind
    // matrices.
    const Case cases[] = {
        {[](Glb& glb) { glb.json["accessors"][0]["count"] = 1000; }, "reaches past its buffer"},
        {[](Glb& glb) { glb.json["accessors"][0]["bufferView"] = 99; }, "no buffer view"},
        {[](Glb& glb) { glb.json["meshes"][0]["primitives"][0]["indices"] = 42; }, "accessor"},
        {[](Glb& glb) { glb.json["nodes"][3]["children"] = {1}; }, "reached twice"},
        {[](Glb& glb) { glb.json["meshes"][0]["primitives"][0]["mode"] = 1; }, "not made of triangles"},
        {[](Glb& glb) { glb.json["accessors"][0]["count"] = 100000000; }, "more than"},
        {[](Glb& glb) { glb.bin[glb.json["bufferViews"][2]["byteOffset"].get<std::size_t>() + 8] = 60; },
         "past the first 56"},
        {[](Glb& glb) { glb.json["skins"][0]["joints"] = {1}; }, "inverse bind"},
    };
    for (const auto& [damage, why] : cases) {
        Glb glb = Figure();
        damage(glb);
        EXPECT_THAT(
            [&] {
                Quill::Pack::PackGame({{"assets/res/models/figure.glb", glb.Write()}});
            },
            testing::ThrowsMessage<Quill::FormatError>(AllOf(HasSubstr("figure.glb"), HasSubstr(why))))
            << why;
    }
}

TEST_F(ModelImportTest, ExtrasGiveAFigureItsAnimatorAndItsClipsTheirEventsAndBadOnesAreRefused) {
    Glb plain = Figure();
    EXPECT_EQ(Import(plain.Write()).GetComponent<Animator>(), nullptr) << "no animator unless the model asks";

    Glb glb = Figure();
    glb.json["asset"]["extras"] = {{"animator", true}};
    glb.json["animations"][0]["extras"] = {{"events",
                                            {{{"time", 0.25}, {"functionName", "Hit"}, {"stringParameter", "left"}},
                                             {{"time", 0.75}, {"functionName", "Done"}, {"intParameter", 3}}}}};
    SceneObject& top = Import(glb.Write());
    EXPECT_NE(top.GetComponent<Animator>(), nullptr);
    const std::vector<AnimationEvent>& events = top.GetComponent<Animation>()->GetState("Wave")->Clip()->Events();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_FLOAT_EQ(events[0].time, 0.25F);
    EXPECT_EQ(events[0].functionName, "Hit");
    EXPECT_EQ(events[0].stringParameter, "left");
    EXPECT_EQ(events[1].functionName, "Done");
    EXPECT_EQ(events[1].intParameter, 3);

    // Extras of any other shape are refused, or left alone where they ask for nothing.
    const Json bad[] = {Json::array({1, 2}), Json::array({{{"time", "soon"}, {"functionName", "Hit"}}}),
                        Json::array({{{"time", 0.5}}}), Json::array({{{"time", 9999}, {"functionName", "Hit"}}})};
    // In turn: events that are no objects, a time in words, a missing function name, and a time of
    // 9999 in a clip one second long.
    for (const Json& events : bad) {
        glb.json["animations"][0]["extras"] = {{"events", events}};
        EXPECT_THROW(Quill::Pack::PackGame({{"assets/res/models/figure.glb", glb.Write()}}), Quill::FormatError)
            << events.dump();
    }
    glb.json["animations"][0]["extras"] = "events";
    glb.json["asset"]["extras"] = Json::array({"animator"});
    EXPECT_EQ(Import(glb.Write()).GetComponent<Animator>(), nullptr);
}

TEST_F(ModelImportTest, AModelInTextReadsItsFilesFromItsOwnFolderOnlyAndShowsItsPictureTheRightWayUp) {
    Glb glb = Figure();
    // The picture over the whole quad, whose upper left corner is the source's last vertex.
    glb.json["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] =
        glb.Add<float>({0, 1, 1, 1, 1, 0, 0, 0}, "VEC2", FLOAT);
    glb.json["buffers"] = Json::array({{{"byteLength", glb.bin.size()}, {"uri", "figure.bin"}}});
    glb.json["images"] = Json::array({{{"uri", "skin/quarters.png"}}});
    glb.json["textures"] = Json::array({{{"source", 0}}});
    // White, since the factor multiplies the picture: Figure's red would turn its green and blue
    // black.
    glb.json["materials"][0]["pbrMetallicRoughness"] = {{"baseColorFactor", {1, 1, 1, 1}},
                                                        {"baseColorTexture", {{"index", 0}}}};
    const auto content = Quill::Pack::PackGame({{"assets/res/models/figure.gltf", glb.json.dump()},
                                                {"assets/res/models/figure.bin", glb.bin},
                                                {"assets/res/models/skin/quarters.png", QuartersPng()}});
    ASSERT_TRUE(content.contains("assets/res/models/figure.prefab.assetbundle"));
    EXPECT_FALSE(content.contains("assets/res/models/figure.bin.assetbundle")) << "the buffer is part of the model";
    bundle = Bundle::LoadFromMemory(content.at("assets/res/models/figure.prefab.assetbundle"));
    figure = bundle->LoadAsset<SceneObject>("assets/res/models/figure.prefab")->Instantiate();
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<Camera>()->fieldOfView = 90;
    // Red at the lower left of the picture, green above it, blue to its right.
    EXPECT_EQ(ScreenAt(45, 105), GREEN);
    EXPECT_EQ(ScreenAt(45, 95), RED);
    EXPECT_EQ(ScreenAt(55, 95), BLUE);

    glb.json["buffers"][0]["uri"] = "../secret.bin";
    EXPECT_THROW(
        Quill::Pack::PackGame({{"assets/res/models/figure.gltf", glb.json.dump()}, {"assets/res/secret.bin", glb.bin}}),
        Quill::FormatError);
}

} // namespace
} // namespace Plinth::Testing
