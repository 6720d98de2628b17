/*
 * Checks which material a raw image ends up showing when loads finish late, out of order or not at
 * all. The fixture puts the element and the CRawImage that fills it on one object below a canvas.
 * A test registers a material with the loader, asks the image to load it, then calls Release and
 * Settle to let the load finish. The load stays pending until its Release, which lets a test act
 * between request and completion. The last test covers EmptyTexture and does its own setup and
 * shutdown.
 */
#include "engine/canvas/canvas.h"
#include "support/scripting.h"
#include "toolkit/texture.h"
#include "ui/image_stage.h"
#include "ui/raw_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::Material;
using Plinth::SceneObject;
using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

constexpr std::string_view SCENES = "UI/Texture/Scenes/Material/";

std::string Scene(const std::string& name) {
    return std::string(SCENES) + name + ".mat";
}

class RawImageTest : public ImageStage {
protected:
    // The members below are set by their initialisers before this body runs, and `canvas` has to
    // stay declared ahead of `picture`, which is created as its child.
    RawImageTest() {
        canvas.AddComponent<Plinth::Canvas>()->SetReferenceSize({1080, 1920});
        element = picture.AddComponent<Plinth::RawImage>();
        element->SetSize({200, 200});
        image = picture.AddComponent<CRawImage>();
    }

    SceneObject& canvas = SceneObject::Create("Canvas", &root);
    SceneObject& picture = SceneObject::Create("Picture", &canvas);
    Ref<Plinth::RawImage> element;
    Ref<CRawImage> image;
};

TEST_F(RawImageTest, ARequestSupersededByANewerOneNeverReachesTheElement) {
    const Ref<Material> dawn = loader->Material(Scene("dawn"));
    const Ref<Material> dusk = loader->Material(Scene("dusk"));
    image->LoadMaterial(Scene("dawn"), false, false);
    image->LoadMaterial(Scene("dusk"), true, false);
    // The newer load finishes first, so the later release of dawn is the moment at which a stale
    // result could replace dusk. The z of -1000 comes from the `true` passed with dusk.
    loader->Release(Scene("dusk"));
    Settle();
    EXPECT_EQ(element->Material(), dusk.Get());
    EXPECT_EQ(picture.LocalPosition().z, -1000);
    loader->Release(Scene("dawn"));
    Settle();
    EXPECT_EQ(element->Material(), dusk.Get());
    EXPECT_EQ(image->LoadingCount(), 0);
}

TEST_F(RawImageTest, AnEmptyPathKeepsTheImageAndAnEmptyNameClearsItAndDropsThePendingLoad) {
    const Ref<Material> dawn = loader->Material(Scene("dawn"));
    loader->Release(Scene("dawn"));
    image->LoadMaterial(std::string(SCENES), std::string("dawn"), false);
    Settle();
    ASSERT_EQ(element->Material(), dawn.Get());
    // An empty path is remembered in `lastPath` but leaves the element alone. The nullopt name
    // further down clears the material at once, before any Settle, and dusk's later arrival then
    // changes nothing.
    image->LoadMaterial(std::string(), false, false);
    EXPECT_EQ(image->lastPath, std::string());
    EXPECT_EQ(element->Material(), dawn.Get());

    loader->Material(Scene("dusk"));
    image->LoadMaterial(Scene("dusk"), false, false);
    image->LoadMaterial(std::string(SCENES), std::nullopt, false);
    EXPECT_EQ(element->Material(), nullptr);
    EXPECT_EQ(image->lastPath, std::nullopt);
    loader->Release(Scene("dusk"));
    Settle();
    EXPECT_EQ(element->Material(), nullptr);
}

