#include "drawing/stage.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "toolkit/atlas.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/panel.h"
#include "toolkit/render_queue_manage.h"
#include "toolkit/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using Plinth::Pixel;

// A root of 200 units over the 200 pixels of the stage's screen, with its UI camera, so that a unit is a pixel and
// the screen's middle is the root's origin. `panel` and `children` are spliced in.
std::string Screen(const std::string& panel, const std::string& children) {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] }],
                "children": [{ "name": "Panel", "components": [{ "class": "ToolkitPanel" )" +
           panel + R"( }], "children": [)" + children + "] }] }";
}

std::string Square(const std::string& name, int x, int size, int depth, const std::string& color) {
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{ "class": "ToolkitTexture", "width": )" + std::to_string(size) +
           R"(, "height": )" + std::to_string(size) + R"(, "depth": )" + std::to_string(depth) + R"(, "color": )" +
           color + " }] }";
}

// A blue square in the panel "Front" at depth 5 over a bigger red one in "Back" at depth 1, which ends with `back`.
std::string TwoPanels(const std::string& back) {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200 },
                             { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                               "nearPlane": -10, "farPlane": 10 }],
              "children": [
                { "name": "Front", "components": [{ "class": "ToolkitPanel", "depth": 5 }],
                  "children": [)" +
           Square("Blue", 0, 40, 0, "[0, 0, 1, 1]") + R"(] },
                { "name": "Back", "components": [{ "class": "ToolkitPanel", "depth": 1 }],
                  "children": [)" +
           Square("Red", 0, 60, 9, "[1, 0, 0, 1]") + back + "] }] }";
}

// Counts its panel's updates; what it does in one is given.
class Counted final : public ToolkitWidget {
public:
    int updates = 0;
    std::function<void()> onUpdate;

private:
    void OnFill(Plinth::Geometry&, Plinth::Color) override {}
    void OnPanelUpdate() override {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
};

class PanelTest : public Stage {
protected:
    PanelTest() { BindToolkit(); }

    void Frame() { Quill::Testing::StepFrames(1); }
    // Queues are handed out as the screen is drawn.
    void Drawn() {
        Frame();
        (void)ScreenAt(0, 0);
    }

    Plinth::SceneObject* shown = nullptr;
};

TEST_F(PanelTest, DeeperWidgetsDrawOverShallowerOnesWhateverTheirOrder) {
    shown =
        &Show(Screen("", Square("Red", 0, 40, 2, "[1, 0, 0, 1]") + "," + Square("Green", 10, 40, 1, "[0, 1, 0, 1]")));
    Frame();
    // The screen's middle is (50, 100).
    EXPECT_THAT(ScreenAt(50, 100), Near(RED));
    EXPECT_THAT(ScreenAt(75, 100), Near(GREEN));
    EXPECT_THAT(ScreenAt(50, 130), Near(BLACK));
    const auto* panel = shown->Find("Panel")->GetComponent<ToolkitPanel>();
    EXPECT_EQ(panel->DrawCallCount(), 1);
}

TEST_F(PanelTest, SoftClipHidesWhatLiesOutsideTheRegionAndFollowsTheOffset) {
    shown = &Show(Screen(R"(, "clipping": "SoftClip", "baseClipRegion": [0, 0, 40, 40], "clipSoftness": [0, 0])",
                         Square("Red", 0, 80, 0, "[1, 0, 0, 1]")));
    Frame();
    EXPECT_THAT(ScreenAt(50, 100), Near(RED));
    EXPECT_THAT(ScreenAt(75, 100), Near(BLACK));

    auto* panel = shown->Find("Panel")->GetComponent<ToolkitPanel>();
    int moves = 0;
    panel->onClipMove.Add([&](ToolkitPanel&) { ++moves; });
    panel->onClipMove.Add([&](ToolkitPanel&) { ++moves; });
    panel->SetClipOffset({25, 0});
    Frame();
    EXPECT_EQ(moves, 2);
    EXPECT_THAT(ScreenAt(75, 100), Near(RED));
    EXPECT_THAT(ScreenAt(40, 100), Near(BLACK));
}

TEST_F(PanelTest, PanelAlphaFadesItsWidgetsAndThoseOfNestedPanels) {
    shown = &Show(Screen("", Square("Red", 0, 40, 0, "[1, 0, 0, 1]")));
    Frame();
    auto* panel = shown->Find("Panel")->GetComponent<ToolkitPanel>();
    panel->SetAlpha(0.5F);
    Frame();
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{128, 0, 0, 255}));
}

TEST_F(PanelTest, ATemplateGivesAPanelItsAlpha) {
    shown = &Show(Screen(R"(, "alpha": 0.5)", Square("Red", 0, 40, 0, "[1, 0, 0, 1]")));
    Frame();
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{128, 0, 0, 255}));
}

