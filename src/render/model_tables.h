#pragma once

#include "base/object.h"
#include "engine/scene_object.h"
#include "records/enums/script_enums.h"
#include "script/class_info.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Render {
class CRenderObject;
}

namespace Quill::Render {

// The animator path of each player class and gender, and the class of animator that drives it. The classes are
// those that the scripts assign to the class names, so the table is made only once their enumerations are loaded.
class CControllerManager final : public Object {
public:
    static inline const std::string BossControllerPath = "Character/Motion/Boss.controller";
    static inline const std::string RobberControllerPath = "Character/Motion/Robber.controller";
    static inline const std::string BossAnimatorType = "BossAnimator";
    static inline const std::string RobberAnimatorType = "RobberAnimator";

    static CControllerManager& Inst();

    // Raise for a class outside the table or a gender other than 0 and 1.
    std::string GetControllerPath(Records::EnumPlayerClass clazz, Records::EnumGender gender) const;
    const Script::ClassInfo* GetAnimatorByClass(Records::EnumPlayerClass clazz, Records::EnumGender gender) const;
    std::vector<std::string> GetAllControllerPath() const { return {}; }

    // The animator class of that short name.
    static const Script::ClassInfo& AnimatorClass(const std::string& name);

private:
    CControllerManager();

    std::map<std::int32_t, std::array<std::string, 2>> m_ClassController;
    std::map<std::int32_t, std::array<std::string, 2>> m_ClassToAnimator;
};

// The weapon of each player class: its model and the model nodes that hold it at rest and in the hand.
class CWeaponManager final : public Object {
public:
    static CWeaponManager& Inst();

    // Three nulls for a gender that is neither male nor female. Raises for a class outside the table.
    std::vector<std::optional<std::string>> GetWeaponInfo(Records::EnumPlayerClass clazz,
                                                          Records::EnumGender gender) const;

private:
    CWeaponManager();

    std::map<std::int32_t, std::array<std::string, 3>> m_ClassController;
};

// The model of each player class and gender, and the figures made from models: players, the boss, the robber and
// plain ones. Figures come back unloaded; the caller sets their layer and delayed loading, and loads them.
class CModelManager final : public Object {
public:
    static inline const std::string PathPrefix = "Character/Player/";
    static inline const std::string bossModelPath = "Character/Player/302c01/Prefab/302c01.prefab";
    static inline const std::string robberModelPath = "Character/Player/223c08/Prefab/223c08.prefab";

    static CModelManager& Inst();

    std::string GetModelPath(Records::EnumPlayerClass clazz, Records::EnumGender gender) const;
    // A player's figure with its controller, animator and weapon.
    Render::CRenderObject* CreateModel(Records::EnumPlayerClass clazz, Records::EnumGender gender,
                                       Plinth::SceneObject* parent);
    Render::CRenderObject* CreateBossModel(Plinth::SceneObject* parent);
    Render::CRenderObject* CreateRobberModel(Plinth::SceneObject* parent);
    static Render::CRenderObject* CreateModel(const std::string& modelPath, Plinth::SceneObject* parent);
    Render::CRenderObject* CreateGeneralModel(const std::string& modelPath, Plinth::SceneObject* parent);
    static void DestroyModel(Render::CRenderObject* renderObject);
    std::vector<std::string> GetAllModelPrefabPath() const { return {}; }

private:
    CModelManager();

    std::map<std::int32_t, std::array<std::string, 2>> m_ClassModel;
    CControllerManager& m_ControllerManager;
    CWeaponManager& m_WeaponManager;
};

} // namespace Quill::Render
