#pragma once

#include "engine/animation.h"
#include "engine/behaviour.h"
#include "engine/math.h"

#include <vector>

namespace Quill::Render {

enum class EffectLightType { Main = 0 };

// A colour keyed over 0 to 1, straight between its keys; white without keys.
struct EffectColorGradient {
    struct Key {
        float time = 0;
        Plinth::Color color;
    };
    // In order of time.
    std::vector<Key> keys;

    Plinth::Color Evaluate(float time) const;
};

// Feeds the simple lighting of effect shaders: every frame it writes its light, ambient and simple-light colours and
// the way its object faces through the change-only shader cache, and it runs a timeline for the point-light colour,
// from the start each time it is enabled.
class EffectLight final : public Plinth::Behaviour {
public:
    void initializePropertyID();
    void setShaderProperties();
    Plinth::Color GetPointLightColor() const;
    void Reset();

    Render::EffectLightType lightType = EffectLightType::Main;
    Plinth::Color simpleLightColor{1, 1, 1, 1};
    float simpleLightIntensity = 1;
    Plinth::Color lightColor{1, 1, 1, 1};
    float lightIntensity = 0.6F;
    Plinth::Color ambientColor{1, 1, 1, 1};
    float ambientIntensity = 0.5F;
    float pointLightRange = 4;
    int pointLightPriority = 1;
    Plinth::Color pointLightColor{1, 1, 1, 1};
    float pointLightIntensity = 2;
    bool useChangeLight = false;
    float delayStartTime = 0;
    float durationTime = 0;
    bool useLoop = false;
    float _delayStartTime = 0;
    float _startTime = 0;
    EffectColorGradient colorOverParticleLife;
    Plinth::AnimationCurve intensityOverParticleLife;
    int _FXSimpleLight = 0;
    int _FXLightAmbient = 0;
    int _FXLightColor = 0;
    int _FXLightDir = 0;
    bool isInit = false;

private:
    void OnEnable() override { Reset(); }
    void OnUpdate() override;
    void AdvanceTimeline(float seconds);

    bool m_WarnedOfNoLength = false;
};

} // namespace Quill::Render
