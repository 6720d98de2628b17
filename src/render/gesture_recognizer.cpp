/*
 * Relays the engine's gestures to one listener list per kind. Adding or removing a listener goes
 * through Made, which creates the single instance on first use, and its constructor subscribes
 * OnGesture. For each gesture, OnGesture updates the pinch state, picks the list through MemberOf
 * and calls its listeners with a new GenericGesture.
 */
#include "render/gesture_recognizer.h"

#include "engine/frame.h"
#include "script/hotfix.h"

namespace Quill::Render {

GestureRecognizer::GestureRecognizer() {
    if (Plinth::Gestures::IsRunning())
        Plinth::Gestures::AddListener({this, &GestureRecognizer::OnGesture});
}

GestureRecognizer& GestureRecognizer::Made() {
    // s_Instance is a plain pointer, so the object is detached from its Ref; otherwise it would go
    // away with that temporary.
    if (!s_Instance)
        s_Instance = New<GestureRecognizer>().Detach();
    return *s_Instance;
}

Event<GenericGesture*>* GestureRecognizer::ListOf(GestureType type) {
    const auto member = MemberOf(type);
    return member ? &(this->*member) : nullptr;
}

// Returning a pointer to member lets the const ListenerCount and the non-const ListOf share one
// switch.
GestureRecognizer::List GestureRecognizer::MemberOf(GestureType type) {
    switch (type) {
    case GestureType::SimpleTap:
        return &GestureRecognizer::_OnSimpleTap;
    case GestureType::LongTapStart:
        return &GestureRecognizer::_OnLongTapStart;
    case GestureType::Swipe:
        return &GestureRecognizer::_OnSwipe;
    case GestureType::OnPinchIn:
        return &GestureRecognizer::_OnPinchIn;
    case GestureType::OnPinchOut:
        return &GestureRecognizer::_OnPinchOut;
    case GestureType::OnDrag:
        return &GestureRecognizer::_OnDrag;
    case GestureType::OnPinchEnd:
        return &GestureRecognizer::_OnPinchEnd;
    }
    return nullptr;
}

void GestureRecognizer::AddGestureListener(GestureType type, const Listener& listener) {
    HOTFIX_STATIC(GestureRecognizer, AddGestureListener, type, listener);
    if (Event<GenericGesture*>* list = Made().ListOf(type))
        list->Add(listener);
}

void GestureRecognizer::RemoveGestureListener(GestureType type, const Listener& listner) {
    HOTFIX_STATIC(GestureRecognizer, RemoveGestureListener, type, listner);
    if (Event<GenericGesture*>* list = Made().ListOf(type))
        list->Remove(listner);
}

std::size_t GestureRecognizer::ListenerCount(GestureType type) const {
    const auto member = MemberOf(type);
    return member ? (this->*member).Count() : 0;
}

void GestureRecognizer::OnGesture(Plinth::Gesture& gesture) {
    // The cast relies on gesture.kind using the numbers of GestureType; a value outside them finds
    // no list and is dropped below.
    const auto type = static_cast<GestureType>(gesture.kind);
    // The pinch state is updated before the list is looked at, so drags are held back even when
    // nobody listens for pinches.
    if (type == GestureType::OnPinchIn || type == GestureType::OnPinchOut)
        m_IsDoingPinch = true;
    else if (type == GestureType::OnPinchEnd)
        m_IsDoingPinch = false;
    else if (type == GestureType::OnDrag && m_IsDoingPinch)
        return;
    const Event<GenericGesture*>* list = ListOf(type);
    if (!list || list->IsEmpty())
        return;
    // All listeners of this gesture get the same object, so a change made by one is seen by the
    // later ones.
    const Ref<GenericGesture> generic = New<GenericGesture>();
    generic->pickedObject = gesture.pickedObject;
    generic->gesture = &gesture;
    if (type == GestureType::Swipe)
        generic->swipeVector = gesture.swipeVector;
    if (type == GestureType::OnPinchIn || type == GestureType::OnPinchOut || type == GestureType::OnPinchEnd)
        generic->deltaPinch = gesture.deltaPinch;
    // A script's listener that fails is logged, and the later ones still hear the gesture.
    list->Each([&](const auto& listener) { Plinth::Frame::Guard([&] { listener(generic.Get()); }); });
}

} // namespace Quill::Render
