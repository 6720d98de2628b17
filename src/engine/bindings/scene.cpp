/*
 * Exposes the scene graph to scripts: entities, scene objects, components, behaviours,
 * asynchronous operations and the functions of the scene and its layers. BindScene is the way in
 * and registers the class tree from the root down, so that a class which others here name as their
 * base comes before them. BindSceneObject is split off for its length and runs right after Entity
 * is bound. Where C++ offers default arguments or a braced list, lambdas add the shorter forms
 * that a script may call.
 */
#include "engine/scene.h"

#include "engine/behaviour.h"
#include "engine/bindings/bindings.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Quill::Script;
using Reach = SceneObject::Reach;

// Runs from BindScene once Entity is registered, since SceneObject names Entity as its base. Reach
// comes first because the component lookups below take it as an argument.
void BindSceneObject() {
    Enum<Reach>("Plinth.Reach", {{"Self", Reach::Self},
                                 {"ActiveChildren", Reach::ActiveChildren},
                                 {"AllChildren", Reach::AllChildren},
                                 {"Parents", Reach::Parents}});

    // A property given one accessor is bound for reading, one given two for writing as well.
    // Parent therefore has only a getter, and a script changes it through SetParent. The second
    // SetParent and LookAt entries leave their last argument to the C++ default.
    Class<SceneObject, Entity>("Plinth.SceneObject")
        .Factory(&SceneObject::Create)
        .Method("Instantiate", &SceneObject::Instantiate)
        .Property("Tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("ActiveSelf", &SceneObject::ActiveSelf)
        .Property("ActiveInHierarchy", &SceneObject::ActiveInHierarchy)
        .Property("IsTemplate", &SceneObject::IsTemplate)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Property("Parent", &SceneObject::Parent)
        .Property("Root", &SceneObject::Root)
        .Property("Children", &SceneObject::Children)
        .Property("Path", &SceneObject::Path)
        .Property("SiblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Method("SetParent", &SceneObject::SetParent)
        .Method("SetParent", [](SceneObject& self, SceneObject* parent) { self.SetParent(parent); })
        .Method("Find", &SceneObject::Find)
        .Method("FindByName", &SceneObject::FindByName)
        .Property("LocalPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("LocalRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("LocalEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("LocalScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("Position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("Rotation", &SceneObject::Rotation, &SceneObject::SetRotation)
        .Property("EulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles)
        .Property("WorldScale", &SceneObject::WorldScale)
        .Property("Forward", &SceneObject::Forward)
        .Property("Up", &SceneObject::Up)
        .Property("Right", &SceneObject::Right)
        .Method("LookAt", &SceneObject::LookAt)
        .Method("LookAt", [](SceneObject& self, Vector3 target) { self.LookAt(target); })
        .Method("RotateAround", &SceneObject::RotateAround)
        .Method("TransformPoint", &SceneObject::TransformPoint)
        .Method("InverseTransformPoint", &SceneObject::InverseTransformPoint)
        .Property("Components", &SceneObject::Components)
        .Method("AddComponent", [](SceneObject& self, const ClassInfo& type) { return self.AddComponent(type); })
        .Method("GetComponent",
                [](SceneObject& self, const ClassInfo& type, std::optional<Reach> reach) {
                    // A call that names no reach arrives with an empty optional and looks on the
                    // object itself; with Reach::Parents, say, that value is passed through
                    // unchanged.
                    return self.GetComponent(type, reach.value_or(Reach::Self));
                })
        .Method("GetComponents", [](SceneObject& self, const ClassInfo& type, std::optional<Reach> reach) {
            // Uses the same default as GetComponent, so that both lookups cover the same objects
            // when the reach is left out.
            return self.GetComponents(type, reach.value_or(Reach::Self));
        });
}

} // namespace

// The order matters to whoever adds a class here: Entity precedes SceneObject and Component,
// Component precedes Behaviour, and AsyncOperation precedes the two operations derived from it.
void BindScene() {
    Class<Entity>("Plinth.Entity")
        .Property("Name", &Entity::Name, &Entity::SetName)
        .Method("Destroy", &Entity::Destroy)
        .Method("DestroyImmediate", &Entity::DestroyImmediate);

    BindSceneObject();

    Class<Component, Entity>("Plinth.Component").Property("Owner", &Component::Owner);

    // Pick settles which StartRoutine is bound, as the bare address of an overloaded method would
    // be ambiguous.
    Class<Behaviour, Component>("Plinth.Behaviour")
        .Stored("Enabled", &Behaviour::Enabled, &Behaviour::SetEnabled)
        .Property("IsActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
        .Method("StartRoutine", Pick<Routine>(&Behaviour::StartRoutine))
        .Method("StopAllRoutines", &Behaviour::StopAllRoutines);

    Class<AsyncOperation>("Plinth.AsyncOperation")
        .Property("IsDone", &AsyncOperation::IsDone)
        .Property("Progress", &AsyncOperation::Progress);
    Class<RunningRoutine, AsyncOperation>("Plinth.RunningRoutine").Method("Stop", &RunningRoutine::Stop);
    // Takes its single argument as a double, so a script can ask for a fraction such as 0.5.
    Class<WaitForSeconds, AsyncOperation>("Plinth.WaitForSeconds").Constructor<double>();

    Module("Plinth.Scene")
        .StaticProperty("Name", Scene::Name)
        .StaticProperty("Roots", Scene::Roots)
        .Static("Find", Scene::Find)
        .Static("Load", Scene::Load)
        .Static("LoadAsync", Scene::LoadAsync)
        .Static("SendMessage", Scene::SendMessage);

    // Both module names receive the same functions, so a script may use either one for any of
    // these calls.
    for (const std::string_view name : {"Plinth.Layers", "Plinth.LayerMask"}) {
        Module(name)
            .Static("NameToLayer", Layers::NameToLayer)
            .Static("LayerToName", Layers::LayerToName)
            .Static("GetMask", Layers::GetMask)
            .Static("GetMask", [](const std::string& a) { return Layers::GetMask({a}); })
            .Static("GetMask",
                    [](const std::string& a, const std::string& b) {
                        // GetMask takes a list in C++. These lambdas build that list from one, two
                        // or three separate strings, and more names than that have to go through
                        // the list form.
                        return Layers::GetMask({a, b});
                    })
            .Static("GetMask", [](const std::string& a, const std::string& b, const std::string& c) {
                return Layers::GetMask({a, b, c});
            });
    }
}

} // namespace Plinth
