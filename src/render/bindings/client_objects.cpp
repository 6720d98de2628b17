/*
 * Exposes the client object model to scripts: the object kinds, the base object with its stats,
 * the main player derived from it, the manager, and the scene root that groups objects by kind.
 * Scripts reach the main player and the root through their static Inst, then work through the
 * properties and methods listed. Everything is declared in one call, with the base object ahead of
 * the class that derives from it.
 */
#include "render/bindings/bindings.h"
#include "render/client_object.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;
using namespace Render;

// The member pointers below rely on each C++ name having a single overload. Adding a second
// GetParent, for example, makes &CClientObjectRoot::GetParent ambiguous, and the signature then
// has to be spelled out, as BindModelTables does with Pick.
void BindClientObjects() {
    // Each row ties a script name to an enumerator, so the values come from the C++ enum and the
    // order of rows does not set them. A new enumerator needs its own row before scripts can name
    // it.
    Enum<EnumObjectType>("Quill.Game.EnumObjectType", {{"Unknown", EnumObjectType::Unknown},
                                                       {"Player", EnumObjectType::Player},
                                                       {"Monster", EnumObjectType::Monster},
                                                       {"NPC", EnumObjectType::NPC},
                                                       {"Item", EnumObjectType::Item},
                                                       {"Pet", EnumObjectType::Pet},
                                                       {"LingShou", EnumObjectType::LingShou},
                                                       {"Pick", EnumObjectType::Pick},
                                                       {"Temple", EnumObjectType::Temple},
                                                       {"Trap", EnumObjectType::Trap},
                                                       {"Flag", EnumObjectType::Flag},
                                                       {"Virtual", EnumObjectType::Virtual},
                                                       {"FakePlayer", EnumObjectType::FakePlayer},
                                                       {"LingShouBaby", EnumObjectType::LingShouBaby}});
    // A second function pointer is the setter. Hp, HpFull, Mp, MpFull, Target and ObjectType have
    // one; Name, BottomName, Level and PortraitName pass a getter alone, so scripts can read them
    // but have nothing to assign through.
    Class<CClientObject>("Quill.Game.CClientObject")
        .Property("Name", &CClientObject::Name)
        .Property("BottomName", &CClientObject::BottomName)
        .Property("Level", &CClientObject::Level)
        .Property("Hp", &CClientObject::Hp, &CClientObject::SetHp)
        .Property("HpFull", &CClientObject::HpFull, &CClientObject::SetHpFull)
        .Property("Mp", &CClientObject::Mp, &CClientObject::SetMp)
        .Property("MpFull", &CClientObject::MpFull, &CClientObject::SetMpFull)
        .Property("PortraitName", &CClientObject::PortraitName)
        .Property("Target", &CClientObject::Target, &CClientObject::SetTarget)
        .Property("ObjectType", &CClientObject::ObjectType, &CClientObject::SetObjectType);
    // Naming CClientObject as the base is what ties this class to the properties above, which is
    // why just Inst is listed.
    Class<CClientMainPlayer, CClientObject>("Quill.Game.CClientMainPlayer")
        .StaticProperty("Inst", &CClientMainPlayer::Inst);
    Class<CClientObjectMgr>("Quill.Game.CClientObjectMgr").Constructor<>();
    // Inst is a static property while s_UseNewHideMode is bound as a plain static variable.
    // IsHideMainPlayer has no setter, and HideMainPlayer is bound separately as a method.
    Class<CClientObjectRoot, Plinth::Behaviour>("Quill.Game.CClientObjectRoot")
        .StaticProperty("Inst", &CClientObjectRoot::Inst)
        .StaticField("s_UseNewHideMode", &CClientObjectRoot::s_UseNewHideMode)
        .Stored("MainPlayerRoot", &CClientObjectRoot::MainPlayerRoot)
        .Stored("OtherPlayerRoot", &CClientObjectRoot::OtherPlayerRoot)
        .Stored("MonsterRoot", &CClientObjectRoot::MonsterRoot)
        .Stored("NpcRoot", &CClientObjectRoot::NpcRoot)
        .Stored("ItemRoot", &CClientObjectRoot::ItemRoot)
        .Stored("PickRoot", &CClientObjectRoot::PickRoot)
        .Stored("TempleRoot", &CClientObjectRoot::TempleRoot)
        .Stored("PetRoot", &CClientObjectRoot::PetRoot)
        .Stored("LingShouRoot", &CClientObjectRoot::LingShouRoot)
        .Stored("TeleportRoot", &CClientObjectRoot::TeleportRoot)
        .Stored("HouseRoot", &CClientObjectRoot::HouseRoot)
        .Stored("ArRoot", &CClientObjectRoot::ArRoot)
        .Method("GetParent", &CClientObjectRoot::GetParent)
        .Method("HideNpc", &CClientObjectRoot::HideNpc)
        .Method("HideLingshou", &CClientObjectRoot::HideLingshou)
        .Method("HidePet", &CClientObjectRoot::HidePet)
        .Method("HideMainPlayer", &CClientObjectRoot::HideMainPlayer)
        .Property("IsHideMainPlayer", &CClientObjectRoot::IsHideMainPlayer)
        .Method("SetLayerVisible", &CClientObjectRoot::SetLayerVisible)
        .Method("IsLayerVisible", &CClientObjectRoot::IsLayerVisible)
        .Method("RefreshPlayerVisibleStatus", &CClientObjectRoot::RefreshPlayerVisibleStatus);
}

} // namespace Quill::Render
