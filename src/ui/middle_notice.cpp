/*
 * Keeps short texts in one static queue and feeds them, at most one per update, to a window that
 * stacks them. ShowMiddleNotice stamps and stores a text, and the window's OnUpdate pulls it
 * through GetNotice, hands it to a line object and counts down its seconds. Waiting in the queue
 * is measured on the real clock, while time on screen falls by DeltaTime. Init has to fill the
 * slots before OnUpdate does any work, and `items` and `aliveDurations` must be reordered
 * together, because the slot number is what links them.
 */
#include "ui/middle_notice.h"

#include "base/numbers.h"
#include "engine/clock.h"
#include "game/message_mgr.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/vellum_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quill::UI {
namespace {

constexpr float DEFAULT_SECONDS = 3;
constexpr float LINE_GAP = 5;

float RealNow() {
    return static_cast<float>(Plinth::Clock::RealTime());
}

} // namespace

// The instance is allocated once and never deleted, so a reference to it stays valid while other
// statics are destroyed at exit.
CMiddleNoticeMgr& CMiddleNoticeMgr::Inst() {
    HOTFIX_STATIC(CMiddleNoticeMgr, Inst);
    static CMiddleNoticeMgr& inst = *new CMiddleNoticeMgr;
    return inst;
}

void CMiddleNoticeMgr::ShowMiddleNotice(const std::string& message, float duration, bool enqueue, bool enableSound) {
    HOTFIX_STATIC(CMiddleNoticeMgr, ShowMiddleNotice, message, duration, enqueue, enableSound);
    // The queue fills while the window is closed too, from the server among others: what has waited past its time
    // would never be shown, and beyond the bound the oldest give way.
    const float now = RealNow();
    // Trims from the front until the front is still fresh and fewer than 256 are left, so the push
    // below never takes the queue past MAX_QUEUED. An expired notice behind a fresh one stays for
    // now, since durations differ; GetNotice checks again.
    while (!notices.empty() &&
           (notices.front().duration <= now - notices.front().reachTime || notices.size() >= MAX_QUEUED))
        notices.pop_front();
    notices.push_back({message, duration > 0 ? duration : DEFAULT_SECONDS, now});
}

void CMiddleNoticeMgr::ShowMiddleNoticeWithMSgName(const std::string& messageName, float duration, bool enqueue,
                                                   bool enableSound) {
    HOTFIX_STATIC(CMiddleNoticeMgr, ShowMiddleNoticeWithMSgName, messageName, duration, enqueue, enableSound);
    ShowMiddleNotice(Game::MessageMgr::Inst().GetMessageByName(messageName).value_or(""), duration, enqueue,
                     enableSound);
}

void CMiddleNoticeMgr::Clear() {
    HOTFIX_STATIC(CMiddleNoticeMgr, Clear);
    notices.clear();
}

std::optional<CMiddleNoticeMgr::NoticeData> CMiddleNoticeMgr::GetNotice() {
    HOTFIX_STATIC(CMiddleNoticeMgr, GetNotice);
    // Discards stale notices until one is fit to show. One queued at 10 s for 3 seconds is
    // returned at 12.9 s but dropped at 13 s, as 3 > 3 is false.
    while (!notices.empty()) {
        NoticeData first = std::move(notices.front());
        notices.pop_front();
        // One that waited longer than it would have been shown is never shown.
        if (first.duration > RealNow() - first.reachTime)
            return first;
    }
    return std::nullopt;
}

void CMiddleNoticeMgr::Display(std::uint32_t messageId, const NullableText& message) {
    HOTFIX(CMiddleNoticeMgr, Display, messageId, message);
    if (message && !message->empty())
        ShowMiddleNotice(*message, DEFAULT_SECONDS, false, false);
}

void CPopupNoticeItem::OnStart() {
    HOTFIX(CPopupNoticeItem, OnStart);
    if (bg) {
        Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(bg->Owner());
        relay->onClick.Set({this, &CPopupNoticeItem::Clicked});
    }
}

void CPopupNoticeItem::Clicked(Plinth::SceneObject* /*go*/) {
    if (onClick)
        onClick(index);
}

void CPopupNoticeItem::Init(const std::string& text, int index) {
    HOTFIX(CPopupNoticeItem, Init, text, index);
    if (lbl) {
        // The colour travels in the text, so that the label's tint does not apply to it twice.
        lbl->SetText(fmt::format("[c][{}]{}[-][/c]", Vellum::VellumText::EncodeColor24(lbl->Color()), text));
        // Measured on a copy of the settings with a region too wide to wrap in, so the result is
        // the length of the text on one line, whatever width the label had from its previous text.
        Vellum::TextSettings settings = lbl->LayoutSettings();
        settings.regionWidth = 1000000;
        const float width = Vellum::VellumText::CalculatePrintedSize(settings, ToUtf16(lbl->Text())).x;
        // Rounds up so that the last glyph still fits: 412.3 becomes 413, and 1000 or more becomes
        // 1000.
        lbl->SetWidth(width >= MAX_LENGTH ? MAX_LENGTH : Saturate<int>(std::ceil(width)));
    }
    // Has to follow SetWidth, because the background takes its size from the label.
    if (bg)
        bg->ResetAndUpdateAnchors();
    this->index = index;
}

float CPopupNoticeItem::Height() const {
    return bg ? static_cast<float>(bg->Height()) : 0;
}

Plinth::Vector3 CPopupNoticeItem::LocalCenter() const {
    return Owner().LocalPosition();
}

