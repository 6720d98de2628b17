/*
 * Makes a deep copy of an object tree and puts it into the scene. A first pass builds the copy as
 * a template and maps each original object and component to its counterpart; a second copies the
 * component fields and points references within the tree at the counterparts. The copy enters the
 * scene only after that, so its behaviours start with their fields filled in.
 */
#include "engine/scene_object.h"
#include "script/class_info.h"

#include <unordered_map>

namespace Plinth {
namespace {

using Script::ClassInfo;
using Script::FieldValue;

// Serves a single `Clone`, since the map and the list are not emptied afterwards.
class Cloner {
public:
    // Fields are copied once every part exists, because they may refer to parts further down.
    Ref<SceneObject> Clone(const SceneObject& original) {
        Ref<SceneObject> copy = CopyStructure(original, nullptr);
        for (const Ref<Component>& component : m_Components) {
            const ClassInfo& type = ClassInfo::Of(*component);
            FieldValue fields = type.Read(*component);
            Redirect(fields);
            type.Write(*m_Copies.at(component.Get()), fields);
        }
        return copy;
    }

private:
    Ref<SceneObject> CopyStructure(const SceneObject& original, SceneObject* parent) {
        Ref<SceneObject> copy = SceneObject::CreateTemplate(original.Name(), parent);
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        // The copy is still a template, so this only records the switch; nothing becomes active
        // yet.
        copy->SetActive(original.ActiveSelf());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        m_Copies.emplace(&original, copy);
        // A constructor that a script has replaced could change the original, so its lists are copied.
        for (const Ref<Component>& component : std::vector(original.Components())) {
            m_Copies.emplace(component.Get(), copy->AddComponent(ClassInfo::Of(*component)));
            m_Components.push_back(component);
        }
        for (const Ref<SceneObject>& child : std::vector(original.Children()))
            CopyStructure(*child, copy.Get());
        return copy;
    }

    // Searches lists and records to any depth. A reference to a child of the original becomes one
    // to the child's copy; one to something outside the tree is not in the map and stays, so
    // original and copy share it.
    void Redirect(FieldValue& value) const {
        if (auto* object = std::get_if<Ref<Object>>(&value.content)) {
            if (const auto copy = m_Copies.find(object->Get()); copy != m_Copies.end())
                *object = copy->second;
        } else if (auto* list = std::get_if<FieldValue::List>(&value.content)) {
            for (FieldValue& element : *list)
                Redirect(element);
        } else if (auto* record = std::get_if<FieldValue::Record>(&value.content)) {
            for (auto& [name, field] : *record)
                Redirect(field);
        }
    }

    std::unordered_map<const Object*, Ref<Object>> m_Copies;
    std::vector<Ref<Component>> m_Components;
};

} // namespace

Ref<SceneObject> SceneObject::Instantiate(SceneObject* parent) const {
    if (!IsAlive())
        Quill::RaiseNullObject();
    Ref<SceneObject> copy = Cloner().Clone(*this);
    // The local transform is kept, so under another parent the copy has the same offset but
    // another world place.
    EnterScene({copy}, parent);
    return copy;
}

} // namespace Plinth
