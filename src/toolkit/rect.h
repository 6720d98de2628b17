#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

#include <array>

namespace Vellum {

using Plinth::Color;
using Plinth::SceneObject;
using Plinth::Vector2;
using Plinth::Vector3;
using Plinth::Vector4;
using Quill::Handle;
using Quill::New;
using Quill::Ref;

// Corners of a rectangle, in this order: bottom left, top left, top right, bottom right.
using Corners = std::array<Vector3, 4>;

// Something with edges that can follow another object's: each edge is a fraction of the way across the target plus a
// number of pixels. A target without edges of its own (a plain object) counts as a point.
class ToolkitRect : public Plinth::Behaviour {
public:
    struct AnchorPoint {
        Quill::Handle<SceneObject> target;
        // 0 is the target's low edge (left or bottom), 1 its high one, 0.5 its middle.
        float relative = 0;
        int absolute = 0;

        void Set(float toRelative, float toAbsolute);
    };

    enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;
    // Told after the anchors have moved the edges.
    Quill::Event<> onAnchor;

    // Whether any edge follows something.
    bool IsAnchored() const;
    // With no target, lets go of everything; else fills the target.
    void SetAnchor(SceneObject* target);
    // Each edge at that many pixels inside (positive left and bottom, negative right and top) the target's edges.
    void SetAnchor(SceneObject* target, int left, int bottom, int right, int top);
    // The anchors as they stand move the edges at the next update.
    void ResetAnchors();
    void ResetAndUpdateAnchors();
    // Moves the edges to the anchors now.
    void UpdateAnchors();

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Its own alpha times that of the panels above it.
    virtual float FinalAlpha() const = 0;

    virtual Corners LocalCorners() const = 0;
    virtual Corners WorldCorners() const = 0;
    // The middles of its left, top, right and bottom edges, in the space of `relativeTo` (the world when null).
    virtual Corners GetSides(const SceneObject* relativeTo) const;

    // Something about it changed that what is drawn from it must see.
    virtual void MarkChanged(bool includeChildren) = 0;

protected:
    // The edges that the anchors ask for, in the parent's space: left, bottom, right, top.
    virtual void OnAnchor(float left, float bottom, float right, float top) = 0;
    // A rectangle that has work in every frame says so, and does it in `OnFrame`.
    virtual bool WantsEveryUpdate() const { return false; }
    virtual void OnFrame() {}

    // Those that override these call them first.
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() final;

private:
    // The anchored edge's place along its axis, in the parent's space.
    float EdgeOf(const AnchorPoint& anchor, int side) const;

    bool m_AnchorsPending = true;
};

} // namespace Vellum