TEST_F(RawImageTest, ACopyGoesOnThePlainShaderAndIsCroppedToTheElement) {
    const Ref<Material> dawn = loader->Material(Scene("dawn"));
    loader->Release(Scene("dawn"));
    // Gives the element a texture of its own, so that finding none after the load shows that the
    // load took it away.
    element->SetTexture(dawn->mainTexture.Get());
    image->_textureAlign = TextureAlign::LeftOrTop;
    element->SetSize({400, 100});
    image->LoadMaterial(Scene("dawn"), true, true);
    Settle();
    const Material* shown = element->Material();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, dawn.Get());
    EXPECT_EQ(shown->mainTexture, dawn->mainTexture);
    EXPECT_EQ(element->Texture(), nullptr);
    // The strip shown is 0.140625 of the texture's height and starts at 1 - 0.140625 = 0.859375,
    // so it reaches exactly to 1: LeftOrTop keeps the top end.
    EXPECT_FLOAT_EQ(element->UvRect().y, 0.859375F);
    EXPECT_FLOAT_EQ(element->UvRect().height, 0.140625F);
    EXPECT_EQ(picture.LocalPosition().z, -1000);
    image->ShowGrey(false);
    EXPECT_EQ(picture.LocalPosition().z, 0);
    // Only a load crops.
    element->SetSize({200, 200});
    EXPECT_FLOAT_EQ(element->UvRect().height, 0.140625F);
}

TEST_F(RawImageTest, AMissingMaterialLeavesTheElementEmpty) {
    // Starts with a material in place, so that null afterwards means it was cleared and not merely
    // never set.
    element->SetMaterial(New<Material>().Get());
    image->LoadMaterial(Scene("nothing"), false, false);
    Settle();
    EXPECT_EQ(element->Material(), nullptr);
    EXPECT_EQ(element->Texture(), nullptr);
}

TEST_F(RawImageTest, DestructionCancelsTheLoads) {
    loader->Material(Scene("dawn"));
    image->LoadMaterial(Scene("dawn"), false, false);
    EXPECT_EQ(image->LoadingCount(), 1);
    image->Destroy();
    // Destroy is given a frame to take effect before the pending load is released.
    Testing::StepFrames();
    loader->Release(Scene("dawn"));
    Settle();
    EXPECT_EQ(element->Material(), nullptr);
}

TEST_F(RawImageTest, ScriptsLoadByNameAndAreToldOfWrongArguments) {
    Testing::SetGlobal("image", image);
    RunScript(R"(
        image:LoadMaterial("UI/Texture/Scenes/Material/", "dawn", false)
        assert(image.lastPath == "UI/Texture/Scenes/Material/dawn.mat")
        image._textureAlign = Quill.UI.TextureAlign.RightOrBottom
        image._imageDesignWidth = 100
        assert(image.texture ~= nil and image.material == nil)
        assert(Quill.UI.CRawImage.Transparent_Colored == "Unlit/Transparent Colored")
    )");
    EXPECT_EQ(image->_textureAlign, TextureAlign::RightOrBottom);
    EXPECT_THAT(ScriptError("image:LoadMaterial({}, false, false)"), HasSubstr("LoadMaterial"));
    EXPECT_THAT(ScriptError("image:ShowGrey('grey')"), HasSubstr("ShowGrey"));
}

TEST(EmptyTexture, FillsItsWidgetWithASmallDarkTranslucentTexture) {
    BindUI();
    SceneObject& panel = SceneObject::Create("Dim");
    const Ref<Vellum::ToolkitTexture> widget = panel.AddComponent<Vellum::ToolkitTexture>();
    const Ref<EmptyTexture> dim = panel.AddComponent<EmptyTexture>();
    Testing::StepFrames();
    const auto* texture = dynamic_cast<Plinth::PictureTexture*>(widget->MainTexture());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->Size(), (Plinth::PixelSize{4, 4}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(texture->GetPixel(x, y), (Plinth::Color{0, 0, 0, 0.8F})) << x << "," << y;
    Testing::SetGlobal("dim", dim);
    // The tint stays opaque at 1; the 0.8 alpha lies in the texture's own pixels.
    RunScript("assert(dim.mainTexture ~= nil and dim.color.a == 1); dim:Clear(); assert(dim.mainTexture == nil)");
    EXPECT_THAT(ScriptError("dim.color = 'dark'"), HasSubstr("color"));
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::UI