// A square of 40 whose left edge stands at the screen's middle by its pivot, in the template and in its copies; once
// shown, a new pivot keeps it where it is.
TEST_F(PanelTest, AWidgetStandsWhereItsTemplatePlacesItByItsPivot) {
    shown = &Show(Screen("", R"({ "name": "Red", "components": [{ "class": "ToolkitTexture", "width": 40,
                                    "height": 40, "pivot": "Left", "color": [1, 0, 0, 1] }] })"));
    Plinth::SceneObject& red = *shown->Find("Panel/Red");
    const Ref<Plinth::SceneObject> copy = red.Instantiate(shown->Find("Panel"));
    copy->SetLocalPosition(copy->LocalPosition() + Vector3{0, 50, 0});
    Frame();
    for (const float y : {100.0F, 150.0F}) {
        EXPECT_THAT(ScreenAt(52, y), Near(RED)) << y;
        EXPECT_THAT(ScreenAt(88, y), Near(RED)) << y;
        EXPECT_THAT(ScreenAt(47, y), Near(BLACK)) << y;
    }
    red.GetComponent<ToolkitTexture>()->SetPivot(Pivot::Center);
    Frame();
    EXPECT_FLOAT_EQ(red.LocalPosition().x, 20);
    EXPECT_THAT(ScreenAt(52, 100), Near(RED));
    EXPECT_THAT(ScreenAt(47, 100), Near(BLACK));
}

TEST_F(PanelTest, PanelsDrawInOrderOfDepthLeavingAQueueFreeBetween) {
    shown = &Show(TwoPanels(""));
    Frame();
    EXPECT_THAT(ScreenAt(50, 100), Near(BLUE));
    EXPECT_THAT(ScreenAt(50, 125), Near(RED));
    EXPECT_EQ(shown->Find("Back")->GetComponent<ToolkitPanel>()->FirstRenderQueue(), 3000);
    EXPECT_EQ(shown->Find("Front")->GetComponent<ToolkitPanel>()->FirstRenderQueue(), 3002);
}

// Two panels of one call each; the back one holds renderers that take the queues after its call.
TEST_F(PanelTest, RenderersAmongAPanelsWidgetsTakeTheQueuesAfterItsCalls) {
    shown = &Show(TwoPanels(R"(, { "name": "Effect" }, { "name": "Bare" })"));
    auto& back = *shown->Find("Back")->GetComponent<ToolkitPanel>();
    auto& front = *shown->Find("Front")->GetComponent<ToolkitPanel>();
    Plinth::SceneObject& effect = *shown->Find("Back/Effect");
    const Ref<Plinth::Material> shared = New<Plinth::Material>();
    shared->SetRenderQueue(3500);
    effect.AddComponent<Plinth::MeshRenderer>()->material = shared;
    auto manager = effect.AddComponent<RenderQueueManage>();
    auto bare = shown->Find("Back/Bare")->AddComponent<RenderQueueManage>();
    Drawn();
    EXPECT_EQ(manager->getMinRenderQueueValue(), 3500);
    EXPECT_EQ(bare->getMinRenderQueueValue(), -1);
    EXPECT_FALSE(bare->setRenderQueueValue(4000)) << "no renderer, no queues";
    back.addRenderQueueManage(*manager);
    EXPECT_EQ(back.RenderQueueManagers().size(), 2u) << "listed once";
    Drawn();
    ASSERT_EQ(manager->listMaterial.size(), 1u);
    EXPECT_EQ(manager->listMaterial[0]->RenderQueue(), 3002);
    EXPECT_EQ(shared->RenderQueue(), 3500) << "the renderer numbers a copy of its own";
    EXPECT_EQ(front.FirstRenderQueue(), 3004);

    // A panel whose renderers are all gone leaves two queues free.
    manager->Owner().Destroy();
    bare->Owner().Destroy();
    Drawn();
    Drawn();
    EXPECT_TRUE(back.RenderQueueManagers().empty());
    EXPECT_EQ(front.FirstRenderQueue(), 3003);
}

