/*
 * Exercises the manager's static functions for model previews, from C++ and from scripts. Making a
 * preview takes a height slot, builds a named object with a camera and a ModelRoot under the
 * window root, and hands a new figure to the loader; destroying it gives the slot back. The tests
 * compare the returned texture, the scene objects and the manager's dictionaries, which are static
 * and so have to be cleared before each test. The model light is looked up in the same root.
 */
#include "core/log_mgr.h"
#include "manager_stage.h"
#include "render/bindings/bindings.h"
#include "render/layer_define.h"
#include "render/render_object.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Records::EnumGender;
using Records::EnumPlayerClass;
using Render::CRenderObject;
using testing::ElementsAre;

// Records the figures it is told of, without loading them.
class Recorder final : public CUIManager::IModelTextureLoader {
public:
    // Called once for each figure made, so the length of the list tells how many were made and its
    // order tells when.
    void Load(CRenderObject* renderObj) override { told.emplace_back(renderObj); }
    // Handles, not owning references: a figure that has been destroyed is not kept alive by this
    // list.
    std::vector<Handle<CRenderObject>> told;
};

// Resets the manager's static preview state for each test and makes previews of one fixed class,
// gender and size, so that tests vary only the name and rotation.
class ModelTextures : public WindowManagerTest {
protected:
    ModelTextures() {
        Render::BindRender();
        // Scripts in the tests below name these enums as globals, so they are defined before any
        // test body runs.
        Testing::RunScript(R"(
            EnumPlayerClass = { eClass1 = 1, eClass2 = 2, eClass3 = 3, eClass4 = 4,
                                eClass5 = 5, eClass6 = 6, eClass7 = 7, eClass8 = 8 }
            EnumGender = { eMale = 0, eFemale = 1 })");
        Core::CLogMgr::EnableLog = true;
        // These outlive a test. With the counter back at 0 the first preview takes slot 1, on
        // which the expected heights rely.
        CUIManager::identifier2posDict.clear();
        CUIManager::posDict.clear();
        CUIManager::increment = 0;
        CUIManager::s_Identifier2Ro.clear();
    }

    Plinth::RenderTexture* Create(const std::string& identifier, float rotation = 0) {
        return CUIManager::CreatePlayerModelTexture(identifier, EnumPlayerClass(1), EnumGender(0), loader.Get(), 64, 32,
                                                    rotation);
    }
    // A preview is found by its identifier, which is also its object's name. The result is null
    // when there is none, so Height may be called only for a preview that exists.
    SceneObject* Preview(const std::string& identifier) { return root.FindByName(identifier); }
    float Height(const std::string& identifier) { return Preview(identifier)->LocalPosition().y; }

    Ref<Recorder> loader = New<Recorder>();
    Testing::LogCapture log;
};

TEST_F(ModelTextures, APreviewFilmsTheModelLayersFromItsOwnHeightInCyclicOrder) {
    Plinth::RenderTexture* first = Create("Role", 45);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Size(), (Plinth::PixelSize{64, 32}));
    EXPECT_TRUE(first->HasDepth());

    SceneObject* preview = Preview("Role");
    auto* camera = preview->GetComponent<Plinth::Camera>();
    const Render::LayerDefine& layers = Render::LayerDefine::Inst();
    EXPECT_EQ(camera->TargetTexture(), first);
    // The mask has one bit per layer: layers 8 and 10, for example, would give 256 + 1024 = 1280.
    EXPECT_EQ(camera->layerMask, (1 << layers.ModelForVellum_3D) | (1 << layers.Effect_3D));
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(camera->Depth(), -10);
    // A preview stands at 20 times its slot number, so slot 1 is at 20.
    EXPECT_FLOAT_EQ(Height("Role"), 20);

    SceneObject* modelRoot = preview->FindByName("ModelRoot");
    EXPECT_NEAR(modelRoot->LocalPosition().y, -1.85F, 1e-5);
    EXPECT_NEAR(modelRoot->LocalEulerAngles().y, 45, 1e-3);
    ASSERT_EQ(loader->told.size(), 1U);
    CRenderObject* figure = loader->told[0].Get();
    EXPECT_EQ(figure->Owner().Parent(), modelRoot);
    EXPECT_EQ(figure->Layer(), layers.ModelForVellum_3D);
    EXPECT_FALSE(figure->EnableDelayLoad());

    // Pet takes slot 2. Role then gives back slot 1, yet Mount goes to slot 3 at height 60,
    // because the search goes on from the last slot given instead of starting over at the lowest
    // free one.
    Create("Pet");
    EXPECT_FLOAT_EQ(Height("Pet"), 40);
    CUIManager::DestroyModelTexture("Role");
    Create("Mount");
    EXPECT_FLOAT_EQ(Height("Mount"), 60);
    EXPECT_THAT(CUIManager::posDict, ElementsAre(testing::Key(2U), testing::Key(3U)));

    CUIManager::SetModelRotation("Pet", 90);
    EXPECT_NEAR(Preview("Pet")->FindByName("ModelRoot")->LocalEulerAngles().y, 90, 1e-3);
    // Without a preview of that name nothing happens.
    CUIManager::SetModelRotation("Role", 90);
    // Role is already gone, so destroying it again must not release a slot that another preview
    // holds.
    CUIManager::DestroyModelTexture("Role");
    EXPECT_EQ(CUIManager::posDict.size(), 2U);
}

