#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "game/message_display.h"
#include "ui/base_wnd.h"

#include <array>
#include <deque>
#include <optional>
#include <string>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// The queue of the short lines shown in the middle of the screen. A notice that has waited longer than it would have
// been shown is dropped unseen. The queue outlives the window that shows it. Main thread only.
class CMiddleNoticeMgr final : public Game::MessageComponent {
public:
    struct NoticeData {
        std::string text;
        float duration = 3;
        // Real time, unscaled, when it was queued.
        float reachTime = 0;
    };

    static CMiddleNoticeMgr& Inst();

    // A duration of 0 or less shows it for 3 seconds; the two flags change nothing.
    static void ShowMiddleNotice(const std::string& message, float duration, bool enqueue, bool enableSound);
    static void ShowMiddleNoticeWithMSgName(const std::string& messageName, float duration, bool enqueue,
                                            bool enableSound);
    static void Clear();
    static std::optional<NoticeData> GetNotice();

    // Queues a non-empty message for 3 seconds.
    // Null or empty shows nothing.
    void Display(std::uint32_t messageId, const NullableText& message) override;

    static constexpr std::size_t MAX_QUEUED = 256;
    static inline std::deque<NoticeData> notices;

private:
    CMiddleNoticeMgr() = default;
};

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
