/*
 * Supplies the default properties of client objects, and finds, hands out and hides the category
 * roots under the world's root. One table links each child name to a handle field: `OnStart` fills
 * the fields through it and `GetParent` looks them up through it. The hide methods pair a layer
 * with a root, and `Hide` picks which of the two to act on. Layer visibility is kept in the main
 * camera's culling mask, not in this class.
 */
#include "render/client_object.h"

#include "core/event_manager.h"
#include "render/layer_define.h"
#include "render/main_camera.h"
#include "script/hotfix.h"

namespace Quill::Render {

using Plinth::SceneObject;

std::string CClientObject::Name() const {
    HOTFIX(CClientObject, Name);
    return {};
}

std::string CClientObject::BottomName() const {
    HOTFIX(CClientObject, BottomName);
    return {};
}

std::uint32_t CClientObject::Level() const {
    HOTFIX(CClientObject, Level);
    return 1;
}

double CClientObject::Hp() const {
    return m_Hp;
}

void CClientObject::SetHp(double value) {
    // Stored as given: nothing here limits it to `HpFull` or keeps it from going below 0.
    m_Hp = value;
}

double CClientObject::HpFull() const {
    return m_HpFull;
}

void CClientObject::SetHpFull(double value) {
    m_HpFull = value;
}

double CClientObject::Mp() const {
    return m_Mp;
}

void CClientObject::SetMp(double value) {
    m_Mp = value;
}

double CClientObject::MpFull() const {
    return m_MpFull;
}

void CClientObject::SetMpFull(double value) {
    m_MpFull = value;
}

std::string CClientObject::PortraitName() const {
    HOTFIX(CClientObject, PortraitName);
    return "hnpc_b";
}

CClientMainPlayer& CClientMainPlayer::Inst() {
    // Made on the first call and never deleted, so the reference stays valid even while other
    // static objects are being destroyed at exit.
    static CClientMainPlayer& inst = *new CClientMainPlayer;
    return inst;
}

namespace {

struct Category {
    const char* name;
    Handle<SceneObject> CClientObjectRoot::*root;
};

// A new category needs a handle field and a row here. The name must equal the child object's name
// exactly, and it is also the key that callers pass to `GetParent`.
constexpr Category CATEGORIES[] = {
    {"MainPlayer", &CClientObjectRoot::MainPlayerRoot},
    {"OtherPlayer", &CClientObjectRoot::OtherPlayerRoot},
    {"Monster", &CClientObjectRoot::MonsterRoot},
    {"Npc", &CClientObjectRoot::NpcRoot},
    {"Item", &CClientObjectRoot::ItemRoot},
    {"Pick", &CClientObjectRoot::PickRoot},
    {"Temple", &CClientObjectRoot::TempleRoot},
    {"Pet", &CClientObjectRoot::PetRoot},
    {"LingShou", &CClientObjectRoot::LingShouRoot},
    {"Teleport", &CClientObjectRoot::TeleportRoot},
    {"House", &CClientObjectRoot::HouseRoot},
    {"ArRoot", &CClientObjectRoot::ArRoot},
};

// Looks one level down only, and the first child of that name wins.
SceneObject* DirectChild(SceneObject& parent, std::string_view name) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Name() == name)
            return child.Get();
    }
    return nullptr;
}

} // namespace

void CClientObjectRoot::OnCreate() {
    s_Inst = this;
    // Held through a handle, so a destroyed root is never called.
    m_RemoveListener = Core::EventManager::AddListener<std::uint64_t>(
        Core::EnumEventType::UpdatePlayerVisibleStatus, {this, &CClientObjectRoot::RefreshPlayerVisibleStatus});
}

void CClientObjectRoot::OnDestroy() {
    // Clearing the member first means that the listener can't be removed twice.
    if (const Action remove = std::exchange(m_RemoveListener, nullptr))
        remove();
}

