#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace Vellum {

using Plinth::Color;
using Plinth::SceneObject;
using Plinth::Vector3;
using Quill::Handle;
using Quill::Ref;

// Moves something of its object from one value to another over `duration` seconds, after `delay`, along an ease
// curve: once, in a loop, or back and forth. It runs while enabled, and a tween played once turns itself off at the
// end, after telling `onFinished`. Time is the engine's scaled time unless `ignoreTimeScale` is set.
class ToolkitTweener : public Plinth::Behaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    float delay = 0;
    float duration = 1;
    bool ignoreTimeScale = true;
    Quill::Event<> onFinished;

    // How far along it is, from 0 at `from` to 1 at `to`, before the curve.
    float TweenFactor() const { return m_Factor; }
    void SetTweenFactor(float factor);
    Direction direction() const { return m_Heading < 0 ? Direction::Reverse : Direction::Forward; }

    // Plays from where it stands, towards the end or back towards the start.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    // Back to the start of its way: the start when playing forward, the end when reversed.
    void ResetToBeginning();
    // Shows the value at that point of its way now.
    void Sample(float factor, bool isFinished);

    static float Ease(Method method, float factor);

protected:
    // Sets the value at that point of the curve.
    virtual void OnTween(float factor, bool isFinished) = 0;

    // Gets the tween of type `T` on `object`, added when missing, and plays it once from where the value stands to
    // `to` over `duration`; with no duration it is there at once.
    template <class T, class Value>
    static T* Start(SceneObject& object, float duration, Value to);

    void OnEnable() override;
    void OnUpdate() override;

private:
    float m_Factor = 0;
    // Plus or minus one.
    float m_Heading = 1;
    float m_DelayLeft = 0;
};

// Fades the alpha of a widget or panel on its object.
class ToolkitTweenAlpha final : public ToolkitTweener {
public:
    float from = 1;
    float to = 1;

    float Value() const;
    void SetValue(float alpha);

    static ToolkitTweenAlpha* Begin(SceneObject& object, float duration, float alpha);

private:
    void OnTween(float factor, bool isFinished) override;
};

// Tints the widget on its object.
class ToolkitTweenColor final : public ToolkitTweener {
public:
    Color from;
    Color to;

    Color Value() const;
    void SetValue(Color color);

    static ToolkitTweenColor* Begin(SceneObject& object, float duration, Color color);

private:
    void OnTween(float factor, bool isFinished) override;
};

// Moves its object, in its parent's space.
class ToolkitTweenPosition final : public ToolkitTweener {
public:
    Vector3 from;
    Vector3 to;

    Vector3 Value() const { return Owner().LocalPosition(); }
    void SetValue(Vector3 position) { Owner().SetLocalPosition(position); }

    static ToolkitTweenPosition* Begin(SceneObject& object, float duration, Vector3 position);

private:
    void OnTween(float factor, bool isFinished) override;
};

// Scales its object.
class ToolkitTweenScale final : public ToolkitTweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    Vector3 Value() const { return Owner().LocalScale(); }
    void SetValue(Vector3 scale) { Owner().SetLocalScale(scale); }

    static ToolkitTweenScale* Begin(SceneObject& object, float duration, Vector3 scale);

private:
    void OnTween(float factor, bool isFinished) override;
};

} // namespace Vellum
