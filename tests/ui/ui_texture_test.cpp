/*
 * Checks how a CUITexture loads pictures and puts them on the ToolkitTexture of the same scene
 * object. The fixture's `loader` holds back an asset registered with Material or Texture until
 * Release, so a test picks the order in which loads end, and Settle lets the results arrive before
 * the widget is read. The rule behind many of the tests is that the newest request owns the widget
 * and whatever an older one still brings is dropped. Others cover the clip mask, cropping, grey
 * mode, the loading events and the same calls made from scripts.
 */
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "support/scripting.h"
#include "toolkit/texture.h"
#include "ui/image_stage.h"
#include "ui/ui_texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::Material;
using Plinth::SceneObject;
using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

constexpr std::string_view SKILL = "UI/Texture/Skill/Material/";

// Gives the full path that LoadSkillIcon builds from a bare name: "fire" becomes
// "UI/Texture/Skill/Material/fire.mat". The loader is keyed by such full paths, while the image is
// mostly asked by name, so both sides must agree here.
std::string Skill(const std::string& name) {
    return std::string(SKILL) + name + ".mat";
}

class UITextureTest : public ImageStage {
protected:
    UITextureTest() {
        widget = icon.AddComponent<Vellum::ToolkitTexture>();
        image = icon.AddComponent<CUITexture>();
    }

    // Bound before the constructor body runs, which adds both components to it. Tests read its
    // local z to see grey mode: -1 when grey, 0 when not.
    SceneObject& icon = SceneObject::Create("Icon", &root);
    Ref<Vellum::ToolkitTexture> widget;
    Ref<CUITexture> image;
};

// Two different paths load side by side, so both count until they end; the older one is not
// cancelled but its result is ignored. With "late" the order is ice, then fire, and fire must not
// replace ice. With "early" fire ends first and must not show even for the time until ice arrives.
TEST_F(UITextureTest, OnlyTheNewestOfTwoRequestsReachesTheWidgetWhicheverEndsFirst) {
    for (const bool firstEndsLast : {true, false}) {
        SCOPED_TRACE(firstEndsLast);
        // The tag gives each round paths of its own, so the second round cannot be served by what
        // the first has already loaded.
        const std::string tag = firstEndsLast ? "late" : "early";
        loader->Material(Skill("fire" + tag));
        const Ref<Material> ice = loader->Material(Skill("ice" + tag));
        image->LoadSkillIcon("fire" + tag, false);
        image->LoadSkillIcon("ice" + tag, false);
        EXPECT_EQ(image->LoadingCount(), 2);
        loader->Release(Skill((firstEndsLast ? "ice" : "fire") + tag));
        Settle();
        // In the "early" round the widget still had the ice of the round before when the requests
        // were made, so nullptr also shows that the old picture does not outlast a new request.
        EXPECT_EQ(widget->Material(), firstEndsLast ? ice.Get() : nullptr);
        loader->Release(Skill((firstEndsLast ? "fire" : "ice") + tag));
        Settle();
        EXPECT_EQ(widget->Material(), ice.Get());
        EXPECT_EQ(widget->MainTexture(), ice->mainTexture.Get());
        EXPECT_EQ(image->LoadingCount(), 0);
    }
}

// Unlike two different paths, the same path asked twice leaves one running load: the count is 1,
// the callback is told once, and the grey flag is that of the second call.
TEST_F(UITextureTest, ARepeatedRequestForOnePathReplacesTheRunningOne) {
    const Ref<Material> fire = loader->Material(Skill("fire"));
    int told = 0;
    image->m_LoadCallback = [&](Plinth::Texture* texture) {
        EXPECT_EQ(texture, fire->mainTexture.Get());
        ++told;
    };
    image->LoadSkillIcon("fire", false);
    image->LoadSkillIcon("fire", true);
    EXPECT_EQ(image->LoadingCount(), 1);
    loader->Release(Skill("fire"));
    Settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(widget->Material(), fire.Get());
    // The second request asked for grey.
    EXPECT_EQ(icon.LocalPosition().z, -1);
}

