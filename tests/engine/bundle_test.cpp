/*
 * Packs small bundles in memory and checks how templates, texts, pictures, materials and scenes
 * are loaded from them, and how damage is reported. Open registers the probe's class and reads a
 * bundle that was just written; the tests then load assets from it, at once or over several
 * frames. Handles are used where a test must see an object go, and Refs where it must be kept.
 * Direct loads throw a FormatError on damage, while asynchronous ones log it and end without a
 * result.
 */
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "probe.h"

namespace Plinth {
namespace {

using namespace Quill::Testing;
using Quill::FormatError;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The references cross: the door's probe lists the one on its child, which comes later in the
// text, and the child's probe points back at the door. So references can't be settled until the
// whole tree has been made.
constexpr const char* DOOR = R"({
    "name": "door", "layer": "UI", "position": [1, 2, 3],
    "components": [{ "class": "Probe", "number": 4, "note": { "$asset": "Note.txt" },
                     "peers": [{ "$object": "knob", "$component": "Probe" }] }],
    "children": [{ "name": "knob", "active": false, "components": [{ "class": "Probe", "target": { "$object": "" } }] }]
})";

// The probe is registered first, because the templates name its class.
Ref<Bundle> Open(const std::vector<ZipEntry>& files) {
    Probe::Bind();
    return Bundle::LoadFromMemory(WriteBundle(files));
}

TEST(Bundle, ATemplateIsFilledButStaysAsleepUntilItIsInstantiated) {
    // The text begins with a UTF-8 byte order mark, which must not show up in the loaded "hello".
    const Ref<Bundle> bundle = Open({{"UI/Door.prefab", DOOR}, {"note.txt", "\xEF\xBB\xBFhello"}});
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("ui/door.prefab", "note.txt"));
    // Asking for the wrong type gives null, just as a missing name does. Neither of them throws.
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("ui/door.prefab"));
    EXPECT_FALSE(bundle->LoadAsset("missing"));

    const Ref<SceneObject> door = bundle->LoadAsset<SceneObject>("UI/DOOR.prefab");
    StepFrames();
    EXPECT_EQ(Probe::Heard(), "");
    // Names are compared without regard to case, and a second load returns the same object.
    EXPECT_EQ(door, bundle->LoadAsset("ui/door.prefab"));

    const Ref<SceneObject> instance = door->Instantiate();
    const Probe& probe = *instance->GetComponent<Probe>();
    // The knob has a probe too, but it is inactive in the template and so reports nothing.
    EXPECT_EQ(Probe::Heard(), "door:create door:enable");
    EXPECT_EQ(instance->Layer(), 5);
    EXPECT_EQ(instance->Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(probe.note->Text(), "hello");
    // References inside a template are turned towards the copy: the knob's target is the new
    // instance and not the template it came from.
    EXPECT_EQ(probe.peers.at(0)->target.Get(), instance.Get());
}

TEST(Bundle, UnloadingKeepsOrDropsAssetsAndTheSweepTakesOnlyUnusedOnes) {
    const Ref<Bundle> bundle = Open({{"door.prefab", DOOR}, {"note.txt", ""}});
    // Handles don't keep their objects, so the sweep below sees how these are really used. Holding
    // a Ref here would change the outcome.
    const Handle<SceneObject> door = bundle->LoadAsset<SceneObject>("door.prefab");
    const Handle<Entity> note = bundle->LoadAsset("note.txt");
    // With false the loaded assets outlive the bundle, so the door can still be instantiated in
    // the next line.
    bundle->Unload(false);
    const Handle<SceneObject> instance = door->Instantiate();

    // Nothing uses the template any more, but the copy's probe still refers to the note, so the
    // note is kept until that copy has been destroyed.
    UnloadUnusedAssets();
    StepFrames();
    EXPECT_FALSE(door);
    EXPECT_TRUE(note);
    instance->DestroyImmediate();
    UnloadUnusedAssets();
    StepFrames();
    EXPECT_FALSE(note);

    const Ref<Bundle> other = Bundle::LoadFromMemory(WriteBundle({{"note.txt", ""}}));
    const Ref<Entity> held = other->LoadAsset("note.txt");
    // With true even an asset in use is destroyed. The Ref still lets the test ask whether it is
    // alive.
    other->Unload(true);
    EXPECT_FALSE(held->IsAlive());
}