TEST_F(ModelTextures, MadeAgainAPreviewKeepsItsTextureAndReplacesItsFigure) {
    Plinth::RenderTexture* texture = Create("Role");
    // Kept as a handle because the second call may destroy this figure.
    const Handle<CRenderObject> earlier = CUIManager::s_Identifier2Ro.at("Role");
    SceneObject* modelRoot = Preview("Role")->FindByName("ModelRoot");

    EXPECT_EQ(Create("Role", 30), texture);
    EXPECT_FLOAT_EQ(Height("Role"), 20);
    // The rotation is given to a new preview only.
    EXPECT_NEAR(modelRoot->LocalEulerAngles().y, 0, 1e-3);
    ASSERT_EQ(loader->told.size(), 2U);
    EXPECT_NE(loader->told[1], earlier);
    EXPECT_EQ(CUIManager::s_Identifier2Ro.at("Role"), loader->told[1]);
    // The old figure may be gone already or merely detached; the null test comes first so that a
    // dead handle is not followed.
    EXPECT_TRUE(!earlier || earlier->Owner().Parent() != modelRoot);
}

TEST_F(ModelTextures, APreviewDestroyedAndMadeInOneFrameGetsANewCamera) {
    Plinth::RenderTexture* dying = Create("Role");
    const Handle<SceneObject> old = Preview("Role");
    // The old object lives on until the frame ends, still under its name. Making the preview again
    // must not pick up that object, whose camera and texture are about to go.
    CUIManager::DestroyModelTexture("Role");
    Plinth::RenderTexture* made = Create("Role");
    EXPECT_NE(made, dying);
    EXPECT_NE(Preview("Role"), old.Get());
    EXPECT_EQ(loader->told.size(), 2U);

    Testing::StepFrames(1);
    // Only the old preview is gone after the step; the new one keeps its camera, its texture and
    // the single slot in use.
    EXPECT_FALSE(old);
    ASSERT_NE(Preview("Role"), nullptr);
    EXPECT_EQ(Preview("Role")->GetComponent<Plinth::Camera>()->TargetTexture(), made);
    EXPECT_EQ(CUIManager::posDict.size(), 1U);
}

TEST_F(ModelTextures, WithEverySlotTakenANewPreviewSharesTheLastOne) {
    for (unsigned i = 1; i <= CUIManager::MODEL_POSITIONS; ++i)
        Create("Preview" + std::to_string(i));
    EXPECT_EQ(CUIManager::increment, CUIManager::MODEL_POSITIONS);
    EXPECT_TRUE(log.errors.empty());

    // All 100 slots are taken, so this preview gets the last one as well, at height 2000, and the
    // overlap is logged. It is still made.
    Create("Extra");
    EXPECT_FLOAT_EQ(Height("Extra"), 20 * 100);
    EXPECT_THAT(log.errors, ElementsAre("There are not enough spaces to position 3d models!"));
    EXPECT_THAT(log.lines, testing::Contains("3d model in vellum overlap occurred!"));

    // Once one is given back the walk goes on from the last slot and wraps.
    CUIManager::DestroyModelTexture("Preview7");
    // The search starts after slot 100, wraps to 1, finds 1 to 6 taken and stops at 7, which gives
    // height 140.
    Create("Late");
    EXPECT_FLOAT_EQ(Height("Late"), 20 * 7);
}