// A cleared widget stays clear: what was still loading for it is dropped, by every form of clearing.
TEST_F(UITextureTest, ClearingByAnEmptyNameDropsTheLoadStillRunning) {
    // Each entry clears through a different public call with a missing or empty name. The lambdas
    // take the image as a parameter, which hides the fixture's member of the same name.
    const std::vector<std::pair<std::string, std::function<void(CUITexture&)>>> clears = {
        {"builder", [](CUITexture& image) { image.LoadSkillIcon("", false); }},
        {"folder and name", [](CUITexture& image) { image.LoadMaterial(std::string(SKILL), NullableText(), false); }},
        {"circle icon", [](CUITexture& image) { image.LoadIconWithCircleClip("", false); }},
        {"large card", [](CUITexture& image) { image.LoadLargeCardImage(std::nullopt, 1, false); }},
    };
    // The form's name goes into the path, so each round starts a load that is really still held
    // when the clearing comes.
    for (const auto& [form, clear] : clears) {
        SCOPED_TRACE(form);
        loader->Material(Skill("fire" + form));
        image->LoadSkillIcon("fire" + form, false);
        clear(*image);
        // Clearing by name leaves no last path at all. This differs from the path form further
        // down, which records an empty string as its last path.
        EXPECT_EQ(image->lastPath, std::nullopt);
        loader->Release(Skill("fire" + form));
        Settle();
        EXPECT_EQ(widget->Material(), nullptr);
    }
    // The path form with an empty path takes the request over too, as an empty one.
    loader->Material(Skill("ice"));
    // This load is held while the empty path arrives, so releasing it afterwards would put ice on
    // the widget if the empty request had not taken over.
    image->LoadSkillIcon("ice", false);
    image->LoadMaterial(std::string(), false, false);
    EXPECT_TRUE(image->IsLastPath(std::string()));
    loader->Release(Skill("ice"));
    Settle();
    EXPECT_EQ(widget->Material(), nullptr);
}

// A clipped icon needs two loads, the picture and then the mask, and nothing is shown until both
// are there. Grey is asked for as well, to see that it survives the longer way.
TEST_F(UITextureTest, ACircleClipPutsTheImageOnTheCutShaderWithTheMask) {
    const Ref<Material> fire = loader->Material(Skill("fire"));
    const Ref<Plinth::PictureTexture> mask = loader->Texture(std::string(CUITexture::clipTexPath));
    image->LoadSkillIconWithClip("fire", true);
    loader->Release(Skill("fire"));
    Settle();
    // The image waits for its mask.
    EXPECT_EQ(widget->Material(), nullptr);
    // The request still counts as loading though its picture has come, because the count covers
    // the wait for the mask too.
    EXPECT_EQ(image->LoadingCount(), 1);
    loader->Release(std::string(CUITexture::clipTexPath));
    Settle();
    const Material* clipped = widget->Material();
    ASSERT_NE(clipped, nullptr);
    // The widget gets a material other than the loaded one, with the same main texture. The mask
    // therefore sits on a separate object, and the loaded `fire` is not what the widget draws
    // with.
    EXPECT_NE(clipped, fire.Get());
    EXPECT_EQ(clipped->mainTexture, fire->mainTexture);
    // An ASSERT, because the next line dereferences the result of find, which must not be the end
    // iterator.
    ASSERT_TRUE(clipped->textures.contains("_CutTex"));
    EXPECT_EQ(clipped->textures.find("_CutTex")->second, mask);
    EXPECT_EQ(icon.LocalPosition().z, -1);
    EXPECT_EQ(image->LoadingCount(), 0);
}

// The mask is loaded after the image, so a newer request may finish in between; the mask must not bring the older
// image back over it.
TEST_F(UITextureTest, AMaskThatArrivesLateNeverBringsBackTheOlderImage) {
    loader->Material(Skill("fire"));
    loader->Texture(std::string(CUITexture::clipTexPath));
    const Ref<Material> ice = loader->Material(Skill("ice"));
    // This call takes a full path, unlike LoadSkillIconWithClip, which takes a name. After the
    // release and Settle below, the picture has ended and the request hangs on its mask alone.
    image->LoadIconWithCircleClip(Skill("fire"), false);
    loader->Release(Skill("fire"));
    Settle();
    image->LoadSkillIcon("ice", false);
    loader->Release(Skill("ice"));
    Settle();
    // Ice is shown while the mask for fire is still held. Releasing the mask then completes the
    // older request, and the second check of the same value shows that its result is dropped.
    EXPECT_EQ(widget->Material(), ice.Get());
    loader->Release(std::string(CUITexture::clipTexPath));
    Settle();
    EXPECT_EQ(widget->Material(), ice.Get());
}