// Each material of a renderer takes a queue of its own, whatever kind of renderer it is, in order of their queues.
TEST_F(PanelTest, EveryMaterialOfARendererTakesAQueueAndTheNextPanelFollowsThemAll) {
    shown = &Show(TwoPanels(R"(, { "name": "Effect" })"));
    auto& front = *shown->Find("Front")->GetComponent<ToolkitPanel>();
    std::vector<Ref<Plinth::Material>> shared;
    for (const int queue : {3600, 3100, 3300}) {
        shared.push_back(New<Plinth::Material>());
        shared.back()->SetRenderQueue(queue);
    }
    auto* renderer = shown->Find("Back/Effect")->AddComponent<Plinth::SkinnedMeshRenderer>().Get();
    renderer->SetSharedMaterials(shared);
    auto manager = renderer->Owner().AddComponent<RenderQueueManage>();
    Drawn();
    Drawn();
    EXPECT_EQ(manager->getAddMaxRenderQueueValue(), 3);
    EXPECT_EQ(manager->getMinRenderQueueValue(), 3100);
    std::vector<int> given;
    for (const Ref<Plinth::Material>& material : renderer->SharedMaterials())
        given.push_back(material->RenderQueue());
    EXPECT_THAT(given, testing::ElementsAre(3004, 3002, 3003)) << "numbered in order of their own queues";
    EXPECT_EQ(shared[0]->RenderQueue(), 3600) << "the renderer numbers copies of its own";
    EXPECT_EQ(front.FirstRenderQueue(), 3006);
}

// A renderer without a material has one empty slot, which keeps its queue, so the next panel still follows it.
TEST_F(PanelTest, AnEmptyMaterialSlotKeepsAQueueOfItsOwn) {
    shown = &Show(TwoPanels(R"(, { "name": "Effect" })"));
    auto& front = *shown->Find("Front")->GetComponent<ToolkitPanel>();
    auto* renderer = shown->Find("Back/Effect")->AddComponent<Plinth::MeshRenderer>().Get();
    auto manager = renderer->Owner().AddComponent<RenderQueueManage>();
    Drawn();
    Drawn();
    EXPECT_EQ(manager->getAddMaxRenderQueueValue(), 1);
    EXPECT_EQ(manager->getMinRenderQueueValue(), -1);
    EXPECT_TRUE(manager->setRenderQueueValue(4000));
    EXPECT_EQ(renderer->material, nullptr) << "the default material is numbered by no one";
    EXPECT_EQ(front.FirstRenderQueue(), 3004);
}

