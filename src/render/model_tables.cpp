/*
 * Turns two compile-time tables of class names into maps keyed by the numbers that the scripts
 * give those names, and builds figures from what the maps answer. Making a player's figure goes
 * from the model path to the controller and animator and then to the weapon, each found by class
 * and gender and handed to the figure in turn. The maps are filled in the constructors of three
 * singletons made on first use and are not changed afterwards, so references into them stay valid.
 * A class without a row, or an animator name without a class, raises.
 */
#include "render/model_tables.h"

#include "render/render_object.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quill::Render {

namespace {

// Rows carry the class by its script name, because its number is known only at run time, when
// Insert reads the enumeration. Model and animator are given once and stored for both genders.
struct PlayerRow {
    const char* clazz;
    const char* model;
    // Indexed by the gender's number, 0 then 1. GetControllerPath adds the directory and the
    // extension.
    std::array<const char*, 2> controller;
    const char* animator;
};

// Classes 3 and 7 wear the model of class 1.
constexpr PlayerRow PLAYERS[] = {
    {"eClass1", "230pc01_zy01", {"Class1_M", "Class6_F"}, "Class1MAnimator"},
    {"eClass2", "230pc02_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass3", "230pc01_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass4", "230pc04_zy01", {"Class4_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass5", "230pc05_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass6", "235pc06_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass7", "230pc01_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
    {"eClass8", "235pc08_zy01", {"Class5_M", "Class6_F"}, "LeadingModelAnimator"},
};

constexpr const char* SWORD = "Character/Weapon/sword016_js/sword016_js.prefab";

struct WeaponRow {
    const char* clazz;
    // In order: the prefab's path, the node that holds the weapon by default, and the node that
    // holds it in an attack. CreateModel relies on this order when it hands them on.
    std::array<const char*, 3> weapon;
};

constexpr WeaponRow WEAPONS[] = {
    {"eClass1", {"Character/Weapon/1001xs_wp/Prefab/1001xs_wp.prefab", "MainAce_Wuqi_Def", "Main_Ace_L_Wuqi"}},
    {"eClass8", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass3", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass5", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass6", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass2", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass7", {SWORD, "MainAce_R_Wuqi02", "MainAce_R_Wuqi02"}},
    {"eClass4", {"Character/Weapon/1204xs_wp/Prefab/1204xs_wp.prefab", "MainAce_Wuqi_Def", "MainAce_R_Wuqi"}},
};

// Two class names that the scripts do not know both read as 0, and collide.
template <class Map, class Value>
void Insert(Map& map, const char* clazz, Value value) {
    // try_emplace leaves a row that is already there untouched and reports false, so a second use
    // of a key stops the fill instead of replacing the first row.
    if (!map.try_emplace(Records::EnumPlayerClass::Inst[clazz], std::move(value)).second)
        throw std::invalid_argument(fmt::format("the player class {} has the key of another", clazz));
}

template <class Map>
const typename Map::mapped_type& Row(const Map& map, Records::EnumPlayerClass clazz) {
    const auto found = map.find(clazz);
    if (found == map.end())
        throw std::out_of_range(fmt::format("no figure for the player class {}", static_cast<std::int32_t>(clazz)));
    return found->second;
}

template <class Array>
const typename Array::value_type& ByGender(const Array& row, Records::EnumGender gender) {
    const std::int32_t index = gender;
    // std::array does not check its index, so a gender of 2 or -1 has to be stopped here, before
    // it reads outside the row.
    if (index < 0 || index > 1)
        throw std::out_of_range(fmt::format("no figure for the gender {}", index));
    return row[index];
}

} // namespace

CControllerManager& CControllerManager::Inst() {
    // Allocated and never deleted, so no destructor runs at exit while other static objects may
    // still use it. If the constructor raises, the static stays uninitialised and the next call
    // tries again.
    static CControllerManager& inst = *new CControllerManager;
    return inst;
}

CControllerManager::CControllerManager() {
    for (const PlayerRow& row : PLAYERS) {
        Insert(m_ClassController, row.clazz, std::array<std::string, 2>{row.controller[0], row.controller[1]});
        Insert(m_ClassToAnimator, row.clazz, std::array<std::string, 2>{row.animator, row.animator});
    }
}

std::string CControllerManager::GetControllerPath(Records::EnumPlayerClass clazz, Records::EnumGender gender) const {
    HOTFIX(CControllerManager, GetControllerPath, clazz, gender);
    // For eClass4 and gender 1 the row gives Class6_F, so the answer is
    // Character/Motion/Class6_F.overrideController.
    return fmt::format("Character/Motion/{0}.overrideController", ByGender(Row(m_ClassController, clazz), gender));
}

const Script::ClassInfo* CControllerManager::GetAnimatorByClass(Records::EnumPlayerClass clazz,
                                                                Records::EnumGender gender) const {
    // The pointer is never null, since AnimatorClass raises for a name without a class.
    return &AnimatorClass(ByGender(Row(m_ClassToAnimator, clazz), gender));
}

const Script::ClassInfo& CControllerManager::AnimatorClass(const std::string& name) {
    // The table holds short names: Class1MAnimator is looked up as Quill.Game.Class1MAnimator.
    const Script::ClassInfo* found = Script::ClassInfo::Find("Quill.Game." + name);
    if (!found)
        throw std::out_of_range("no animator class " + name);
    return *found;
}

CWeaponManager& CWeaponManager::Inst() {
    static CWeaponManager& inst = *new CWeaponManager;
    return inst;
}

CWeaponManager::CWeaponManager() {
    for (const WeaponRow& row : WEAPONS)
        Insert(m_ClassController, row.clazz, std::array<std::string, 3>{row.weapon[0], row.weapon[1], row.weapon[2]});
}

std::vector<std::optional<std::string>> CWeaponManager::GetWeaponInfo(Records::EnumPlayerClass clazz,
                                                                      Records::EnumGender gender) const {
    HOTFIX(CWeaponManager, GetWeaponInfo, clazz, gender);
    // The class is looked up before the gender is judged, so a class outside the table raises even
    // with a gender that would give three nulls.
    const std::array<std::string, 3>& row = Row(m_ClassController, clazz);
    if (gender != Records::EnumGender::Inst["eMale"] && gender != Records::EnumGender::Inst["eFemale"])
        return std::vector<std::optional<std::string>>(3);
    // Each string becomes an optional that is set. Male and female get the same three.
    return {row.begin(), row.end()};
}

CModelManager& CModelManager::Inst() {
    static CModelManager& inst = *new CModelManager;
    return inst;
}

// The model table is filled before the other two are made, so the first use makes all three.
CModelManager::CModelManager()
    : m_ClassModel([] {
          // Both genders share one model. Its name is stored twice so that ByGender can read this
          // table like the controller table.
          std::map<std::int32_t, std::array<std::string, 2>> models;
          for (const PlayerRow& row : PLAYERS)
              Insert(models, row.clazz, std::array<std::string, 2>{row.model, row.model});
          return models;
      }()),
      m_ControllerManager(CControllerManager::Inst()),
      m_WeaponManager(CWeaponManager::Inst()) {}

std::string CModelManager::GetModelPath(Records::EnumPlayerClass clazz, Records::EnumGender gender) const {
    HOTFIX(CModelManager, GetModelPath, clazz, gender);
    const std::string& model = ByGender(Row(m_ClassModel, clazz), gender);
    // For eClass4 this gives Character/Player/230pc04_zy01/Prefab/230pc04_zy01.prefab: the model's
    // name is both directory and file.
    return fmt::format("{0}{1}/Prefab/{2}.prefab", PathPrefix, model, model);
}

Render::CRenderObject* CModelManager::CreateModel(const std::string& modelPath, Plinth::SceneObject* parent) {
    HOTFIX_STATIC(CModelManager, CreateModel, modelPath, parent);
    return Render::CRenderObject::CreateRenderObject(modelPath, parent, "CRenderObject");
}

Render::CRenderObject* CModelManager::CreateModel(Records::EnumPlayerClass clazz, Records::EnumGender gender,
                                                  Plinth::SceneObject* parent) {
    HOTFIX(CModelManager, CreateModel, clazz, gender, parent);
    // The path is worked out before the figure is made, so an unknown class or gender raises
    // without leaving a figure behind.
    Render::CRenderObject* figure = CreateModel(GetModelPath(clazz, gender), parent);
    figure->SetController(m_ControllerManager.GetControllerPath(clazz, gender),
                          *m_ControllerManager.GetAnimatorByClass(clazz, gender));
    std::vector<std::optional<std::string>> weapon = m_WeaponManager.GetWeaponInfo(clazz, gender);
    // A replacement from a script may answer fewer than three; what it leaves out is none.
    weapon.resize(3);
    figure->SetWeaponPath(std::move(weapon[0]));
    figure->SetDefaultWeaponMountName(std::move(weapon[1]));
    figure->SetAttackWeaponMountName(std::move(weapon[2]));
    return figure;
}

Render::CRenderObject* CModelManager::CreateBossModel(Plinth::SceneObject* parent) {
    HOTFIX(CModelManager, CreateBossModel, parent);
    // The boss gets a controller and an animator but no weapon path, so its load skips the weapon
    // step.
    Render::CRenderObject* figure = CreateModel(bossModelPath, parent);
    figure->SetController(CControllerManager::BossControllerPath,
                          CControllerManager::AnimatorClass(CControllerManager::BossAnimatorType));
    return figure;
}

Render::CRenderObject* CModelManager::CreateRobberModel(Plinth::SceneObject* parent) {
    HOTFIX(CModelManager, CreateRobberModel, parent);
    Render::CRenderObject* figure = CreateModel(robberModelPath, parent);
    figure->SetController(CControllerManager::RobberControllerPath,
                          CControllerManager::AnimatorClass(CControllerManager::RobberAnimatorType));
    return figure;
}

Render::CRenderObject* CModelManager::CreateGeneralModel(const std::string& modelPath, Plinth::SceneObject* parent) {
    HOTFIX(CModelManager, CreateGeneralModel, modelPath, parent);
    // With neither controller nor weapon set, no animator component is added and the load consists
    // of the model alone.
    return CreateModel(modelPath, parent);
}

void CModelManager::DestroyModel(Render::CRenderObject* renderObject) {
    HOTFIX_STATIC(CModelManager, DestroyModel, renderObject);
    // Null is accepted and ignored. After this the caller must drop the pointer, because the
    // figure has gone back to the resource manager.
    if (renderObject)
        renderObject->Destroy();
}

} // namespace Quill::Render