// The picture is treated as having the design shape, and the largest part with the widget's
// proportions is kept. The cases fit a design of 1080 by 1920. For 200x200 the full width stays
// and the height is 1080 / 1920 = 0.5625, centred at (1 - 0.5625) / 2 = 0.21875. For 400x100 the
// height is 270 / 1920 = 0.140625. For 100x400 the full height stays and the width is 480 / 1080 =
// 4/9.
TEST_F(UITextureTest, CroppingKeepsTheNamedSideOfTheDesignShapeAndFollowsResizes) {
    struct Case {
        TextureAlign align;
        int width;
        int height;
        Plinth::Rect uv;
    };
    // The v axis runs upwards, so the top of the picture has the larger y: LeftOrTop at 400x100
    // starts at 1 - 0.140625 = 0.859375, RightOrBottom at 0. Horizontally the left side starts at
    // 0 and the right at 1 - 4/9 = 5/9.
    const Case cases[] = {
        {TextureAlign::Center, 200, 200, {0, 0.21875F, 1, 0.5625F}},
        {TextureAlign::LeftOrTop, 400, 100, {0, 0.859375F, 1, 0.140625F}},
        {TextureAlign::RightOrBottom, 400, 100, {0, 0, 1, 0.140625F}},
        {TextureAlign::Center, 100, 400, {5 / 18.0F, 0, 4 / 9.0F, 1}},
        {TextureAlign::RightOrBottom, 100, 400, {5 / 9.0F, 0, 4 / 9.0F, 1}},
        {TextureAlign::LeftOrTop, 100, 400, {0, 0, 4 / 9.0F, 1}},
    };
    // Registered and released once before the loop, so every round's request can end within its
    // own Settle.
    loader->Material(Skill("map"));
    loader->Release(Skill("map"));
    for (const Case& each : cases) {
        // The alignment and the size are both set before the request, so the rectangle read after
        // Settle belongs to this case.
        image->_textureAlign = each.align;
        widget->SetDimensions(each.width, each.height);
        image->LoadSkillIcon("map", false);
        Settle();
        const Plinth::Rect uv = widget->UvRect();
        EXPECT_FLOAT_EQ(uv.x, each.uv.x) << each.width << "x" << each.height;
        EXPECT_FLOAT_EQ(uv.y, each.uv.y) << each.width << "x" << each.height;
        EXPECT_FLOAT_EQ(uv.width, each.uv.width) << each.width << "x" << each.height;
        EXPECT_FLOAT_EQ(uv.height, each.uv.height) << each.width << "x" << each.height;
    }
    // A resized widget is cropped again without a new load.
    image->_textureAlign = TextureAlign::Center;
    // Nothing is requested here; the change of size alone must bring the crop of the first case
    // back.
    widget->SetDimensions(200, 200);
    EXPECT_FLOAT_EQ(widget->UvRect().y, 0.21875F);
    // `Fill` leaves the rectangle alone.
    widget->SetUvRect({0, 0, 1, 1});
    image->_textureAlign = TextureAlign::Fill;
    // With Center this size would cut the height to 0.140625, so a rectangle that is still full
    // shows that the resize was left without a crop.
    widget->SetDimensions(400, 100);
    EXPECT_EQ(widget->UvRect(), (Plinth::Rect{0, 0, 1, 1}));
}