TEST(Bundle, AsynchronousLoadsEndInALaterFrameWithOrWithoutAResult) {
    BindEngine();
    const LogCapture log;
    const Ref<BundleLoad> good = Bundle::LoadFromMemoryAsync(WriteBundle({{"note.txt", "hello"}}));
    const Ref<BundleLoad> bad = Bundle::LoadFromMemoryAsync("junk");
    EXPECT_FALSE(good->IsDone());
    StepFrames();
    // A failed load is done as well, so callers have to look at the result and not just at IsDone.
    EXPECT_TRUE(bad->IsDone() && !bad->Result());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("not a bundle")));

    const Ref<AssetLoad> note = good->Result()->LoadAssetAsync("note.txt", Script::ClassOf<Asset>());
    StepFrames();
    EXPECT_EQ(note->Result().As<TextAsset>()->Content(), "hello");
}

TEST(Bundle, AnAssetThatABundleDoesNotHoldIsReadOnceFromTheBundleNamedForIt) {
    int opened = 0;
    // Stands in for the place where bundles are found by name. It is asked for the asset's path in
    // lower case with ".assetbundle" added, and answering nothing means there is no such bundle.
    Bundle::s_NamedBundleSource = [&](const std::string& file) -> std::optional<Bytes> {
        ++opened;
        if (file != "shared/note.txt.assetbundle")
            return std::nullopt;
        return WriteBundle({{"shared/note.txt", "hello"}});
    };
    const std::string door = R"({"components": [{"class": "Probe", "note": {"$asset": "Shared/Note.txt"}}]})";
    const Ref<Bundle> first = Open({{"first.prefab", door}});
    const Ref<Bundle> second = Bundle::LoadFromMemory(WriteBundle({{"second.prefab", door}}));
    const Ref<SceneObject> one = first->LoadAsset<SceneObject>("first.prefab");
    const Ref<SceneObject> other = second->LoadAsset<SceneObject>("second.prefab");
    ASSERT_TRUE(one && other);
    EXPECT_EQ(one->GetComponent<Probe>()->note->Text(), "hello");
    // Both templates share one note object, not two equal copies.
    EXPECT_EQ(one->GetComponent<Probe>()->note, other->GetComponent<Probe>()->note);
    EXPECT_EQ(opened, 1) << "the second finds it open";

    // The source has nothing for this name either, so the load fails and the message names the
    // asset.
    const Ref<Bundle> lost = Bundle::LoadFromMemory(
        WriteBundle({{"lost.prefab", R"({"components": [{"class": "Probe", "note": {"$asset": "x.txt"}}]})"}}));
    EXPECT_THAT([&] { lost->LoadAsset("lost.prefab"); },
                ThrowsMessage<FormatError>(HasSubstr("the bundle has no asset \"x.txt\"")));
}

TEST(Bundle, AFontIsKeptAsItIsAndTheRestIsDeflated) {
    const Bytes font(4096, 'f');
    // A run of 4096 equal bytes can be found in the archive if it was stored plainly and vanishes
    // once deflated.
    const Bytes archive = WriteBundle({{"ui/a.ttf", font}, {"note.txt", Bytes(4096, 'n')}});
    EXPECT_NE(archive.find(font), Bytes::npos);
    EXPECT_EQ(archive.find(Bytes(4096, 'n')), Bytes::npos);
    EXPECT_EQ(Bundle::LoadFromMemory(archive)->ReadBytes("ui/a.ttf"), font);
}

TEST(Bundle, AnAsynchronousReadDecodesItsPicturesInLaterFramesAndReportsDamageWithItsPlace) {
    BindEngine();
    const LogCapture log;
    Picture dot(2, 1, {10, 20, 30, 255});
    // The second pixel differs from the first, so the check further down also notices a picture
    // that was read in the wrong order.
    dot.Set(1, 0, {200, 100, 50, 255});
    const Ref<Bundle> bundle = Open({
        {"dot.png", dot.EncodePng()},
        {"bad.png", "\x89PNG junk"},
        {"dotted.mat", R"({"ShaderName": "Plinth/Transparent", "mainTexture": {"$asset": "dot.png"}})"},
        {"spoilt.mat", R"({"ShaderName": "Plinth/Transparent", "mainTexture": {"$asset": "bad.png"}})"},
    });
    const Ref<AssetLoad> dotted = bundle->LoadAssetAsync("dotted.mat", Script::ClassOf<Material>());
    const Ref<AssetLoad> spoilt = bundle->LoadAssetAsync("spoilt.mat", Script::ClassOf<Material>());
    StepFrames();
    EXPECT_FALSE(dotted->IsDone()) << "the pictures are decoded elsewhere in the meantime";
    // The decoding takes an unknown number of frames, so the test steps until both loads are done
    // and not a fixed count.
    ASSERT_TRUE(StepUntil([&] { return dotted->IsDone() && spoilt->IsDone(); }));

    const auto* texture = dynamic_cast<PictureTexture*>(dotted->Result().As<Material>()->mainTexture.Get());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), (PixelSize{2, 1}));
    EXPECT_EQ(Pixel::From(texture->GetPixel(1, 0)), (Pixel{200, 100, 50, 255}));
    EXPECT_EQ(bundle->LoadAsset("dot.png"), texture) << "the bundle holds what was decoded for it";
    EXPECT_FALSE(spoilt->Result());
    // The error names the damaged picture, although it was the material that had been asked for.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("bad.png"), HasSubstr("the PNG is damaged"))));
}

