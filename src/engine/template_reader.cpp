/*
 * Turns parsed JSON into scene objects, components and assets. For a template, one `Reader` goes
 * over the description twice: `Build` makes the tree and notes which description belongs to which
 * component, then `FillComponents` resolves the references in those descriptions and writes the
 * fields. A single asset has no tree, so the functions for it go straight to `Fill`. On the way,
 * `At` puts the path of the object concerned in front of an error's text.
 */
#include "engine/template_reader.h"

#include "engine/bundle.h"
#include "engine/json.h"
#include "engine/scene.h"
#include "script/stored.h"

#include <fmt/core.h>

namespace Plinth {
namespace {

using Quill::FormatError;
using Script::ClassInfo;
using Script::Expect;
using Script::FieldValue;

const std::string& TextOf(const FieldValue& value) {
    return Expect<std::string>(value, "a text");
}

// `base` is the kind of class that the place in the text allows, so a known class of another kind
// is refused with the same message as an unknown one.
const ClassInfo& ClassNamed(const FieldValue* name, const ClassInfo& base) {
    if (!name)
        throw FormatError("\"class\" is missing");
    const ClassInfo* type = nullptr;
    try {
        type = ClassInfo::Find(TextOf(*name));
    } catch (const Script::Error& ambiguous) {
        // Turned into a `FormatError` because `At` adds the object's path to that type alone.
        throw FormatError(ambiguous.what());
    }
    if (!type || !type->IsA(&base))
        throw FormatError(fmt::format("there is no {} class \"{}\"", base.ShortName(), TextOf(*name)));
    return *type;
}

const ClassInfo& ClassToMake(const FieldValue& description, const ClassInfo& base) {
    const ClassInfo& type = ClassNamed(FindMember(description, "class"), base);
    // A class without a `create` function can be named and found, but not made from text.
    if (!type.create)
        throw FormatError(fmt::format("a {} cannot be made from a description", type.ShortName()));
    return type;
}

// A layer is written as a name or as a number. Both go through the same range check, so the result
// is from 0 to `Layers::COUNT` - 1.
int LayerOf(const FieldValue& value) {
    const auto* name = std::get_if<std::string>(&value.content);
    const int layer = name ? Layers::NameToLayer(*name) : Script::Restore<int>(value);
    if (layer < 0 || layer >= Layers::COUNT)
        throw FormatError("there is no such layer");
    return layer;
}

// Builds every object and component first and fills the fields afterwards, since they may refer to any of them.
class Reader {
public:
    explicit Reader(Bundle& bundle) : m_Bundle(bundle) {}

    // Makes the object before its children, since each child is created under its parent.
    // `m_Components` keeps pointers into `description`, which must therefore stay alive and
    // unmoved until `FillComponents` is through.
    Ref<SceneObject> Build(const FieldValue& description, SceneObject* parent) {
        Ref<SceneObject> object = SceneObject::CreateTemplate({}, parent);
        const FieldValue* children = nullptr;
        // Only the object's own work runs inside `At`. The children are built after it, so an
        // error deep in the tree gets one path, that of the object it belongs to, and not one more
        // for each parent.
        At(*object, [&] {
            // The name comes first, wherever it stands in the text, so that the path in an error
            // about another key already holds it.
            if (const FieldValue* name = FindMember(description, "name"))
                object->SetName(TextOf(*name));
            for (const auto& [key, value] : Expect<FieldValue::Record>(description, "an object"))
                Apply(*object, key, value);
            // Only the kind is checked here, while an error still gets this object's path; the
            // loop below can then use `std::get` without a check.
            if ((children = FindMember(description, "children")))
                Expect<FieldValue::List>(*children, "a list of children");
        });
        if (children) {
            for (const FieldValue& child : std::get<FieldValue::List>(children->content))
                Build(child, object.Get());
        }
        return object;
    }

    // Paths in references start below `root`.
    void FillComponents(SceneObject& root) {
        m_Root = &root;
        // By now the whole tree stands, so a component may refer to an object that comes later in
        // the text.
        for (const Unfilled& each : m_Components)
            At(each.component->Owner(), [&] { Fill(*each.component, *each.description); });
    }

    // Takes its own copy of the fields, since it removes "class" and puts objects in place of
    // references. The descriptions noted by `AddComponents` are left as they were parsed.
    void Fill(Object& target, FieldValue fields) {
        Expect<FieldValue::Record>(fields, "an object");
        // "class" has done its work by now and is not a field to write. If it stayed, `Resolve`
        // would take the whole record for an asset written in place.
        std::erase_if(std::get<FieldValue::Record>(fields.content),
                      [](const auto& field) { return field.name == "class"; });
        Resolve(fields);
        try {
            ClassInfo::Of(target).Write(target, fields);
        } catch (const std::logic_error& refused) {
            throw FormatError(refused.what());
        }
    }

private:
    // The description is borrowed from the parsed text, which `ReadTemplate` holds until the
    // components are filled.
    struct Unfilled {
        Ref<Component> component;
        const FieldValue* description;
    };

    // Runs `work` and raises its `FormatError` again with the object's path in front. Other
    // exceptions pass through unchanged.
    static void At(const SceneObject& object, Quill::FunctionRef<void()> work) {
        try {
            work();
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("at \"{}\": {}", object.Path(), error.what()));
        }
    }

