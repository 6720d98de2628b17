#include "engine/application.h"
#include "support/scripting.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/panel.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_common_def.h"

#include <gtest/gtest.h>

#include <climits>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;

class CommonDefTest : public testing::Test {
protected:
    CommonDefTest() {
        Vellum::BindToolkit();
        BindUI();
        outer.AddComponent<Vellum::ToolkitPanel>()->SetDepth(3);
        inner.AddComponent<Vellum::ToolkitPanel>()->SetDepth(-7);
    }
    ~CommonDefTest() override { Plinth::Application::Shutdown(); }

    // root > outer (panel 3) > inner (panel -7) > leaf; root > other.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& outer = SceneObject::Create("Outer", &root);
    SceneObject& inner = SceneObject::Create("Inner", &outer);
    SceneObject& leaf = SceneObject::Create("Leaf", &inner);
    SceneObject& other = SceneObject::Create("Other", &root);
};

TEST_F(CommonDefTest, AChildIsItselfOrBelowItsParent) {
    struct Case {
        const SceneObject* parent;
        const SceneObject* child;
        bool isChild;
    };
    const Case cases[] = {
        {&root, &leaf, true},   {&inner, &leaf, true},   {&leaf, &leaf, true},    {&leaf, &root, false},
        {&other, &leaf, false}, {nullptr, &leaf, false}, {&root, nullptr, false}, {nullptr, nullptr, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CUICommonDef::IsChild(each.parent, each.child), each.isChild)
            << (each.parent ? each.parent->Name() : "null") << " " << (each.child ? each.child->Name() : "null");
    }
    SetGlobal("root", Ref<SceneObject>(&root));
    SetGlobal("leaf", Ref<SceneObject>(&leaf));
    EXPECT_EQ(RunScript<std::string>(R"(
        local Def = Quill.UI.CUICommonDef
        return tostring(Def.IsChild(root, leaf)) .. tostring(Def.IsChild(leaf, root)) .. tostring(Def.IsChild(nil, leaf)))"),
              "truefalsefalse");
}

TEST_F(CommonDefTest, TheNearestPanelGivesTheDepth) {
    struct Case {
        const SceneObject* object;
        int depth;
    };
    const Case cases[] = {{&leaf, -7},      {&inner, -7},      {&outer, 3},
                          {&root, INT_MIN}, {&other, INT_MIN}, {nullptr, INT_MIN}};
    for (const Case& each : cases)
        EXPECT_EQ(CUICommonDef::GetNearestPanelDepth(each.object), each.depth)
            << (each.object ? each.object->Name() : "null");
    SetGlobal("leaf", Ref<SceneObject>(&leaf));
    EXPECT_EQ(RunScript<std::int64_t>("return Quill.UI.CUICommonDef.GetNearestPanelDepth(leaf)"), -7);
    EXPECT_EQ(RunScript<std::int64_t>("return Quill.UI.CUICommonDef.GetNearestPanelDepth(nil)"), INT_MIN);
}

} // namespace
} // namespace Quill::UI
