#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <vector>

namespace Vellum {

using Plinth::SceneObject;
using Quill::Ref;

// What places the children of its object: it does so when it starts and, once asked, at the next update. A scroll
// view above it learns that its content has changed.
class ToolkitLayout : public Plinth::Behaviour {
public:
    enum class Sorting { None, Alphabetic };

    // Inactive children take no place.
    bool hideInactive = true;
    // None keeps the order of the hierarchy.
    Sorting sorting = Sorting::None;
    // Told after every placing.
    Quill::Callback<void()> onReposition;

    bool RepositionNow() const { return m_RepositionNow; }
    // With true, places the children at the next update.
    void SetRepositionNow(bool reposition);

    // The children it places, in order.
    std::vector<Quill::Ref<Plinth::SceneObject>> GetChildList() const;

    void Reposition();

protected:
    // Places `children`, in order.
    virtual void Place(const std::vector<Quill::Ref<Plinth::SceneObject>>& children) = 0;
    virtual bool KeepsWithinPanel() const { return false; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool m_RepositionNow = false;
};

} // namespace Vellum
