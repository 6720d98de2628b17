#pragma once

#include "game/message_display.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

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

} // namespace Quill::UI
