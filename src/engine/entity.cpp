/*
 * Ends the life of entities, either at once or from a queue that is emptied in one phase of the
 * frame.
 */
#include "engine/entity.h"

#include "base/text.h"
#include "engine/frame.h"

#include <vector>

namespace Plinth {
namespace {

std::vector<Handle<Entity>>& Condemned() {
    static auto& condemned = *new std::vector<Handle<Entity>>;
    return condemned;
}

} // namespace

void Entity::Destroy() {
    // The queue holds handles and may name an entity twice; one that is gone by its turn is
    // skipped.
    Condemned().emplace_back(this);
}

void Entity::DestroyImmediate() {
    if (std::exchange(m_BeingDestroyed, true))
        return;
    // Dismantling may drop the last other reference, so this one lasts until `Invalidate` has run.
    const Ref<Entity> dying = this;
    Dismantle();
    Invalidate();
}

std::string_view TextAsset::Text() const {
    return Quill::WithoutByteOrderMark(m_Bytes);
}

void Frame::DestroyCondemned() {
    // A destruction may condemn others, which go in this frame too.
    for (std::size_t i = 0; i < Condemned().size(); ++i) {
        if (Entity* entity = Condemned()[i].Get())
            entity->DestroyImmediate();
    }
    Condemned().clear();
}

} // namespace Plinth
