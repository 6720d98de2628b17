/*
 * Writes an effect's light colours and direction into the global shader cache and works out a
 * point-light colour that can change over a timeline. OnUpdate fetches the property ids before the
 * first write that needs them, then writes the values for a Main light and advances the timeline
 * if useChangeLight is set. The timeline is two counters, the delay left and the position reached:
 * Reset sets both, AdvanceTimeline moves them and GetPointLightColor reads the position.
 */
#include "render/effect_light.h"

#include "engine/clock.h"
#include "engine/graphics/shader_values.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "render/global_shader_command_buffer.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quill::Render {
namespace {

using Plinth::Color;

// Alpha is scaled too: opaque white at intensity 0.5 becomes 0.5 in all four channels.
Color Times(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

} // namespace

Color EffectColorGradient::Evaluate(float time) const {
    if (keys.empty())
        return {1, 1, 1, 1};
    if (time <= keys.front().time)
        return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& after = keys[i];
        if (time > after.time)
            continue;
        const Key& before = keys[i - 1];
        const float span = after.time - before.time;
        // The tests above leave time after before.time and no later than after.time, so t is above
        // 0 and at most 1: keys at 0.2 and 0.6 with time 0.3 give 0.25.
        const float t = span > 0 ? (time - before.time) / span : 1;
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        return {mix(before.color.r, after.color.r), mix(before.color.g, after.color.g),
                mix(before.color.b, after.color.b), mix(before.color.a, after.color.a)};
    }
    return keys.back().color;
}

void EffectLight::initializePropertyID() {
    HOTFIX(EffectLight, initializePropertyID);
    _FXSimpleLight = Plinth::ShaderValues::PropertyToID("_FXSimpleLight");
    _FXLightAmbient = Plinth::ShaderValues::PropertyToID("_FXLightAmbient");
    _FXLightColor = Plinth::ShaderValues::PropertyToID("_FXLightColor");
    _FXLightDir = Plinth::ShaderValues::PropertyToID("_FXLightDir");
}

void EffectLight::setShaderProperties() {
    HOTFIX(EffectLight, setShaderProperties);
    using Buffer = Render::GlobalShaderCommandBuffer;
    Buffer::SetGlobalColor(_FXSimpleLight, Times(simpleLightColor, simpleLightIntensity));
    Buffer::SetGlobalColor(_FXLightColor, Times(lightColor, lightIntensity));
    Buffer::SetGlobalColor(_FXLightAmbient, Times(ambientColor, ambientIntensity));
    const Plinth::Vector3 forward = Owner().Forward();
    // An object facing (0, 0, 1) writes (0, 0, -1, 0).
    Buffer::SetGlobalVector(_FXLightDir, {-forward.x, -forward.y, -forward.z, 0});
}

Color EffectLight::GetPointLightColor() const {
    HOTFIX(EffectLight, GetPointLightColor);
    // A timeline of no length has no position on it: its start stands for all of it.
    if (!useChangeLight)
        return Times(pointLightColor, pointLightIntensity);
    const float u = durationTime > 0 ? _startTime / durationTime : 0;
    const Color over = colorOverParticleLife.Evaluate(u);
    const Color tinted{pointLightColor.r * over.r, pointLightColor.g * over.g, pointLightColor.b * over.b,
                       pointLightColor.a * over.a};
    return Times(tinted, pointLightIntensity * intensityOverParticleLife.Evaluate(u));
}

void EffectLight::Reset() {
    HOTFIX(EffectLight, Reset);
    _delayStartTime = delayStartTime;
    _startTime = 0;
}

void EffectLight::OnUpdate() {
    if (!isInit) {
        initializePropertyID();
        isInit = true;
    }
    if (lightType == Render::EffectLightType::Main)
        setShaderProperties();
    if (useChangeLight)
        AdvanceTimeline(Plinth::Clock::DeltaTime());
}

void EffectLight::AdvanceTimeline(float seconds) {
    if (_delayStartTime > 0) {
        // Time beyond the delay is not carried over: 0.01 s left and a step of 0.03 s end at
        // -0.02, and the position starts moving in the next update.
        _delayStartTime -= seconds;
        return;
    }
    if (_startTime < durationTime) {
        // The clamp stops the position exactly on the end, so the last colour is reached before a
        // loop wraps.
        _startTime = std::min(_startTime + seconds, durationTime);
        return;
    }
    if (!useLoop)
        return;
    // A loop of no length would wrap through a division by zero, which makes the position NaN for good.
    if (durationTime <= 0) {
        if (std::exchange(m_WarnedOfNoLength, true))
            return;
        Plinth::Log::Warning(fmt::format("{}: an effect light loops over a timeline of {} s; it stays at its start",
                                         Owner().Name(), durationTime));
        return;
    }
    // From the end of a 2 s timeline, a step of 0.1 s gives fmod(2.1, 2), so the position goes on
    // at 0.1.
    _startTime = std::min(std::fmod(_startTime + seconds, durationTime), durationTime);
}

} // namespace Quill::Render