// A side of zero, a widget's before its layout or a design's set by a script, counts as 1: the rectangle stays a
// real one inside the image.
TEST_F(UITextureTest, CroppingToASideOfZeroCountsItAsOne) {
    // `design` and `size` are what CropToShape is given; the `asIf` pair is the same input with
    // each zero side written as 1, and both must give an equal rectangle.
    struct Case {
        Plinth::Vector2 design, size;
        Plinth::Vector2 asIfDesign, asIfSize;
    };
    // For a 400x0 widget the kept height is that of 400x1: 1080 / 400 / 1920, about 0.0014, which
    // is small but not zero. Without the substitution a zero side would end up as a divisor or as
    // an empty rectangle.
    const Case cases[] = {
        {{1080, 1920}, {0, 0}, {1080, 1920}, {1, 1}},
        {{1080, 1920}, {400, 0}, {1080, 1920}, {400, 1}},
        {{1080, 1920}, {0, 400}, {1080, 1920}, {1, 400}},
        {{1080, 0}, {200, 200}, {1080, 1}, {200, 200}},
        {{0, 0}, {0, 0}, {1, 1}, {1, 1}},
    };
    for (const Case& each : cases) {
        for (const TextureAlign align : {TextureAlign::LeftOrTop, TextureAlign::Center, TextureAlign::RightOrBottom}) {
            const Plinth::Rect uv = CropToShape(align, each.design, each.size);
            EXPECT_EQ(uv, CropToShape(align, each.asIfDesign, each.asIfSize)) << each.size.x << "x" << each.size.y;
            // The range is checked as well as the equality, since two calls could agree on a
            // rectangle that lies outside the picture.
            for (const float value : {uv.x, uv.y, uv.width, uv.height}) {
                EXPECT_GE(value, 0) << each.size.x << "x" << each.size.y;
                EXPECT_LE(value, 1) << each.size.x << "x" << each.size.y;
            }
        }
    }
    image->_textureAlign = TextureAlign::Center;
    // The same rule seen through the component: a resize to no height runs the crop on its own,
    // with no request made in this test.
    widget->SetDimensions(200, 0);
    EXPECT_GT(widget->UvRect().height, 0) << "a widget laid out to no height";
}

// Grey shows in the object's local z, -1 for grey and 0 for normal, and a later request with the
// flag off must move the widget back rather than leave the z as it was.
TEST_F(UITextureTest, GreyModeMovesTheWidgetBehindItsPanelAndBack) {
    loader->Material(Skill("fire"));
    loader->Release(Skill("fire"));
    image->LoadSkillIcon("fire", true);
    Settle();
    EXPECT_EQ(icon.LocalPosition().z, -1);
    image->LoadSkillIcon("fire", false);
    Settle();
    EXPECT_EQ(icon.LocalPosition().z, 0);
    // A story picture is never grey.
    image->ShowGrey(true);
    loader->Material("UI/Texture/Story/Material/dawn.mat");
    loader->Release("UI/Texture/Story/Material/dawn.mat");
    // LoadStoryPicture has no grey flag. As ShowGrey(true) was called just before, a z of 0 means
    // that the load itself switched grey off.
    image->LoadStoryPicture("dawn");
    Settle();
    EXPECT_EQ(icon.LocalPosition().z, 0);
}

TEST_F(UITextureTest, AMissingMaterialIsLoggedAndLeavesTheWidgetEmpty) {
    Core::CLogMgr::EnableLog = true;
    Testing::LogCapture log;
    // The widget starts with a material, so the nullptr expected below shows that the failed load
    // emptied it and not that nothing happened.
    widget->SetMaterial(New<Material>().Get());
    Plinth::Texture* told = widget->MainTexture();
    image->m_LoadCallback = [&](Plinth::Texture* texture) { told = texture; };
    image->LoadSkillIcon("nothing", false);
    Settle();
    EXPECT_EQ(widget->Material(), nullptr);
    EXPECT_EQ(told, nullptr);
    // The message carries the full path built from the name, which is what a maintainer needs to
    // find the missing asset.
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr(Skill("nothing") + " not found")));
}

