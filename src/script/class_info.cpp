/*
 * Keeps the process-wide registry of script classes and answers questions about a class together
 * with its bases. A class first exists without a name, made for a C++ type or for none, and
 * Declare later names it, links it with its base and enters it in the lookup tables. Finding the
 * class of an object walks down from Object through m_Derived, while queries for members and
 * stored fields climb through m_Base.
 */
#include "script/class_info.h"

#include "base/bytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <typeindex>

namespace Quill::Script {
namespace {

// `all` owns the classes and nothing is taken out of it, so the plain pointers in the other
// containers stay good.
struct Registry {
    std::vector<std::unique_ptr<ClassInfo>> all;
    std::vector<const ClassInfo*> declared;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    // The cache of `Of`. It is keyed by address, so a type with two type_info objects would merely
    // get two entries.
    std::unordered_map<const std::type_info*, const ClassInfo*> nearestDeclared;
    TextMap<const ClassInfo*> byName;
    // Classes by the last part of their names, which several may share.
    TextMap<std::vector<const ClassInfo*>> byShortName;
};

Registry& Classes() {
    // Made on first use, so static initialisers may declare classes, and not deleted, so static
    // destructors may still ask for them.
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

ClassInfo& ClassInfo::Create() {
    return *Classes().all.emplace_back(new ClassInfo);
}

ClassInfo& ClassInfo::OfType(const std::type_info& type) {
    ClassInfo*& info = Classes().byType[type];
    if (!info)
        info = &Create();
    return *info;
}

const ClassInfo& ClassInfo::Of(const Object& object) {
    if (const ClassInfo* own = object.ScriptClass())
        return *own;
    // A reference into the cache: each assignment to `nearest` below is stored, and the last one
    // remains as the answer.
    const ClassInfo*& nearest = Classes().nearestDeclared[&typeid(object)];
    if (nearest)
        return *nearest;

    nearest = &OfType(typeid(object));
    if (!nearest->m_Name.empty())
        return *nearest;
    // The exact type is undeclared, so descend from Object while some derived class claims the
    // object. With A declared under Object and B under A, an undeclared type derived from B passes
    // Object and A and stops at B. Among siblings the first declared wins.
    nearest = &ClassOf<Object>();
    for (;;) {
        const auto closer = std::ranges::find_if(nearest->m_Derived, [&](const ClassInfo* derived) {
            return derived->hasInstance && derived->hasInstance(object);
        });
        if (closer == nearest->m_Derived.end())
            return *nearest;
        nearest = *closer;
    }
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const Registry& registry = Classes();
    // A full name goes first and is never ambiguous: with "Sprite" and "ui.Sprite" declared,
    // "Sprite" finds the former.
    if (const auto found = registry.byName.find(name); found != registry.byName.end())
        return found->second;
    const auto shared = registry.byShortName.find(name);
    if (shared == registry.byShortName.end())
        return nullptr;
    if (shared->second.size() == 1)
        return shared->second.front();
    std::vector<std::string_view> names;
    for (const ClassInfo* info : shared->second)
        names.push_back(info->Name());
    throw Error(fmt::format("the class name \"{}\" is ambiguous: give one of {}", name, fmt::join(names, ", ")));
}

const std::vector<const ClassInfo*>& ClassInfo::Declared() {
    return Classes().declared;
}

void ClassInfo::Declare(std::string_view name, ClassInfo* base) {
    Registry& registry = Classes();
    // Checked before anything changes, so a refused declaration leaves the registry as it was.
    if (!m_Name.empty() || registry.byName.contains(name))
        throw std::logic_error(fmt::format("the class {} is declared twice", name));
    m_Name = name;
    m_Base = base;
    if (base)
        base->m_Derived.push_back(this);

    registry.declared.push_back(this);
    registry.byName.emplace(m_Name, this);
    if (ShortName() != m_Name)
        registry.byShortName[std::string(ShortName())].push_back(this);
    // The new class may be nearer to some objects than the answer cached for them.
    if (!registry.nearestDeclared.empty())
        registry.nearestDeclared.clear();
}

void ClassInfo::Add(MemberKind kind, std::string_view name, const Overload& overload) {
    auto [member, end] = m_Members.equal_range(name);
    while (member != end && member->second.kind != kind)
        ++member;
    if (member == end)
        member = m_Members.emplace(name, Member{this, kind, std::string(name), {}});
    member->second.overloads.push_back(overload);
}

// `destroy` may be null, so m_IsValue is what marks a value class.
void ClassInfo::MakeValueClass(void (*destroy)(void*)) {
    m_IsValue = true;
    destroyValue = destroy;
}

std::string_view ClassInfo::ShortName() const {
    // For "ui.Button" rfind gives 2 and the rest from 3 is "Button". Without a dot, npos + 1 wraps
    // to 0 and keeps the whole name.
    return m_Name.empty() ? "Object" : std::string_view(m_Name).substr(m_Name.rfind('.') + 1);
}

const Member* ClassInfo::FindMember(MemberKind kind, std::string_view name) const {
    for (auto [member, end] = m_Members.equal_range(name); member != end; ++member) {
        if (member->second.kind == kind)
            return &member->second;
    }
    // Constructors are not inherited. A member found earlier hides the base's of that kind and
    // name, with all its overloads.
    return m_Base && name != CONSTRUCTOR ? m_Base->FindMember(kind, name) : nullptr;
}

std::vector<const Member*> ClassInfo::OwnMembers() const {
    std::vector<const Member*> members;
    for (const auto& [name, member] : m_Members)
        members.push_back(&member);
    std::ranges::sort(members, {}, [](const Member* member) { return std::tie(member->name, member->kind); });
    return members;
}

std::vector<const StoredField*> ClassInfo::AllStoredFields() const {
    // The pointers lead into the storedFields vectors, so adding a field to a class of the chain
    // may invalidate them.
    std::vector<const StoredField*> fields = m_Base ? m_Base->AllStoredFields() : std::vector<const StoredField*>();
    for (const StoredField& field : storedFields)
        fields.push_back(&field);
    return fields;
}

std::size_t ClassInfo::StoredFieldCount() const {
    return (m_Base ? m_Base->StoredFieldCount() : 0) + storedFields.size();
}

const StoredField* ClassInfo::StoredFieldAt(std::size_t at) const {
    const std::size_t inherited = m_Base ? m_Base->StoredFieldCount() : 0;
    if (at < inherited)
        return m_Base->StoredFieldAt(at);
    // With 3 inherited fields and 2 own ones, 4 becomes 1, the second own field, and 5 becomes 2,
    // which gives null.
    at -= inherited;
    return at < storedFields.size() ? &storedFields[at] : nullptr;
}

FieldValue ClassInfo::Read(Object& instance) const {
    FieldValue::Record record;
    for (const StoredField* field : AllStoredFields())
        record.emplace_back(field->name, field->get(instance));
    return {std::move(record)};
}

void ClassInfo::Write(Object& instance, const FieldValue& fields) const {
    const std::vector<const StoredField*> stored = AllStoredFields();
    const auto assign = [&](const StoredField& field, const FieldValue& value) {
        try {
            field.set(instance, value);
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("{}.{}: {}", ShortName(), field.name, error.what()));
        }
    };

    // Fields that the record leaves out keep their values. An error midway leaves the earlier ones
    // assigned.
    if (const auto* record = std::get_if<FieldValue::Record>(&fields.content)) {
        for (const auto& [name, value] : *record) {
            const auto field = std::ranges::find(stored, name, &StoredField::name);
            if (field == stored.end())
                throw FormatError(fmt::format("{} has no stored field \"{}\"", ShortName(), name));
            assign(**field, value);
        }
        return;
    }
    // A shorter list leaves the last fields alone; a longer one is refused before any assignment.
    const auto* list = std::get_if<FieldValue::List>(&fields.content);
    if (!list || list->size() > stored.size())
        throw FormatError(fmt::format("the fields of a {} expected", ShortName()));
    for (std::size_t i = 0; i < list->size(); ++i)
        assign(*stored[i], (*list)[i]);
}

} // namespace Quill::Script
