#pragma once

#include "base/callback.h"
#include "engine/gestures.h"

namespace Quill::Render {

enum class GestureType { SimpleTap, LongTapStart, Swipe, OnPinchIn, OnPinchOut, OnDrag, OnPinchEnd };

// One gesture as listeners get it: what the recogniser saw, with the swipe or the pinch copied out where it has one.
class GenericGesture final : public Object {
public:
    Plinth::Vector2 swipeVector;
    float deltaPinch = 0;
    Handle<Plinth::SceneObject> pickedObject;
    Ref<Plinth::Gesture> gesture;
};

// Hands the recognised gestures to listeners registered for each kind. Made on the first change of listeners, it
// hears the recogniser only if that runs then, and lives as long as the process. Drags are held back while two
// fingers pinch. Main thread only.
class GestureRecognizer final : public Object {
public:
    using Listener = Callback<void(GenericGesture*)>;

    // A type outside the known kinds is ignored.
    static void AddGestureListener(GestureType type, const Listener& listener);
    static void RemoveGestureListener(GestureType type, const Listener& listner);
    static bool IsPinchValid() { return true; }
    // Null until a listener has been added or removed.
    static GestureRecognizer* Instance() { return s_Instance; }

    bool IsDoingPinch() const { return m_IsDoingPinch; }
    // How many listeners a kind has.
    std::size_t ListenerCount(GestureType type) const;

    bool inited = false;
    Event<GenericGesture*> _OnSimpleTap;
    Event<GenericGesture*> _OnLongTapStart;
    Event<GenericGesture*> _OnSwipe;
    Event<GenericGesture*> _OnPinchIn;
    Event<GenericGesture*> _OnPinchOut;
    Event<GenericGesture*> _OnPinchEnd;
    Event<GenericGesture*> _OnDrag;

    // Use `Instance`; made by the first change of listeners.
    GestureRecognizer();

private:
    using List = Event<GenericGesture*> GestureRecognizer::*;

    static GestureRecognizer& Made();
    // Null for a type outside the known kinds.
    static List MemberOf(GestureType type);
    Event<GenericGesture*>* ListOf(GestureType type);
    void OnGesture(Plinth::Gesture& gesture);

    static inline GestureRecognizer* s_Instance = nullptr;
    bool m_IsDoingPinch = false;
};

} // namespace Quill::Render