TEST_F(UITextureTest, TextureRequestsShowThePictureAndTheMaterialsTexture) {
    const Ref<Plinth::PictureTexture> cover = loader->Texture("UI/Texture/cover.png");
    loader->Release("UI/Texture/cover.png");
    image->LoadTexture(std::string("UI/Texture/cover.png"), true, false);
    Settle();
    EXPECT_EQ(widget->MainTexture(), cover.Get());

    const Ref<Material> face = loader->Material("UI/Texture/Character/Material/face.mat");
    loader->Release("UI/Texture/Character/Material/face.mat");
    std::vector<bool> found;
    // Two requests in a row, the first for a material that exists and the second for one that does
    // not. The first is overtaken before it ends, so its callback stays silent, and the single
    // `false` comes from the second.
    image->LoadTextureFromMaterial(std::string("UI/Texture/Character/Material/face.mat"), false,
                                   [&](bool material) { found.push_back(material); });
    image->LoadTextureFromMaterial(std::string("UI/Texture/none.mat"), false,
                                   [&](bool material) { found.push_back(material); });
    Settle();
    // Only the newest request is told.
    EXPECT_EQ(found, (std::vector<bool>{false}));
    // Finds `face` by name in the Character folder and takes only its main texture: the widget
    // shows that texture while its material stays null.
    image->LoadPinchIconForCircle("face", false);
    Settle();
    EXPECT_EQ(widget->MainTexture(), face->mainTexture.Get());
    EXPECT_EQ(widget->Material(), nullptr);
}

// Each start is answered by one end. The second HideLoadingView in a row sends nothing, and a view
// still open when the object is destroyed is ended by the destruction, hence two pairs of events
// for two shows.
TEST_F(UITextureTest, TheLoadingViewIsAnnouncedAndEndedOnceEvenByDestruction) {
    std::vector<std::string> events;
    // The returned actions are kept and run at the end of the test, because the listeners write to
    // the local `events`.
    const Action start = Core::EventManager::AddListener<bool>(
        Core::EnumEventType::LoadingStart, [&](bool shown) { events.push_back(shown ? "118 true" : "118 false"); });
    const Action end =
        Core::EventManager::AddListener<>(Core::EnumEventType::LoadingEnd, [&] { events.emplace_back("119"); });
    image->ShowLoadingView();
    image->HideLoadingView();
    image->HideLoadingView();
    image->ShowLoadingView();
    loader->Material(Skill("fire"));
    image->LoadSkillIcon("fire", false);
    icon.Destroy();
    Testing::StepFrames();
    EXPECT_EQ(events, (std::vector<std::string>{"118 false", "119", "118 false", "119"}));
    // The load was cancelled with its owner.
    loader->Release(Skill("fire"));
    // Nothing is left to receive the picture here; the release after the destruction must pass
    // without reaching the dead component.
    Settle();
    start();
    end();
}

// The number given to LoadLargeCardImage picks the folder: 2 gives Scenes, 3 gives
// BuiltInLargeCards and 7 gives LargeCards. LoadMaterial has two forms with three arguments, told
// apart by whether the second is a name or a flag. A nil name gives an empty path, not an error.
TEST_F(UITextureTest, ScriptsBuildPathsByNameAndAreToldOfWrongArguments) {
    Testing::SetGlobal("image", image);
    RunScript(R"(
        image:LoadSkillIcon("fireball", false)
        assert(image.lastPath == "UI/Texture/Skill/Material/fireball.mat")
        image:LoadPlayerPortrait(3, 1, true)
        assert(image:IsLastPath("UI/Texture/Portrait/Material/hplayer_3.mat"))
        image:LoadLargeCardImage("dragon", 2, false)
        assert(image.lastPath == "UI/Texture/Scenes/Material/dragon.mat")
        image:LoadLargeCardImage("dragon", 7, false)
        assert(image.lastPath == "UI/Texture/LargeCards/Material/dragon.mat")
        image:LoadLargeCardImage("dragon", 3, false)
        assert(image.lastPath == "UI/Texture/BuiltInLargeCards/Material/dragon.mat")
        image:LoadMaterial("UI/Texture/Maps/Material/", "north", false)
        assert(image.lastPath == "UI/Texture/Maps/Material/north.mat")
        image:LoadMaterial("UI/Texture/Maps/Material/south.mat", false, true)
        assert(image.lastPath == "UI/Texture/Maps/Material/south.mat")
        assert(Quill.UI.CUITexture.GetItemIconPath("sword") == "UI/Texture/Item/Material/sword.mat")
        assert(Quill.UI.CUITexture.GetEquipmentIconPath(nil) == "")
        image._textureAlign = Quill.UI.TextureAlign.Center
        image.DesignWidth = 100
        assert(image._imageDesignWidth == 100)
        assert(image.texture ~= nil and image.color.a == 1)
    )");
    EXPECT_EQ(image->_textureAlign, TextureAlign::Center);
    // A wrong call must raise a script error that names the method. The cases are a table for a
    // name, text for a number, too many arguments, none at all, and a table passed to a static
    // function.
    EXPECT_THAT(ScriptError("image:LoadSkillIcon({}, false)"), HasSubstr("LoadSkillIcon"));
    EXPECT_THAT(ScriptError("image:LoadLargeCardImage('a', 'two', false)"), HasSubstr("LoadLargeCardImage"));
    EXPECT_THAT(ScriptError("image:LoadMaterial(1, 2, 3, 4, 5)"), HasSubstr("LoadMaterial"));
    EXPECT_THAT(ScriptError("image:SwitchShader()"), HasSubstr("SwitchShader"));
    EXPECT_THAT(ScriptError("Quill.UI.CUITexture.GetSkillIconPath({})"), HasSubstr("GetSkillIconPath"));
}