    // Handles one key of an object's record. A rotation that is a list of four is read as a
    // quaternion and normalized, and one in another form goes on to the next branch as Euler
    // angles. "name" and "children" are let through without effect because `Build` deals with
    // them; a key unknown here is an error, so a misspelt one does not go unnoticed.
    void Apply(SceneObject& object, const std::string& key, const FieldValue& value) {
        if (key == "tag")
            object.SetTag(TextOf(value));
        else if (key == "layer")
            object.SetLayer(LayerOf(value));
        else if (key == "active")
            object.SetActive(Script::Restore<bool>(value));
        else if (key == "position")
            object.SetLocalPosition(Script::Restore<Vector3>(value));
        else if (const auto* list = std::get_if<FieldValue::List>(&value.content);
                 key == "rotation" && list && list->size() == 4)
            object.SetLocalRotation(Script::Restore<Quaternion>(value).Normalized());
        else if (key == "rotation")
            object.SetLocalEulerAngles(Script::Restore<Vector3>(value));
        else if (key == "scale")
            object.SetLocalScale(Script::Restore<Vector3>(value));
        else if (key == "components")
            AddComponents(object, value);
        else if (key != "name" && key != "children")
            throw FormatError(fmt::format("a scene object has no \"{}\"", key));
    }

    // Adds the components at once, but leaves their fields for `FillComponents`.
    void AddComponents(SceneObject& object, const FieldValue& list) {
        for (const FieldValue& description : Expect<FieldValue::List>(list, "a list of components"))
            m_Components.push_back(
                {object.AddComponent(ClassToMake(description, Script::ClassOf<Component>())), &description});
    }

    // Replaces, in place and at any depth, the records that stand for objects with the objects
    // themselves. Those forms are records too, so they are looked for before the general record
    // case, which would only walk through their members.
    void Resolve(FieldValue& value) {
        if (const FieldValue* name = FindMember(value, "$asset")) {
            value.content = AssetNamed(TextOf(*name), FindMember(value, "$component"));
        } else if (const FieldValue* path = FindMember(value, "$object")) {
            value.content = PartAt(TextOf(*path), FindMember(value, "$component"));
        } else if (FindMember(value, "class")) {
            // An asset written in place, such as a clip of an animation.
            const Ref<Object> asset = ClassToMake(value, Script::ClassOf<Asset>()).create();
            // The record is moved out, as `value` is about to be overwritten. `Fill` calls
            // `Resolve` on it in turn, so assets written inside this one are made first.
            Fill(*asset, std::exchange(value, {}));
            value.content = asset;
        } else if (auto* list = std::get_if<FieldValue::List>(&value.content)) {
            for (FieldValue& element : *list)
                Resolve(element);
        } else if (auto* record = std::get_if<FieldValue::Record>(&value.content)) {
            for (auto& [key, member] : *record)
                Resolve(member);
        }
    }

    // Of a template, a component may be named: the first of its class in the template, inactive objects included.
    Ref<Object> AssetNamed(const std::string& name, const FieldValue* componentClass) {
        Ref<Entity> asset = m_Bundle.LoadReferenced(name);
        if (!asset)
            throw FormatError(fmt::format("the bundle has no asset \"{}\"", name));
        if (!componentClass)
            return asset;
        // An asset that is not a scene object leaves `object` null and ends in the error below, as
        // a template without the component does.
        auto* object = dynamic_cast<SceneObject*>(asset.Get());
        const ClassInfo& type = ClassNamed(componentClass, Script::ClassOf<Component>());
        if (Component* component = object ? object->GetComponent(type, SceneObject::Reach::AllChildren) : nullptr)
            return component;
        throw FormatError(fmt::format("\"{}\" has no {}", name, TextOf(*componentClass)));
    }

    Ref<Object> PartAt(const std::string& path, const FieldValue* componentClass) const {
        // `m_Root` is set only by `FillComponents`, so in an asset read by itself "$object" ends
        // in the error below.
        SceneObject* object = m_Root ? m_Root->Find(path) : nullptr;
        if (!object)
            throw FormatError(fmt::format("there is no object \"{}\"", path));
        if (!componentClass)
            return object;
        if (Component* component = object->GetComponent(ClassNamed(componentClass, Script::ClassOf<Component>())))
            return component;
        throw FormatError(fmt::format("\"{}\" has no {}", path, TextOf(*componentClass)));
    }

    Bundle& m_Bundle;
    SceneObject* m_Root = nullptr;
    std::vector<Unfilled> m_Components;
};

} // namespace

Ref<SceneObject> ReadTemplate(std::string_view json, Bundle& bundle) {
    // Must outlive `FillComponents`, which follows the pointers that `Build` took into it.
    const FieldValue description = ParseJson(json);
    Reader reader(bundle);
    Ref<SceneObject> root = reader.Build(description, nullptr);
    reader.FillComponents(*root);
    return root;
}

// A scene is written as a template whose root is left out of the game.
std::vector<Ref<SceneObject>> ReadScene(std::string_view json, Bundle& bundle) {
    return ReadTemplate(json, bundle)->TakeTemplateChildren();
}

Ref<Asset> ReadDataAsset(std::string_view json, Bundle& bundle) {
    FieldValue description = ParseJson(json);
    // The class is read before the description is moved into `Fill` on the next line.
    Ref<Asset> asset = ClassToMake(description, Script::ClassOf<Asset>()).create().As<Asset>();
    Reader(bundle).Fill(*asset, std::move(description));
    return asset;
}

void ReadFields(Asset& asset, std::string_view json, Bundle& bundle) {
    // A "class" in the text is ignored here, as the asset already exists.
    Reader(bundle).Fill(asset, ParseJson(json));
}

} // namespace Plinth
