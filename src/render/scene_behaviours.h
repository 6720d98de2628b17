#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

#include <vector>

namespace Quill::Render {

// Marks the scene's terrain.
class CTerrainFast final : public Plinth::Behaviour {};

// Marks the scene's grass.
class CGrassFast final : public Plinth::Behaviour {};

// What a game scene says of itself, for the scripts to read: its size on the map, its spot light, its terrain and
// grass, and the objects that hold its effects and models.
class CRenderScene final : public Plinth::Behaviour {
public:
    // Set by the scripts; nothing compiled does.
    static inline Handle<CRenderScene> Inst;

    int MapWidth = 0;
    int MapHeight = 0;
    bool Enable_SceneSpotLight = false;
    Plinth::Color SceneSpotLightColor;
    float SceneSpotInnerRadius = 0;
    float SceneSpotOuterRadius = 0;
    float SceneSpotLightHeight = 0;
    Handle<CTerrainFast> TerrainFast;
    Handle<CGrassFast> GrassFast;
    Handle<Plinth::SceneObject> m_FX;
    Handle<Plinth::SceneObject> m_Model;
    bool m_bEnableOptimize = true;
};

// Keeps its object looking at another, every frame.
class CLookAtObj final : public Plinth::Behaviour {
public:
    Handle<Plinth::SceneObject> m_FollowObj;

private:
    void OnUpdate() override;
};

// Holds its object at the weighted average of where its parents would carry it: each parent moves and turns a copy
// of the object as if it were its child since the start. Only near the main camera, where it can be seen. A parent
// whose weight is not a number, or brings the running sum to zero, is left out, with a warning the first time.
class ParentConstraint final : public Plinth::Behaviour {
public:
    bool IsNeedUpdate() const;
    void UpdateConstraint();

    std::vector<Handle<Plinth::SceneObject>> parents;
    // One per parent.
    std::vector<float> weights;
    Plinth::Vector3 constrainedPosition;
    Plinth::Vector3 constrainedForward;
    Plinth::Vector3 constrainedUp;
    Handle<Plinth::SceneObject> t;
    std::vector<Plinth::Vector3> pos;
    std::vector<Plinth::Vector3> forward;
    std::vector<Plinth::Vector3> up;
    int pc = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { SetWantsUpdate(false); }
    void OnLateUpdate() override;

    bool m_WarnedOfWeights = false;
};

} // namespace Quill::Render
