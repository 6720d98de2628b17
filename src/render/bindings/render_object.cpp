/*
 * Makes render objects, their attachment slots and their resource loader available to scripts. A
 * render object comes from the static CreateRenderObject, since no constructor is bound; its model
 * and weapon are then described through path and mount properties, children and slots are added by
 * method, and load completion can be polled or listened for. Most settings go through getter and
 * setter pairs, so an assignment from a script runs C++ code and is not a bare write to a field.
 */
#include "render/render_object.h"

#include "render/bindings/bindings.h"
#include "render/model_animator.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindRenderObject() {
    // Two strings come first, then two vectors, and within each pair the compiler cannot catch a
    // swap. The member name locRoate is spelled the same in C++ and in scripts, so both sides must
    // change together.
    Class<SlotInfo>("Quill.Engine.SlotInfo")
        .Constructor<std::string, std::string, Plinth::Vector3, Plinth::Vector3>()
        .Stored("slotName", &SlotInfo::slotName)
        .Stored("parentName", &SlotInfo::parentName)
        .Stored("locPos", &SlotInfo::locPos)
        .Stored("locRoate", &SlotInfo::locRoate);
    // The base here is Core::WaitForResourceLoad, not Plinth::Behaviour, so the behaviour members
    // are not part of this chain.
    Class<CRenderObjectResource, Core::WaitForResourceLoad>("Quill.Engine.CRenderObjectResource")
        .StaticProperty("Inst", &CRenderObjectResource::Inst);
    // The ModelAnimator property reads through GetModelAnimator, while the other getters share
    // their property's name. TopAnchorPos, MainObject and WeaponObject have no setter.
    // onMainLoaded is bound as a field, whereas the listener for the whole load is added through
    // AddLoadAllFinishedListener.
    Class<CRenderObject, Plinth::Behaviour>("Quill.Engine.CRenderObject")
        .Static("CreateRenderObject", &CRenderObject::CreateRenderObject)
        .Property("MainModelPath", &CRenderObject::MainModelPath, &CRenderObject::SetMainModelPath)
        .Property("WeaponPath", &CRenderObject::WeaponPath, &CRenderObject::SetWeaponPath)
        .Property("DefaultWeaponMountName", &CRenderObject::DefaultWeaponMountName,
                  &CRenderObject::SetDefaultWeaponMountName)
        .Property("AttackWeaponMountName", &CRenderObject::AttackWeaponMountName,
                  &CRenderObject::SetAttackWeaponMountName)
        .Property("LocalRotation", &CRenderObject::LocalRotation, &CRenderObject::SetLocalRotation)
        .Property("LocalScale", &CRenderObject::LocalScale, &CRenderObject::SetLocalScale)
        .Property("EnableDelayLoad", &CRenderObject::EnableDelayLoad, &CRenderObject::SetEnableDelayLoad)
        .Method("SetController", &CRenderObject::SetController)
        .Property("ModelAnimator", &CRenderObject::GetModelAnimator, &CRenderObject::SetModelAnimator)
        .Property("IsHideWeapon", &CRenderObject::IsHideWeapon, &CRenderObject::SetIsHideWeapon)
        .Property("Visible", &CRenderObject::Visible, &CRenderObject::SetVisible)
        .Property("Layer", &CRenderObject::Layer, &CRenderObject::SetLayer)
        .Property("TopAnchorPos", &CRenderObject::TopAnchorPos)
        .Field("onMainLoaded", &CRenderObject::onMainLoaded)
        .Method("LoadMain", &CRenderObject::LoadMain)
        .Method("AddChild", &CRenderObject::AddChild)
        .Method("RemoveChild", &CRenderObject::RemoveChild)
        .Method("AddSlot", &CRenderObject::AddSlot)
        .Method("GetSlotTransform", &CRenderObject::GetSlotTransform)
        .Method("AddLoadAllFinishedListener", &CRenderObject::AddLoadAllFinishedListener)
        .Method("HideChild", &CRenderObject::HideChild)
        .Method("ShowChild", &CRenderObject::ShowChild)
        .Method("SetWeaponVisible", &CRenderObject::SetWeaponVisible)
        .Method("Destroy", &CRenderObject::Destroy)
        .Method("IsAllFinished", &CRenderObject::IsAllFinished)
        .Property("MainObject", &CRenderObject::MainObject)
        .Property("WeaponObject", &CRenderObject::WeaponObject);
}

} // namespace Quill::Render
