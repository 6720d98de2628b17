/*
 * Moves a factor between 0 and 1 with time, bends it by an ease curve and turns the result into an
 * alpha, a colour, a position or a scale. OnUpdate advances m_Factor and calls Sample, which eases
 * it and hands it to the subclass's OnTween; that mixes `from` and `to` and sets the value on the
 * object. The Begin functions go through the template Start, whose body stands here, so code
 * elsewhere reaches it through them.
 */
#include "toolkit/tween.h"

#include "engine/clock.h"
#include "script/hotfix.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vellum {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Does not clamp; a factor that comes through Sample lies within 0 and 1 already.
float Lerp(float from, float to, float factor) {
    return from + (to - from) * factor;
}

Vector3 Lerp(Vector3 from, Vector3 to, float factor) {
    return from + (to - from) * factor;
}

Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

} // namespace

void ToolkitTweener::SetTweenFactor(float factor) {
    m_Factor = std::clamp(factor, 0.0F, 1.0F);
}

// m_Factor is left alone, so a tween turned round at 0.4 goes back from 0.4 without a jump.
void ToolkitTweener::Play(bool forward) {
    HOTFIX(ToolkitTweener, Play, forward);
    m_Heading = forward ? 1 : -1;
    SetEnabled(true);
}

void ToolkitTweener::Toggle() {
    m_Heading = -m_Heading;
    SetEnabled(true);
}

// Rearms the delay and shows the starting value at once, but does not enable the tween.
void ToolkitTweener::ResetToBeginning() {
    m_Factor = m_Heading < 0 ? 1 : 0;
    m_DelayLeft = delay;
    Sample(m_Factor, false);
}

// Leaves m_Factor as it is, so showing a point does not change where playing goes on.
void ToolkitTweener::Sample(float factor, bool isFinished) {
    OnTween(Ease(method, std::clamp(factor, 0.0F, 1.0F)), isFinished);
}

// Each curve keeps 0 at 0 and 1 at 1. Halfway, EaseIn gives about 0.29 and EaseOut about 0.71;
// EaseInOut gives about 0.09 at a quarter.
float ToolkitTweener::Ease(Method method, float factor) {
    switch (method) {
    case Method::Linear:
        return factor;
    case Method::EaseIn:
        return 1 - std::sin(PI / 2 * (1 - factor));
    case Method::EaseOut:
        return std::sin(PI / 2 * factor);
    case Method::EaseInOut:
        return factor - std::sin(2 * PI * factor) / (2 * PI);
    }
    return factor;
}

// A tween already on the object is taken over, so a second call replaces the first one's target.
// Its method, delay, time scale setting and listeners stay as they were.
template <class T, class Value>
T* ToolkitTweener::Start(SceneObject& object, float duration, Value to) {
    T* tween = object.GetComponent<T>();
    if (!tween)
        tween = object.AddComponent<T>().Get();
    tween->duration = duration;
    tween->style = Style::Once;
    // Read from the object as it stands, so interrupting a running tween does not make the value
    // jump.
    tween->from = tween->Value();
    tween->to = to;
    tween->m_Factor = 0;
    tween->m_Heading = 1;
    tween->m_DelayLeft = tween->delay;
    tween->SetEnabled(true);
    // Does not wait for an update or for the delay, and onFinished is not told.
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

// Every enabling waits the whole delay again, also when the tween was only paused halfway.
void ToolkitTweener::OnEnable() {
    m_DelayLeft = delay;
}

void ToolkitTweener::OnUpdate() {
    float step = ignoreTimeScale ? Plinth::Clock::UnscaledDeltaTime() : Plinth::Clock::DeltaTime();
    if (m_DelayLeft > 0) {
        m_DelayLeft -= step;
        if (m_DelayLeft > 0)
            return;
        // What the step had beyond the delay counts as playing time: 0.1 left and a step of 0.25
        // leave 0.15 to play.
        step = -m_DelayLeft;
        m_DelayLeft = 0;
    }
    // Without a duration the factor jumps a whole way, which avoids dividing by zero, and the
    // tween ends in this update whatever its style.
    const bool instant = duration <= 0;
    m_Factor += instant ? m_Heading : m_Heading * step / duration;
    if (style == Style::Loop && !instant) {
        // Works both ways round: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        m_Factor -= std::floor(m_Factor);
    } else if (style == Style::PingPong && !instant && (m_Factor > 1 || m_Factor < 0)) {
        // Turns at the end it passed, and goes back by what it went past.
        m_Factor = m_Factor > 1 ? 1 - (m_Factor - std::floor(m_Factor)) : -m_Factor - std::floor(-m_Factor);
        m_Heading = -m_Heading;
    }
    if (instant || (style == Style::Once && (m_Factor > 1 || m_Factor < 0))) {
        // Brings the last step back to the very end, so the final value is exact however long the
        // frame was.
        m_Factor = std::clamp(m_Factor, 0.0F, 1.0F);
        Sample(m_Factor, true);
        // Off before it tells, so that a listener may play it again.
        SetEnabled(false);
        onFinished();
        // Nothing may be sampled after the listeners ran, since one of them may have restarted the
        // tween.
        return;
    }
    Sample(m_Factor, false);
}

// Without a ToolkitRect the alpha reads as 1, and SetValue does nothing.
float ToolkitTweenAlpha::Value() const {
    const auto* rect = Owner().GetComponent<ToolkitRect>();
    return rect ? rect->Alpha() : 1;
}

void ToolkitTweenAlpha::SetValue(float alpha) {
    if (auto* rect = Owner().GetComponent<ToolkitRect>())
        rect->SetAlpha(alpha);
}

void ToolkitTweenAlpha::OnTween(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

ToolkitTweenAlpha* ToolkitTweenAlpha::Begin(SceneObject& object, float duration, float alpha) {
    HOTFIX_STATIC(ToolkitTweenAlpha, Begin, object, duration, alpha);
    return Start<ToolkitTweenAlpha>(object, duration, alpha);
}

Color ToolkitTweenColor::Value() const {
    const auto* widget = Owner().GetComponent<ToolkitWidget>();
    return widget ? widget->Color() : Color{};
}

void ToolkitTweenColor::SetValue(Color color) {
    if (auto* widget = Owner().GetComponent<ToolkitWidget>())
        widget->SetColor(color);
}

void ToolkitTweenColor::OnTween(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

ToolkitTweenColor* ToolkitTweenColor::Begin(SceneObject& object, float duration, Color color) {
    HOTFIX_STATIC(ToolkitTweenColor, Begin, object, duration, color);
    return Start<ToolkitTweenColor>(object, duration, color);
}

void ToolkitTweenPosition::OnTween(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

ToolkitTweenPosition* ToolkitTweenPosition::Begin(SceneObject& object, float duration, Vector3 position) {
    HOTFIX_STATIC(ToolkitTweenPosition, Begin, object, duration, position);
    return Start<ToolkitTweenPosition>(object, duration, position);
}

void ToolkitTweenScale::OnTween(float factor, bool /*isFinished*/) {
    SetValue(Lerp(from, to, factor));
}

ToolkitTweenScale* ToolkitTweenScale::Begin(SceneObject& object, float duration, Vector3 scale) {
    HOTFIX_STATIC(ToolkitTweenScale, Begin, object, duration, scale);
    return Start<ToolkitTweenScale>(object, duration, scale);
}

} // namespace Vellum
