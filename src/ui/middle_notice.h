#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "ui/base_wnd.h"
#include "ui/middle_notice_mgr.h"

#include <array>
#include <deque>
#include <optional>
#include <string>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// One line of the middle notices: a label as wide as its text (up to `MAX_LENGTH`) over a background that follows it.
class CPopupNoticeItem final : public Plinth::Behaviour {
public:
    static constexpr int MAX_LENGTH = 1000;

    Handle<Vellum::ToolkitLabel> lbl;
    Handle<Vellum::ToolkitSprite> bg;
    int index = -1;
    Callback<void(int)> onClick;

    void Init(const std::string& text, int index);
    float Height() const;
    Plinth::Vector3 LocalCenter() const;
    // Centres the line on x.
    void SetLocalCenter(Plinth::Vector3 center);

private:
    void OnStart() override;
    void Clicked(Plinth::SceneObject* go);
};

// Shows the queued notices three at a time, the newest at the bottom: a free slot takes the next notice at once, a
// full stack replaces its oldest line at most once per `noticeInterval` of real time. It closes when no line is left.
class CMiddleNoticeCenterWnd final : public CBaseWnd {
public:
    static constexpr int MaxDisplayNoticeNum = 3;

    Handle<SceneObject> itemTpl;
    Handle<SceneObject> baseRoot;
    std::array<Handle<CPopupNoticeItem>, MaxDisplayNoticeNum> items;
    std::array<float, MaxDisplayNoticeNum> aliveDurations{};
    float noticeInterval = 0.1F;
    float lastUpdateTime = 0;

    void Init() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;

private:
    bool SlotVisible(int slot) const;
    void Rotate(int first, int last);
};

} // namespace Quill::UI