// A card still to be downloaded takes the request, so that an older card never shows, and loads nothing.
TEST_F(UITextureTest, ALargeCardStillToBeDownloadedClearsTheWidgetAndLoadsNothing) {
    const std::string older = "UI/Texture/LargeCards/Material/older.mat";
    loader->Material(older);
    image->LoadLargeCardImage("older", 1, false);
    // Replaces the check from the script side, so that a path containing "dragon" counts as still
    // to be downloaded while other paths do not.
    RunScript(R"(hotfix(WebBundleMgr, "IsWebBundle", function(self, path) return path:find("dragon") ~= nil end))");
    image->LoadLargeCardImage("dragon", 1, false);
    EXPECT_TRUE(image->IsLastPath("UI/Texture/LargeCards/Material/dragon.mat"));
    // The one load counted is the older card's. The request for the dragon card added none, yet it
    // became the last path, which is why the older card is dropped when it arrives.
    EXPECT_EQ(image->LoadingCount(), 1);
    loader->Release(older);
    Settle();
    EXPECT_EQ(widget->Material(), nullptr);
    EXPECT_EQ(image->LoadingCount(), 0);
}

// The load must reach ShowGrey through the entry that a script can replace. The replacement
// records one call with true and does not move the widget, so z stays 0 although grey was asked
// for.
TEST_F(UITextureTest, AScriptsReplacementOfGreyModeIsWhatALoadCalls) {
    loader->Material(Skill("fire"));
    loader->Release(Skill("fire"));
    Testing::SetGlobal("image", image);
    RunScript(R"(
        greys = {}
        hotfix(Quill.UI.CUITexture, "ShowGrey", function(self, grey) greys[#greys + 1] = grey end)
        image:LoadSkillIcon("fire", true)
    )");
    Settle();
    EXPECT_TRUE(RunScript<bool>("return #greys == 1 and greys[1] == true"));
    EXPECT_EQ(icon.LocalPosition().z, 0);
}

// With no ToolkitTexture on the object a request records its path and starts no load, and the
// getters fall back to a default colour and a null material. The last two calls have no check
// after them; they only have to return.
TEST_F(UITextureTest, WithoutAWidgetARequestOnlyTakesThePath) {
    SceneObject& bare = SceneObject::Create("Bare", &root);
    const Ref<CUITexture> lone = bare.AddComponent<CUITexture>();
    lone->LoadSkillIcon("fire", true);
    EXPECT_TRUE(lone->IsLastPath(Skill("fire")));
    EXPECT_EQ(lone->LoadingCount(), 0);
    EXPECT_EQ(lone->color(), Plinth::Color());
    EXPECT_EQ(lone->material(), nullptr);
    lone->SetMaterial(New<Material>().Get());
    lone->SwitchShader("Plinth/Opaque");
}

} // namespace
} // namespace Quill::UI