void CPopupNoticeItem::SetLocalCenter(Plinth::Vector3 center) {
    HOTFIX(CPopupNoticeItem, SetLocalCenter, center);
    // Moves the object left by half the label's width: with a label 400 wide, a centre at x 0 puts
    // the object at x -200. The width must be final, so Init comes first.
    const float halfWidth = lbl ? lbl->LocalSize().x * 0.5F : 0;
    Owner().SetLocalPosition({center.x - halfWidth, center.y, center.z});
}

void CMiddleNoticeCenterWnd::OnStart() {
    HOTFIX(CMiddleNoticeCenterWnd, OnStart);
    if (itemTpl)
        itemTpl->SetActive(false);
}

void CMiddleNoticeCenterWnd::OnEnable() {
    HOTFIX(CMiddleNoticeCenterWnd, OnEnable);
}

void CMiddleNoticeCenterWnd::Init() {
    HOTFIX(CMiddleNoticeCenterWnd, Init);
    if (!baseRoot || !itemTpl)
        return;
    // Walks a copy of the child list, since destroying a child may change the list being walked.
    for (const Ref<SceneObject>& child : std::vector(baseRoot->Children()))
        child->Destroy();
    for (int slot = 0; slot < MaxDisplayNoticeNum; ++slot) {
        const Ref<SceneObject> line = itemTpl->Instantiate(baseRoot.Get());
        // New lines start hidden with no time left, which is what OnUpdate takes for a free slot.
        line->SetActive(false);
        items[slot] = line->GetComponent<CPopupNoticeItem>();
        aliveDurations[slot] = 0;
    }
    noticeInterval = 1;
}

bool CMiddleNoticeCenterWnd::SlotVisible(int slot) const {
    return items[slot] && items[slot]->Owner().ActiveSelf();
}

// Moves the entry at `first` to `last` and shifts those between down by one; both bounds are
// inclusive. Lines A, B, C become B, C, A, with their remaining times in the same order.
void CMiddleNoticeCenterWnd::Rotate(int first, int last) {
    std::rotate(items.begin() + first, items.begin() + first + 1, items.begin() + last + 1);
    std::rotate(aliveDurations.begin() + first, aliveDurations.begin() + first + 1, aliveDurations.begin() + last + 1);
}

void CMiddleNoticeCenterWnd::OnUpdate() {
    HOTFIX(CMiddleNoticeCenterWnd, OnUpdate);
    if (!items[0])
        return;
    for (int slot = 0; slot < MaxDisplayNoticeNum; ++slot) {
        if (!SlotVisible(slot))
            continue;
        // Tests before subtracting, so a line whose time runs out in this update is hidden in the
        // next one.
        if (aliveDurations[slot] <= 0)
            items[slot]->Owner().SetActive(false);
        else
            aliveDurations[slot] -= Plinth::Clock::DeltaTime();
    }
    // Visible lines move up in their order, so that two lines expiring together leave no gap between the rest.
    std::array<int, MaxDisplayNoticeNum> order{0, 1, 2};
    // If slots 0 and 1 have expired and 2 is visible, the order becomes 2, 0, 1. Visible lines
    // then fill the lowest slots, oldest first, and hidden line objects gather behind them for
    // reuse.
    std::stable_partition(order.begin(), order.end(), [&](int slot) { return SlotVisible(slot); });
    // Copies are read while the members are overwritten; reordering in place would lose entries
    // before they are moved.
    const auto lines = items;
    const auto times = aliveDurations;
    for (int slot = 0; slot < MaxDisplayNoticeNum; ++slot) {
        items[slot] = lines[order[slot]];
        aliveDurations[slot] = times[order[slot]];
    }

    int chosen = 0;
    while (chosen < MaxDisplayNoticeNum && SlotVisible(chosen))
        ++chosen;
    // The interval holds back only a full stack. After the third line appears, a fourth notice
    // waits about a second, unless a line expires first and frees a slot.
    const bool full = chosen == MaxDisplayNoticeNum;
    if (full && RealNow() - lastUpdateTime < noticeInterval)
        return;
    // Stamped even if the queue turns out to be empty, so a full stack looks into the queue once
    // per interval.
    lastUpdateTime = RealNow();

    if (const std::optional<CMiddleNoticeMgr::NoticeData> notice = CMiddleNoticeMgr::GetNotice()) {
        if (full) {
            // Brings the oldest line object to the last slot, where the new text overwrites it.
            Rotate(0, MaxDisplayNoticeNum - 1);
            chosen = MaxDisplayNoticeNum - 1;
        }
        items[chosen]->Owner().SetActive(true);
        items[chosen]->Init(notice->text, chosen);
        aliveDurations[chosen] = notice->duration;
        // The newest line is at the bottom, the older ones above it.
        float y = 0;
        // Stacks upwards from the new line, which must already have its text. With heights of 40
        // the centres lie at 20, 65 and 110: half of one line, the gap of 5, then half of the
        // next.
        for (int slot = chosen; slot >= 0; --slot) {
            const float height = items[slot]->Height();
            y += height * 0.5F;
            items[slot]->SetLocalCenter({0, y, 0});
            y += height * 0.5F + LINE_GAP;
        }
    }
    // Judged after the queue was asked, so a notice that arrives as the last line runs out keeps
    // the window open.
    if (std::all_of(aliveDurations.begin(), aliveDurations.end(), [](float left) { return left <= 0; }))
        Close();
}

} // namespace Quill::UI