TEST(Bundle, DamageIsAnErrorThatSaysWhere) {
    Probe::Bind();
    // Pairs a template with a part of the message expected for it. They are all stored as
    // "a.prefab", so the last one refers to itself, and the object named in the third is reported
    // by its path, "a/b".
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": )", "a.prefab: parse error at line 1"},
        {std::string(300, '['), "nests too deeply"},
        {R"({"name": "a", "children": [{"name": "b", "colour": 1}]})", "at \"a/b\": a scene object has no \"colour\""},
        {R"({"layer": "Sky"})", "no such layer"},
        {R"({"components": [{"class": "Bundle"}]})", "no Component class \"Bundle\""},
        {R"({"components": [{"class": "Probe", "number": "four"}]})", "Probe.number: a whole number expected"},
        {R"({"components": [{"class": "Probe", "target": {"$object": "x"}}]})", "no object \"x\""},
        {R"({"components": [{"class": "Probe", "note": {"$object": ""}}]})", "a reference to a TextAsset expected"},
        {R"({"components": [{"class": "Probe", "target": {"$asset": "a.prefab"}}]})", "go in a circle"},
    };
    for (const auto& [json, message] : cases) {
        const Ref<Bundle> bundle = Bundle::LoadFromMemory(WriteBundle({{"a.prefab", json}}));
        EXPECT_THAT([&] { bundle->LoadAsset("a.prefab"); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }

    Bytes flipped = WriteBundle({{"a.txt", "0123456789"}});
    // The name is 12 characters long, so this changes one bit in the third byte after it. Opening
    // and loading stand in one expression, and either may be the one to throw.
    flipped[flipped.find("assets/a.txt") + 14] ^= 1;
    EXPECT_THROW(Bundle::LoadFromMemory(flipped)->LoadAsset("a.txt"), FormatError);
    // A sound zip archive is not enough: without what WriteBundle adds it is refused.
    EXPECT_THROW(Bundle::LoadFromMemory(WriteZip({{"a.txt", ""}})), FormatError);
    EXPECT_THROW(Bundle::LoadFromMemory(""), FormatError);
}

TEST(Scene, LoadingReplacesAllButWhatIsKeptAndADamagedSceneChangesNothing) {
    const LogCapture log;
    const Ref<Bundle> levels = Open({{"levels/town.plinth", R"({"children": [
        {"name": "well", "components": [{"class": "Probe", "Enabled": false, "target": {"$object": "inn"}}]},
        {"name": "inn"}]})"},
                                     {"levels/ruin.plinth", "{"}});
    const Handle<SceneObject> old = &SceneObject::Create("old");
    SceneObject::Create("kept").KeepAcrossScenes();
    // A scene that no open bundle holds gives null at once, with no operation to wait for.
    EXPECT_FALSE(Scene::LoadAsync("moon"));
    const Ref<AsyncOperation> ruin = Scene::LoadAsync("ruin");
    StepFrames();
    // The damaged scene ends its load with one logged error, and the old objects are still there.
    EXPECT_TRUE(ruin->IsDone() && old);
    EXPECT_EQ(log.errors.size(), 1U);

    const Ref<AsyncOperation> town = Scene::LoadAsync("Town");
    StepFrames();
    // After one frame the load is under way and the old scene is untouched. The exchange comes in
    // the next frame.
    EXPECT_TRUE(town->Progress() > 0 && town->Progress() < 1 && old);
    StepFrames();
    EXPECT_TRUE(town->IsDone() && !old && Scene::Find("kept"));
    // The scene goes by the name it was asked for, "Town", though its file is written in lower
    // case.
    EXPECT_EQ(Scene::Name(), "Town");
    EXPECT_EQ(Scene::Find("well")->GetComponent<Probe>()->target.Get(), Scene::Find("inn"));
}

} // namespace
} // namespace Plinth
