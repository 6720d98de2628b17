/*
 * Declares touch gestures and the two camera behaviours to scripts. The strings are the names that
 * scripts use, and the member pointers tie them to the C++ side, so a C++ member can be renamed
 * freely while its string stays. Nothing is created or started here.
 */
#include "render/bindings/bindings.h"
#include "render/camera_follow.h"
#include "render/camera_rotate.h"
#include "render/gesture_recognizer.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindCameraControl() {
    // The numbers come from `GestureType` itself, so they follow the header if it changes. An
    // enumerator that is missing from this list has no name for scripts.
    Enum<GestureType>("Quill.Engine.GestureType", {{"SimpleTap", GestureType::SimpleTap},
                                                   {"LongTapStart", GestureType::LongTapStart},
                                                   {"Swipe", GestureType::Swipe},
                                                   {"OnPinchIn", GestureType::OnPinchIn},
                                                   {"OnPinchOut", GestureType::OnPinchOut},
                                                   {"OnDrag", GestureType::OnDrag},
                                                   {"OnPinchEnd", GestureType::OnPinchEnd}});
    // The only class here with a constructor, so scripts can make a gesture of their own, without
    // arguments, and fill in its fields.
    Class<GenericGesture>("Quill.Engine.GenericGesture")
        .Constructor<>()
        .Field("swipeVector", &GenericGesture::swipeVector)
        .Field("deltaPinch", &GenericGesture::deltaPinch)
        .Field("pickedObject", &GenericGesture::pickedObject)
        .Field("gesture", &GenericGesture::gesture);
    // Listeners are added and removed on the class, while the count and the `_On` members belong
    // to an object, which scripts reach through `instance`. A string may differ from its C++ name:
    // `m_IsDoingPinch` is a property backed by `IsDoingPinch`.
    Class<GestureRecognizer>("Quill.Engine.GestureRecognizer")
        .Static("AddGestureListener", &GestureRecognizer::AddGestureListener)
        .Static("RemoveGestureListener", &GestureRecognizer::RemoveGestureListener)
        .Static("IsPinchValid", &GestureRecognizer::IsPinchValid)
        .StaticProperty("instance", &GestureRecognizer::Instance)
        .Field("inited", &GestureRecognizer::inited)
        .Field("_OnSimpleTap", &GestureRecognizer::_OnSimpleTap)
        .Field("_OnLongTapStart", &GestureRecognizer::_OnLongTapStart)
        .Field("_OnSwipe", &GestureRecognizer::_OnSwipe)
        .Field("_OnPinchIn", &GestureRecognizer::_OnPinchIn)
        .Field("_OnPinchOut", &GestureRecognizer::_OnPinchOut)
        .Field("_OnPinchEnd", &GestureRecognizer::_OnPinchEnd)
        .Field("_OnDrag", &GestureRecognizer::_OnDrag)
        .Property("m_IsDoingPinch", &GestureRecognizer::IsDoingPinch)
        .Method("ListenerCount", &GestureRecognizer::ListenerCount);

    // The second template argument names the engine class it builds on. `Inst` and
    // `s_HideUINearBar` belong to the class, and the rest needs an object. Members are declared in
    // two ways, `Stored` and `Field`; keep the way that a member has when its line is edited, and
    // choose deliberately for a new one.
    Class<CameraFollow, Plinth::Behaviour>("Quill.Engine.CameraControl.CameraFollow")
        .StaticProperty("Inst", &CameraFollow::Inst)
        .StaticField("s_HideUINearBar", &CameraFollow::s_HideUINearBar)
        .Method("Destroy", &CameraFollow::Destroy)
        .Method("SetFollowObj", &CameraFollow::SetFollowObj)
        .Method("StopFollow", &CameraFollow::StopFollow)
        .Method("GetCameraTargetPos", &CameraFollow::GetCameraTargetPos)
        .Method("OnPinchIn", &CameraFollow::OnPinchIn)
        .Method("OnPinchOut", &CameraFollow::OnPinchOut)
        .Method("IsAllowZoom", &CameraFollow::IsAllowZoom)
        .Method("ResetToDefault", &CameraFollow::ResetToDefault)
        .Method("SetMaximumPinchIn", &CameraFollow::SetMaximumPinchIn)
        .Method("GetFogFactor", &CameraFollow::GetFogFactor)
        .Method("GetFontFactor", &CameraFollow::GetFontFactor)
        .Method("SetCurrentRZY", &CameraFollow::SetCurrentRZY)
        .Field("mTransform", &CameraFollow::mTransform)
        .Stored("FollowObj", &CameraFollow::FollowObj)
        .Stored("rotateObj", &CameraFollow::rotateObj)
        .Stored("targetRZY", &CameraFollow::targetRZY)
        .Stored("RZY", &CameraFollow::RZY)
        .Field("m_T", &CameraFollow::m_T)
        .Stored("m_Nearest", &CameraFollow::m_Nearest)
        .Stored("m_Farthest", &CameraFollow::m_Farthest)
        .Stored("m_NearFogFactor", &CameraFollow::m_NearFogFactor)
        .Stored("m_FarFogFactor", &CameraFollow::m_FarFogFactor)
        .Stored("m_NearFontFactor", &CameraFollow::m_NearFontFactor)
        .Stored("m_FarFontFactor", &CameraFollow::m_FarFontFactor)
        .Field("mDefaultRZY", &CameraFollow::mDefaultRZY)
        .Field("mShowWnd", &CameraFollow::mShowWnd)
        .Field("mAffectUI", &CameraFollow::mAffectUI)
        .Field("m_HideExcept", &CameraFollow::m_HideExcept)
        .Field("isShowUI", &CameraFollow::isShowUI);
    // `Angle360Y` is called on the class and needs no camera, while `BeginRotate` works on one
    // object. Of the two flags, `enableRotate` is declared with `Stored` and `isRotate` with
    // `Field`.
    Class<CameraRotate, Plinth::Behaviour>("Quill.Engine.CameraControl.CameraRotate")
        .Method("BeginRotate", &CameraRotate::BeginRotate)
        .Static("Angle360Y", &CameraRotate::Angle360Y)
        .Stored("enableRotate", &CameraRotate::enableRotate)
        .Field("isRotate", &CameraRotate::isRotate);
}

} // namespace Quill::Render