void CClientObjectRoot::OnStart() {
    // A child that isn't there leaves its handle null, and the other categories are still filled
    // in.
    for (const Category& category : CATEGORIES)
        this->*category.root = DirectChild(Owner(), category.name);
}

void CClientObjectRoot::RefreshPlayerVisibleStatus(std::uint64_t playerId) {
    HOTFIX(CClientObjectRoot, RefreshPlayerVisibleStatus, playerId);
}

SceneObject* CClientObjectRoot::GetParent(const std::string& name) {
    HOTFIX(CClientObjectRoot, GetParent, name);
    for (const Category& category : CATEGORIES) {
        // A known name whose child wasn't found, or asked for before `OnStart`, gives null; the
        // fallback to this root's own object is for unknown names.
        if (name == category.name)
            return (this->*category.root).Get();
    }
    return &Owner();
}

void CClientObjectRoot::Hide(bool hide, int layer, Handle<SceneObject> CClientObjectRoot::*root) {
    // The two modes leave different traces: one clears a camera bit, the other deactivates the
    // root. Whatever was hidden in one mode must be shown again in that mode, so
    // `s_UseNewHideMode` should not change in between.
    if (s_UseNewHideMode)
        SetLayerVisible(!hide, layer);
    else if (SceneObject* object = (this->*root).Get())
        object->SetActive(!hide);
}

void CClientObjectRoot::HideNpc(bool hide) {
    HOTFIX(CClientObjectRoot, HideNpc, hide);
    Hide(hide, LayerDefine::Inst().NPC, &CClientObjectRoot::NpcRoot);
}

void CClientObjectRoot::HideLingshou(bool hide) {
    HOTFIX(CClientObjectRoot, HideLingshou, hide);
    Hide(hide, LayerDefine::Inst().LingShou, &CClientObjectRoot::LingShouRoot);
}

void CClientObjectRoot::HidePet(bool hide) {
    HOTFIX(CClientObjectRoot, HidePet, hide);
    Hide(hide, LayerDefine::Inst().Pet, &CClientObjectRoot::PetRoot);
}

void CClientObjectRoot::HideMainPlayer(bool hide) {
    HOTFIX(CClientObjectRoot, HideMainPlayer, hide);
    Hide(hide, LayerDefine::Inst().MainPlayer, &CClientObjectRoot::MainPlayerRoot);
}

bool CClientObjectRoot::IsHideMainPlayer() const {
    return IsLayerVisible(LayerDefine::Inst().MainPlayer);
}

void CClientObjectRoot::SetLayerVisible(bool visible, int layer) {
    HOTFIX(CClientObjectRoot, SetLayerVisible, visible, layer);
    // Without a main camera the request is dropped, not remembered for a later one.
    CMainCamera* camera = CMainCamera::Inst();
    if (!camera)
        return;
    // Unsigned, so that layer 31 shifts into the sign bit without undefined behaviour.
    const auto bit = 1U << (static_cast<unsigned>(layer) & 31U);
    const auto mask = static_cast<unsigned>(camera->CullingMask());
    // Only this layer's bit changes. Hiding layer 3 takes bit 8 out of the mask, so 15 becomes 7,
    // and showing it again gives 15.
    camera->SetCullingMask(static_cast<int>(visible ? mask | bit : mask & ~bit));
}

bool CClientObjectRoot::IsLayerVisible(int layer) const {
    HOTFIX(CClientObjectRoot, IsLayerVisible, layer);
    const CMainCamera* camera = CMainCamera::Inst();
    // Shifts the layer's bit down to the lowest place: mask 8 and layer 3 give 1, so visible.
    // Without a camera the answer is false, and a root that was deactivated still counts as
    // visible while its bit is set.
    return camera && ((static_cast<unsigned>(camera->CullingMask()) >> (static_cast<unsigned>(layer) & 31U)) & 1U);
}

} // namespace Quill::Render
