/*
 * Switches the live scene, finds active objects in it by path, and turns layer names into numbers
 * and masks. `Load` and `LoadAsync` first look up the scene's source and then run the same job,
 * one in a loop and the other through `Job`. The job reads the new scene as templates, and only in
 * its next step destroys the old roots and lets the new ones enter. Layer lookups parse the
 * setting anew on each call, so they keep no state.
 */
#include "engine/scene.h"

#include "base/settings.h"
#include "base/text.h"
#include "engine/bundle.h"
#include "engine/frame.h"
#include "engine/template_reader.h"

namespace Plinth {
namespace {

std::string g_Name;

// Walks a copy of the root list, because destroying a root takes it out of the real one. Callbacks
// may meanwhile move a later root below another object; it then shares the fate of its new tree,
// hence the parent test.
void DestroyRoots(bool evenKept) {
    for (const Ref<SceneObject>& root : std::vector(Scene::Roots())) {
        if (!root->Parent() && (evenKept || !root->IsKeptAcrossScenes()))
            root->DestroyImmediate();
    }
}

class SceneLoad final : public Job {
public:
    SceneLoad(std::string_view name, Bundle::SceneSource source) : m_Name(name), m_Source(std::move(source)) {}

    float Progress() const override { return IsDone() ? 1 : m_Roots ? 0.9F : 0; }

    bool Advance() override {
        if (!m_Roots) {
            // Data that cannot be read raises here, while the old scene is still untouched.
            m_Roots = ReadScene(m_Source.bundle->ReadBytes(m_Source.asset), *m_Source.bundle);
            return false;
        }
        DestroyRoots(false);
        // Set between the two, so callbacks of the old objects still see the old name and those of
        // the new objects the new one.
        g_Name = m_Name;
        SceneObject::EnterScene(*std::exchange(m_Roots, std::nullopt), nullptr);
        return true;
    }

private:
    std::string m_Name;
    Bundle::SceneSource m_Source;
    std::optional<std::vector<Ref<SceneObject>>> m_Roots;
};

// Depth first, skipping inactive objects with all that is below them. For "Panel/Title", an object
// named "Panel" is searched for a direct child "Title"; if that fails and `anywhere` is set, the
// whole path is tried again further down.
SceneObject* FindActive(const std::vector<Ref<SceneObject>>& candidates, std::string_view path, bool anywhere) {
    const std::size_t slash = path.find('/');
    for (const Ref<SceneObject>& object : candidates) {
        SceneObject* found = nullptr;
        if (!object->ActiveInHierarchy())
            continue;
        if (object->Name() == path.substr(0, slash))
            found = slash == path.npos ? object.Get() : FindActive(object->Children(), path.substr(slash + 1), false);
        if (!found && anywhere)
            found = FindActive(object->Children(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

std::vector<std::string> LayerNames() {
    const std::string setting = Quill::Settings::Text("scene.layers");
    std::vector<std::string> names;
    for (const std::string_view name : Quill::Split(setting, ','))
        names.emplace_back(Quill::Trim(name));
    // Pads with empty names or cuts the surplus, so that each layer number in range is a valid
    // index.
    names.resize(Layers::COUNT);
    return names;
}

} // namespace

const std::string& Scene::Name() {
    return g_Name;
}

SceneObject* Scene::Find(std::string_view path) {
    const bool rooted = path.starts_with('/');
    return FindActive(Roots(), path.substr(rooted ? 1 : 0), !rooted);
}

bool Scene::Load(std::string_view name) {
    Bundle::SceneSource source = Bundle::FindScene(name);
    if (!source.bundle)
        return false;
    for (SceneLoad load(name, std::move(source)); !load.Advance();) {
    }
    return true;
}

Ref<AsyncOperation> Scene::LoadAsync(std::string_view name) {
    Bundle::SceneSource source = Bundle::FindScene(name);
    return source.bundle ? Job::Start<SceneLoad>(name, std::move(source)) : nullptr;
}

int Layers::NameToLayer(std::string_view name) {
    const std::vector<std::string> names = LayerNames();
    const auto found = std::ranges::find(names, name);
    // Unnamed layers are empty strings in the list, so an empty name would otherwise match the
    // first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < COUNT ? LayerNames()[layer] : std::string();
}

int Layers::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const std::string& name : names) {
        if (const int layer = NameToLayer(name); layer >= 0)
            mask |= 1U << layer;
    }
    return static_cast<int>(mask);
}

// What is kept across scenes goes last, because the rest may depend on it.
void Frame::ClearScene() {
    DestroyRoots(false);
    DestroyRoots(true);
}

} // namespace Plinth
