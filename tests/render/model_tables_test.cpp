/*
 * Checks the lookups that turn a player class and a gender into a model prefab, an animator
 * controller and a weapon, from C++ and from scripts. The fixture first defines the two script
 * enumerations, then the tests ask the singletons for paths and compare them with literal values.
 * One test loads a figure made by the model manager and gives it back. The last one stays outside
 * the fixture, because it needs the enumerations empty when the weapon table is built.
 */
#include "render/figure_stage.h"
#include "render/model_tables.h"
#include "support/scripting.h"

namespace Quill::Render {
namespace {

using namespace Testing;

// The scripts' enumerations, numbered apart from their names so that a table keyed by position would show.
class ModelTables : public Render::FigureStage {
protected:
    ModelTables() {
        RunScript(R"(
            EnumPlayerClass = { eClass1 = 11, eClass2 = 12, eClass3 = 13, eClass4 = 14,
                                eClass5 = 15, eClass6 = 16, eClass7 = 17, eClass8 = 18 }
            EnumGender = { eMale = 0, eFemale = 1 })");
    }

    // Class(4) is 14, the script's eClass4. Class(0) and Class(9) become 10 and 19, which no
    // enumerator has, so they serve as unknown classes.
    static Records::EnumPlayerClass Class(int n) { return Records::EnumPlayerClass(10 + n); }
};

TEST_F(ModelTables, EachClassAndGenderHasItsModelControllerAnimatorAndWeapon) {
    CModelManager& models = CModelManager::Inst();
    // Several pairs share one prefab: 1 female, 3 male and 7 female give the same path.
    const std::tuple<int, int, std::string> paths[] = {
        {2, 0, "Character/Player/230pc02_zy01/Prefab/230pc02_zy01.prefab"},
        {1, 1, "Character/Player/230pc01_zy01/Prefab/230pc01_zy01.prefab"},
        {3, 0, "Character/Player/230pc01_zy01/Prefab/230pc01_zy01.prefab"},
        {7, 1, "Character/Player/230pc01_zy01/Prefab/230pc01_zy01.prefab"},
        {8, 0, "Character/Player/235pc08_zy01/Prefab/235pc08_zy01.prefab"},
    };
    for (const auto& [clazz, gender, path] : paths)
        EXPECT_EQ(models.GetModelPath(Class(clazz), Records::EnumGender(gender)), path) << clazz;

    const CControllerManager& controllers = CControllerManager::Inst();
    EXPECT_EQ(controllers.GetControllerPath(Class(1), Records::EnumGender(0)),
              "Character/Motion/Class1_M.overrideController");
    // The file name does not follow from the arguments: class 1 female is expected to use
    // Class6_F.
    EXPECT_EQ(controllers.GetControllerPath(Class(1), Records::EnumGender(1)),
              "Character/Motion/Class6_F.overrideController");
    EXPECT_EQ(controllers.GetControllerPath(Class(4), Records::EnumGender(0)),
              "Character/Motion/Class4_M.overrideController");
    EXPECT_THAT(controllers.GetAllControllerPath(), testing::IsEmpty());

    const CWeaponManager& weapons = CWeaponManager::Inst();
    EXPECT_THAT(weapons.GetWeaponInfo(Class(4), Records::EnumGender(1)),
                testing::ElementsAre("Character/Weapon/1204xs_wp/Prefab/1204xs_wp.prefab", "MainAce_Wuqi_Def",
                                     "MainAce_R_Wuqi"));
    EXPECT_THAT(weapons.GetWeaponInfo(Class(2), Records::EnumGender(0)),
                testing::ElementsAre(testing::_, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"));
    // A known class with an unknown gender gives three empty values here, not an exception.
    EXPECT_THAT(weapons.GetWeaponInfo(Class(1), Records::EnumGender(5)),
                testing::ElementsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(ModelTables, AClassOrGenderOutsideTheTablesIsAnError) {
    EXPECT_THROW(CModelManager::Inst().GetModelPath(Class(9), Records::EnumGender(0)), std::out_of_range);
    EXPECT_THROW(CModelManager::Inst().GetModelPath(Class(1), Records::EnumGender(2)), std::out_of_range);
    // Gender 7 alone would not throw, so the exception has to come from the class, 10.
    EXPECT_THROW(CWeaponManager::Inst().GetWeaponInfo(Class(0), Records::EnumGender(7)), std::out_of_range);
    EXPECT_THAT(ScriptError("Quill.Game.CModelManager.Inst:GetModelPath(EnumPlayerClass.eClass1, 3)"),
                testing::HasSubstr("gender"));
}

TEST_F(ModelTables, PlainFiguresAreNamedAlikeAndGoBackThroughTheTable) {
    RunScript(R"(
        local models = Quill.Game.CModelManager
        figure = models.Inst:CreateGeneralModel("Man.prefab", nil)
        assert(figure.MainModelPath == "Man.prefab" and figure.WeaponPath == nil)
        assert(#models.Inst:GetAllModelPrefabPath() == 0)
        figure:LoadMain(false))");
    // The script left figure global, so a later chunk can still return it.
    auto* figure = RunScript<Render::CRenderObject*>("return figure");
    EXPECT_EQ(figure->Owner().Name(), "CRenderObject");
    ASSERT_TRUE(StepUntil([&] { return figure->IsAllFinished(); }));
    RunScript("Quill.Game.CModelManager.DestroyModel(figure)");
    EXPECT_FALSE(figure->MainObject());
}

// With both enumerations empty no class name has a number, and building the weapon table throws.
TEST(ModelTablesWithoutEnumerations, TwoUnknownClassNamesCollide) {
    Render::BindRender();
    RunScript("EnumPlayerClass = {} EnumGender = {}");
    EXPECT_THROW(CWeaponManager::Inst(), std::invalid_argument);
}

} // namespace
} // namespace Quill::Render
