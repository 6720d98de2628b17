#include "render/figure_stage.h"
#include "support/scripting.h"

#include <fmt/format.h>

namespace Quill::Render {
namespace {

using namespace Testing;

// A member that scripts may call with nil where a text, an object or a function goes, and what nil does there. Each
// row runs `call`, then steps frames until `done` holds; both see `CRenderObject` and a fresh figure `f` of the man,
// which has not started loading.
struct Row {
    const char* member;
    const char* call;
    const char* done;
};

const Row ROWS[] = {
    {"GetSlotTransform",
     "f:AddSlot('Crown', 'Head', Plinth.Vector3(0, 1, 0), Plinth.Vector3(0, 0, 0)) f:LoadMain(false)",
     "return f:IsAllFinished() and f:GetSlotTransform(nil) == f.Owner"},
    {"AddChild", "f:LoadMain(false) f:AddChild('Hat.prefab', 'hat', nil)",
     "local hat = f.Owner:Find('hat') return f:IsAllFinished() and hat ~= nil and hat.Parent == f.Owner"},
    {"MainModelPath", "assert(f.MainModelPath == 'Man.prefab') f:LoadMain(false)",
     "if not f:IsAllFinished() then return false end f:Destroy() return not isalive(f)"},
    {"MainModelPath set", "f.MainModelPath = nil", "return f.MainModelPath == nil"},
    {"CreateRenderObject", "n = CRenderObject.CreateRenderObject(nil, nil, 'n')",
     "return n.MainModelPath == nil and n.Owner.Parent == nil"},
    // A figure asked for no weapon loads none, and no mount is looked for.
    {"WeaponPath", R"(
        f.WeaponPath = nil f.DefaultWeaponMountName = nil f.AttackWeaponMountName = nil
        assert(f.WeaponPath == nil and f.DefaultWeaponMountName == nil and f.AttackWeaponMountName == nil)
        f:SetController(nil, Quill.Game.LeadingModelAnimator)
        f:LoadMain(false))",
     "return f:IsAllFinished() and f.WeaponObject == nil and f.ModelAnimator ~= nil"},
    {"GetWeaponInfo", "info = Quill.Game.CWeaponManager.Inst:GetWeaponInfo(EnumPlayerClass.eClass1, 5)",
     "return #info == 3 and info[0] == nil and info[1] == nil and info[2] == nil"},
    {"onMainLoaded", "f.onMainLoaded = function() error('dropped') end f.onMainLoaded = nil f:LoadMain(false)",
     "return f:IsAllFinished() and f.onMainLoaded == nil"},
    // Without a mount the weapon is hidden and let go.
    {"ModelAnimator.MountWeaponTo", R"(
        weapon = Plinth.SceneObject("weapon")
        weapon:SetParent(f.Owner)
        local animator = f.Owner:AddComponent(Quill.Game.ModelAnimator)
        animator.WeaponTransform = weapon
        animator:MountWeaponTo(nil))",
     "return not weapon.ActiveSelf and weapon.Parent == nil"},
    {"CMainCamera.Inst, CMainCamera.Main", "",
     "return Quill.Engine.CMainCamera.Inst == nil and Quill.Engine.CMainCamera.Main == nil"},
    {"CameraFollow.SetFollowObj", R"(
        follow = Plinth.SceneObject("rig"):AddComponent(Quill.Engine.CameraControl.CameraFollow)
        follow:SetFollowObj(f.Owner, 0)
        follow:SetFollowObj(nil, 0))",
     "return follow.FollowObj == f.Owner"},
    {"CameraRotate.BeginRotate", R"(
        rotate = Plinth.SceneObject("eye"):AddComponent(Quill.Engine.CameraControl.CameraRotate)
        rotate.enableRotate = true
        rotate:BeginRotate(nil))",
     "return not rotate.isRotate"},
    // No source ends the blur at once, before its materials are asked for.
    {"ImagePostEffectUtils.UIBlur",
     "blur = Quill.Engine.CCoroutineMgr.Inst:StartCoroutine(Quill.UI.ImagePostEffectUtils.UIBlur(nil, nil, 1, 1, 1))",
     "assert(blur:IsReady() and Quill.UI.ImagePostEffectUtils.downSampleMaterial == nil) return true"},
    {"WaterWaveFilter.GenerateMaterial", "",
     "return Quill.Engine.CameraControl.WaterWaveFilter.GenerateMaterial(nil) == nil"},
    {"GlobalShaderCommandBuffer.RemoveBlock", "GlobalShaderCommandBuffer.RemoveBlock(nil)", "return true"},
};

class NullArguments : public FigureStage {
protected:
    NullArguments() {
        RunScript(R"(
            EnumPlayerClass = { eClass1 = 11, eClass2 = 12, eClass3 = 13, eClass4 = 14,
                                eClass5 = 15, eClass6 = 16, eClass7 = 17, eClass8 = 18 }
            EnumGender = { eMale = 0, eFemale = 1 }
            CRenderObject = Quill.Engine.CRenderObject)");
    }
};

TEST_F(NullArguments, EachMemberDoesWhatNilMeansThere) {
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.member);
        RunScript("f = CRenderObject.CreateRenderObject('Man.prefab', nil, 'Figure')");
        const std::string failure = ScriptError(row.call);
        EXPECT_EQ(failure, "");
        if (!failure.empty())
            continue;
        bool done = false;
        for (int frame = 0; frame < 40 && !done; ++frame) {
            try {
                done = RunScript<bool>(row.done);
            } catch (const Script::Error& error) {
                ADD_FAILURE() << error.what();
                break;
            }
            StepFrames(1);
        }
        EXPECT_TRUE(done);
    }
}

// Where nil means nothing, it stays an argument error that names the member.
TEST_F(NullArguments, NilWhereItMeansNothingIsAnArgumentError) {
    RunScript("f = CRenderObject.CreateRenderObject('Man.prefab', nil, 'Figure')");
    for (const char* call : {"f:AddChild(nil, 'hat', 'Head')", "f:AddChild('Hat.prefab', nil, 'Head')",
                             "f:AddSlot(nil, 'Head', Plinth.Vector3(0, 0, 0), Plinth.Vector3(0, 0, 0))",
                             "CRenderObject.CreateRenderObject('Man.prefab', nil, nil)"}) {
        const std::string member = std::string(call).substr(std::string_view(call).find_first_of(":.") + 1);
        EXPECT_THAT(ScriptError(call), testing::HasSubstr(member.substr(0, member.find('(')))) << call;
    }
}

} // namespace
} // namespace Quill::Render