TEST_F(ModelTextures, TheModelLightIsTheManagersNamedChild) {
    EXPECT_FALSE(CUIManager::ModelLightEnabled());
    // Without a light of that name this does nothing, and the state still reads as off.
    CUIManager::SetModelLightEnabled(true);
    SceneObject& holder = SceneObject::Create("ModelDirectionallight", &root);
    const Ref<Plinth::DirectionalLight> light = holder.AddComponent<Plinth::DirectionalLight>();
    EXPECT_TRUE(CUIManager::ModelLightEnabled());
    CUIManager::SetModelLightEnabled(false);
    EXPECT_FALSE(light->Enabled());
    EXPECT_FALSE(CUIManager::ModelLightEnabled());
}

TEST_F(ModelTextures, ScriptsLoadTheirFiguresThroughATable) {
    // A plain table with a Load method stands in for the loader, and Load keeps the figure in a
    // global for the assertions. Destroying the preview also clears its entry in the slot
    // dictionary.
    Testing::RunScript(R"(
        local Manager = Quill.UI.CUIManager
        texture = Manager.CreatePlayerModelTexture("Card", EnumPlayerClass.eClass2, EnumGender.eFemale,
                                                   { Load = function(self, figure) told = figure end }, 16, 8, 0)
        assert(texture.Width == 16 and told.Layer == Quill.Engine.LayerDefine.ModelForVellum_3D)
        assert(Manager.s_Identifier2Ro.Card == told and Manager.identifier2posDict.Card == 1)
        Manager.SetModelRotation("Card", 10)
        Manager.DestroyModelTexture("Card")
        assert(Manager.identifier2posDict.Card == nil and not Manager.ModelLightEnabled))");
    EXPECT_THAT(Testing::ScriptError("Quill.UI.CUIManager.CreatePlayerModelTexture('x', 1, 0, nil, 'wide', 8, 0)"),
                testing::HasSubstr("CreatePlayerModelTexture"));
}

// The slot bookkeeping is the manager's own, seen and set from scripts; a preview whose model table makes no figure
// stays empty rather than failing the window.
TEST_F(ModelTextures, ScriptsSeeAndSetTheSlotsAndAPreviewWithoutAFigureStaysEmpty) {
    // With the counter set to 41 the next preview takes slot 42. The model factory is replaced by
    // one that returns nil, so that preview gets no figure.
    Testing::RunScript(R"(
        local Manager = Quill.UI.CUIManager
        Manager.CreatePlayerModelTexture("A", EnumPlayerClass.eClass1, EnumGender.eMale, nil, 8, 8, 0)
        assert(Manager.posDict[1] == true and Manager.identifier2posDict.A == 1 and Manager.increment == 1)
        Manager.increment = 41
        hotfix(Quill.Game.CModelManager, "CreateModel", function() return nil end))");
    Plinth::RenderTexture* texture = Create("B");
    // Called without a function, and before the first ASSERT, since a failing ASSERT leaves the
    // test early.
    Testing::RunScript("hotfix(Quill.Game.CModelManager, 'CreateModel')");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(CUIManager::identifier2posDict.at("B"), 42U);
    EXPECT_FLOAT_EQ(Height("B"), 20 * 42);
    // Without a figure the loader is not called and no figure is recorded, but the slot is taken
    // all the same and destroying the preview must still free it.
    EXPECT_TRUE(loader->told.empty());
    EXPECT_FALSE(CUIManager::s_Identifier2Ro.contains("B"));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("no figure was made for B")));
    CUIManager::DestroyModelTexture("B");
    EXPECT_FALSE(CUIManager::posDict.contains(42));
}

} // namespace
} // namespace Quill::UI