// A panel gives the particle systems below it, inactive ones too, a manager each, unless they have one.
TEST_F(PanelTest, APanelAdoptsTheParticleSystemsBelowIt) {
    shown = &Show(TwoPanels(R"(, { "name": "Sparks", "components": [{ "class": "ParticleSystem" },
                                                                   { "class": "ParticleSystemRenderer" }] },
                               { "name": "Idle", "active": false, "components": [{ "class": "ParticleSystem" }] },
                               { "name": "Own", "components": [{ "class": "ParticleSystem" },
                                                               { "class": "RenderQueueManage" }] })"));
    auto& back = *shown->Find("Back")->GetComponent<ToolkitPanel>();
    auto& front = *shown->Find("Front")->GetComponent<ToolkitPanel>();
    Plinth::SceneObject& sparks = *shown->Find("Back/Sparks");
    sparks.GetComponent<Plinth::ParticleSystemRenderer>()->material = New<Plinth::Material>();
    Drawn();
    Drawn();
    EXPECT_EQ(back.ParticleSystems().size(), 3u);
    for (const char* name : {"Back/Sparks", "Back/Idle", "Back/Own"})
        EXPECT_EQ(shown->Find(name)->GetComponents<RenderQueueManage>().size(), 1u) << name;
    EXPECT_EQ(sparks.GetComponent<Plinth::ParticleSystemRenderer>()->material->RenderQueue(), 3002);
    EXPECT_EQ(back.RenderQueueManagers().size(), 2u) << "the inactive one has not started";
    EXPECT_EQ(front.FirstRenderQueue(), 3004);
}

TEST_F(PanelTest, AFrameUpdatesTheWidgetsThatChangedOrWhoseAtlasesMayHave) {
    shown = &Show(Screen("", ""));
    std::vector<Counted*> widgets;
    for (const char* name : {"A", "B", "C"})
        widgets.push_back(Plinth::SceneObject::Create(name, shown->Find("Panel")).AddComponent<Counted>().Get());
    // How many times each was updated in the frame it steps.
    const auto step = [&] {
        std::vector<int> counts;
        for (const Counted* widget : widgets)
            counts.push_back(widget->updates);
        Frame();
        for (std::size_t i = 0; i < widgets.size(); ++i)
            counts[i] = widgets[i]->updates - counts[i];
        return counts;
    };
    EXPECT_EQ(step(), (std::vector{1, 1, 1})) << "new to the panel";
    // The root places them in the frame after.
    step();
    EXPECT_EQ(step(), (std::vector{0, 0, 0})) << "steady";

    // One changed, and while it is updated it changes another and itself again, as one that animates does: both are
    // updated in the next frame, once each however often they changed.
    widgets[1]->onUpdate = [&] {
        widgets[0]->SetDepth(3);
        widgets[0]->SetColor({1, 0, 0, 1});
        widgets[1]->MarkAsChanged();
    };
    widgets[1]->SetColor({0, 1, 0, 1});
    EXPECT_EQ(step(), (std::vector{0, 1, 0}));
    widgets[1]->onUpdate = nullptr;
    EXPECT_EQ(step(), (std::vector{1, 1, 0}));
    EXPECT_EQ(step(), (std::vector{0, 0, 0}));

    // An atlas anywhere changes or goes, or the glyphs move: every widget looks again.
    const Ref<Plinth::SceneObject> holder = Plinth::SceneObject::CreateTemplate("Atlas");
    holder->AddComponent<ToolkitAtlas>()->MarkAsChanged();
    EXPECT_EQ(step(), (std::vector{1, 1, 1}));
    holder->DestroyImmediate();
    EXPECT_EQ(step(), (std::vector{1, 1, 1}));
    New<Plinth::GlyphAtlas>()->Clear();
    EXPECT_EQ(step(), (std::vector{1, 1, 1}));
    EXPECT_EQ(step(), (std::vector{0, 0, 0}));

    // Disabled and enabled again, one is new to its panel; moved under another panel, that one updates it.
    widgets[2]->SetEnabled(false);
    widgets[2]->SetEnabled(true);
    EXPECT_EQ(step(), (std::vector{0, 0, 1}));
    Plinth::SceneObject& other = Plinth::SceneObject::Create("Other", shown);
    other.AddComponent<ToolkitPanel>();
    widgets[0]->Owner().SetParent(&other);
    widgets[0]->ParentHasChanged();
    EXPECT_EQ(step(), (std::vector{1, 0, 0}));
    EXPECT_EQ(widgets[0]->Panel(), other.GetComponent<ToolkitPanel>());
}

} // namespace
} // namespace Vellum
