#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <cstdint>
#include <string>

namespace Quill::Render {

enum class EnumObjectType {
    Unknown = 0,
    Player = 1,
    Monster = 2,
    NPC = 3,
    Item = 4,
    Pet = 5,
    LingShou = 6,
    Pick = 7,
    Temple = 8,
    Trap = 9,
    Flag = 10,
    Virtual = 11,
    FakePlayer = 12,
    LingShouBaby = 20,
};

// A game object as the client sees it: hit points, mana, a target and a kind. Subclasses, compiled or scripted,
// give it a name and a look.
class CClientObject : public Object {
public:
    virtual std::string Name() const;
    virtual std::string BottomName() const;
    virtual std::uint32_t Level() const;
    virtual double Hp() const;
    virtual void SetHp(double value);
    virtual double HpFull() const;
    virtual void SetHpFull(double value);
    virtual double Mp() const;
    virtual void SetMp(double value);
    virtual double MpFull() const;
    virtual void SetMpFull(double value);
    virtual std::string PortraitName() const;

    CClientObject* Target() const { return m_Target.Get(); }
    void SetTarget(CClientObject* target) { m_Target = target; }
    EnumObjectType ObjectType() const { return m_ObjectType; }
    void SetObjectType(EnumObjectType type) { m_ObjectType = type; }

protected:
    CClientObject() = default;

private:
    Handle<CClientObject> m_Target;
    double m_Hp = 0;
    double m_HpFull = 0;
    double m_Mp = 0;
    double m_MpFull = 0;
    EnumObjectType m_ObjectType = EnumObjectType::Unknown;
};

// The local player.
class CClientMainPlayer final : public CClientObject {
public:
    static CClientMainPlayer& Inst();

private:
    CClientMainPlayer() = default;
};

// The manager of client objects, whose work the scripts do.
class CClientObjectMgr final : public Object {};

// On the root of the world's objects: finds the root of each category among its children, gives them to those who
// create objects, and hides whole categories, by taking their layer out of the main camera or by turning their root
// off.
class CClientObjectRoot final : public Plinth::Behaviour {
public:
    // The one created last; it stays after that one is destroyed.
    static CClientObjectRoot* Inst() { return s_Inst.Get(); }
    static inline bool s_UseNewHideMode = true;

    // The category root of that child name, or for any other name this root's own object.
    Plinth::SceneObject* GetParent(const std::string& name);
    void HideNpc(bool hide);
    void HideLingshou(bool hide);
    void HidePet(bool hide);
    void HideMainPlayer(bool hide);
    // Despite the name: true while the main player's layer is shown.
    bool IsHideMainPlayer() const;
    void SetLayerVisible(bool visible, int layer);
    bool IsLayerVisible(int layer) const;
    void RefreshPlayerVisibleStatus(std::uint64_t playerId);

    Handle<Plinth::SceneObject> MainPlayerRoot;
    Handle<Plinth::SceneObject> OtherPlayerRoot;
    Handle<Plinth::SceneObject> MonsterRoot;
    Handle<Plinth::SceneObject> NpcRoot;
    Handle<Plinth::SceneObject> ItemRoot;
    Handle<Plinth::SceneObject> PickRoot;
    Handle<Plinth::SceneObject> TempleRoot;
    Handle<Plinth::SceneObject> PetRoot;
    Handle<Plinth::SceneObject> LingShouRoot;
    Handle<Plinth::SceneObject> TeleportRoot;
    Handle<Plinth::SceneObject> HouseRoot;
    Handle<Plinth::SceneObject> ArRoot;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Hide(bool hide, int layer, Handle<Plinth::SceneObject> CClientObjectRoot::*root);

    static inline Handle<CClientObjectRoot> s_Inst;

    Action m_RemoveListener;
};

} // namespace Quill::Render
