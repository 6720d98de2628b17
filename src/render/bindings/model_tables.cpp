/*
 * Opens the controller, weapon and model managers to scripts. Each manager is reached through a
 * static Inst, and its instance methods then look up paths, weapon info or animators, or create
 * models. Fixed paths and animator types are static properties computed by small lambdas, so they
 * need no manager instance.
 */
#include "render/model_tables.h"

#include "records/bindings/script_enum_convert.h"
#include "render/bindings/bindings.h"
#include "render/render_object.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;
using namespace Records;
using namespace Render;

void BindModelTables() {
    // The animator type properties pass a C++ constant through AnimatorClass and return the
    // address of the result. AnimatorClass must therefore return a reference to an object that
    // outlives the call; returning by value would not compile here.
    Class<CControllerManager>("Quill.Game.CControllerManager")
        .StaticProperty("Inst", &CControllerManager::Inst)
        .StaticProperty("BossControllerPath", [] { return CControllerManager::BossControllerPath; })
        .StaticProperty("RobberControllerPath", [] { return CControllerManager::RobberControllerPath; })
        .StaticProperty("BossAnimatorType",
                        [] { return &CControllerManager::AnimatorClass(CControllerManager::BossAnimatorType); })
        .StaticProperty("RobberAnimatorType",
                        [] { return &CControllerManager::AnimatorClass(CControllerManager::RobberAnimatorType); })
        .Method("GetControllerPath", &CControllerManager::GetControllerPath)
        .Method("GetAnimatorByClass", &CControllerManager::GetAnimatorByClass)
        .Method("GetAllControllerPath", &CControllerManager::GetAllControllerPath);
    Class<CWeaponManager>("Quill.Game.CWeaponManager")
        .StaticProperty("Inst", &CWeaponManager::Inst)
        .Method("GetWeaponInfo", &CWeaponManager::GetWeaponInfo);
    // CreateModel is overloaded, so Pick names the types that select each version. Both share one
    // script name, but the class and gender version is bound with Method and needs an instance,
    // while the string version is bound with Static. Changing either C++ signature means changing
    // its Pick list too.
    Class<CModelManager>("Quill.Game.CModelManager")
        .StaticProperty("Inst", &CModelManager::Inst)
        .StaticProperty("PathPrefix", [] { return CModelManager::PathPrefix; })
        .StaticProperty("bossModelPath", [] { return CModelManager::bossModelPath; })
        .StaticProperty("robberModelPath", [] { return CModelManager::robberModelPath; })
        .Method("GetModelPath", &CModelManager::GetModelPath)
        .Method("CreateModel", Pick<EnumPlayerClass, EnumGender, Plinth::SceneObject*>(&CModelManager::CreateModel))
        .Static("CreateModel", Pick<const std::string&, Plinth::SceneObject*>(&CModelManager::CreateModel))
        .Method("CreateBossModel", &CModelManager::CreateBossModel)
        .Method("CreateRobberModel", &CModelManager::CreateRobberModel)
        .Method("CreateGeneralModel", &CModelManager::CreateGeneralModel)
        .Static("DestroyModel", &CModelManager::DestroyModel)
        .Method("GetAllModelPrefabPath", &CModelManager::GetAllModelPrefabPath);
}

} // namespace Quill::Render
