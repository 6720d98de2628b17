/*
 * Makes effect lights scriptable, together with the colour gradient type and its keys. Keys and
 * gradients have a default constructor bound, so scripts can build them from nothing and fill in
 * their members. EffectLight is a Plinth::Behaviour with no constructor bound here; scripts work
 * on its settings, its timing state and its shader property methods.
 */
#include "render/effect_light.h"

#include "render/bindings/bindings.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindEffectLight() {
    // Main is the one value scripts can name; another enumerator needs a row here as well as in
    // the C++ enum.
    Enum<EffectLightType>("EffectLightType", {{"Main", EffectLightType::Main}});
    // Key is nested in C++, and its script name keeps the outer class as a dotted prefix.
    Class<EffectColorGradient::Key>("Quill.Engine.EffectColorGradient.Key")
        .Constructor<>()
        .Stored("time", &EffectColorGradient::Key::time)
        .Stored("color", &EffectColorGradient::Key::color);
    Class<EffectColorGradient>("Quill.Engine.EffectColorGradient")
        .Constructor<>()
        .Method("Evaluate", &EffectColorGradient::Evaluate)
        .Stored("keys", &EffectColorGradient::keys);
    // delayStartTime and _delayStartTime are two different members told apart by the underscore,
    // the first bound with Stored and the second with Field. Keep each string paired with its own
    // pointer, since mixing them up may still compile.
    Class<EffectLight, Plinth::Behaviour>("EffectLight")
        .Method("initializePropertyID", &EffectLight::initializePropertyID)
        .Method("setShaderProperties", &EffectLight::setShaderProperties)
        .Method("GetPointLightColor", &EffectLight::GetPointLightColor)
        .Method("Reset", &EffectLight::Reset)
        .Stored("lightType", &EffectLight::lightType)
        .Stored("simpleLightColor", &EffectLight::simpleLightColor)
        .Stored("simpleLightIntensity", &EffectLight::simpleLightIntensity)
        .Stored("lightColor", &EffectLight::lightColor)
        .Stored("lightIntensity", &EffectLight::lightIntensity)
        .Stored("ambientColor", &EffectLight::ambientColor)
        .Stored("ambientIntensity", &EffectLight::ambientIntensity)
        .Stored("pointLightRange", &EffectLight::pointLightRange)
        .Stored("pointLightPriority", &EffectLight::pointLightPriority)
        .Stored("pointLightColor", &EffectLight::pointLightColor)
        .Stored("pointLightIntensity", &EffectLight::pointLightIntensity)
        .Stored("useChangeLight", &EffectLight::useChangeLight)
        .Stored("delayStartTime", &EffectLight::delayStartTime)
        .Stored("durationTime", &EffectLight::durationTime)
        .Stored("useLoop", &EffectLight::useLoop)
        .Field("_delayStartTime", &EffectLight::_delayStartTime)
        .Field("_startTime", &EffectLight::_startTime)
        .Stored("colorOverParticleLife", &EffectLight::colorOverParticleLife)
        .Stored("intensityOverParticleLife", &EffectLight::intensityOverParticleLife)
        .Field("_FXSimpleLight", &EffectLight::_FXSimpleLight)
        .Field("_FXLightAmbient", &EffectLight::_FXLightAmbient)
        .Field("_FXLightColor", &EffectLight::_FXLightColor)
        .Field("_FXLightDir", &EffectLight::_FXLightDir)
        .Field("isInit", &EffectLight::isInit);
}

} // namespace Quill::Render
