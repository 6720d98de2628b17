/*
 * Shows a long list with a few item objects that are reused as it scrolls. Init takes the
 * template, the data and the fill handler; after that Validate runs on each update and adds or
 * drops at most one item at each end, judged by which widgets are visible. A new item comes from
 * GetItem, is filled by Fill and then placed next to its neighbour, while a dropped one goes
 * through PutBack to the parked list. itemsList runs in data order, and firstItem and lastItem
 * must stay its two ends. The handler may call Init again, which the generation counter detects.
 */
#include "ui/scroll_view_loop.h"

#include "core/log_mgr.h"
#include "engine/clock.h"
#include "script/hotfix.h"
#include "script/stack.h"
#include "toolkit/scroll_view.h"
#include "toolkit/widget.h"
#include "ui/ui_common_def.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quill::UI {
namespace {

using Plinth::Vector2;
using Plinth::Vector3;

// More than this many parked items are destroyed instead.
constexpr std::size_t PARKED_MAX = 3;
const Vector2 PARKED_GRID_POS{-1, -1};

// An item whose widget is gone counts as not shown, so it can be dropped like one scrolled out of
// view.
bool IsShown(const UIScrollViewLoop::LoopItemInfo& item) {
    const Vellum::ToolkitWidget* widget = item.widget.Get();
    return widget && widget->IsVisible();
}

int WidthOf(const UIScrollViewLoop::LoopItemInfo& item) {
    const Vellum::ToolkitWidget* widget = item.widget.Get();
    return widget ? widget->Width() : 0;
}

int HeightOf(const UIScrollViewLoop::LoopItemInfo& item) {
    const Vellum::ToolkitWidget* widget = item.widget.Get();
    return widget ? widget->Height() : 0;
}

Vector3 PlaceOf(const UIScrollViewLoop::LoopItemInfo& item) {
    const Plinth::SceneObject* object = item.itemObj.Get();
    return object ? object->LocalPosition() : Vector3{};
}

void MoveTo(UIScrollViewLoop::LoopItemInfo& item, Vector3 place) {
    if (Plinth::SceneObject* object = item.itemObj.Get())
        object->SetLocalPosition(place);
}

} // namespace

void UIScrollViewLoop::Init(Plinth::SceneObject* itemTemplate, const std::vector<int>& datas,
                            DelegateHandler onItemInit) {
    HOTFIX(UIScrollViewLoop, Init, itemTemplate, datas, onItemInit);
    Core::CLogMgr::Log(fmt::format("UIScrollViewLoop: {} items", datas.size()), this);
    scrollView = Owner().GetComponent<Vellum::ToolkitScrollView>();
    Plinth::SceneObject* parent = itemParent.Get();
    // Refused before the data, items and handler are touched, so an earlier list goes on running
    // with them.
    if (!itemTemplate || !scrollView || !parent) {
        Core::CLogMgr::LogError("Some Args Is Not Ready", this);
        return;
    }
    for (const Ref<Plinth::SceneObject>& child : parent->Children())
        child->Destroy();
    itemObj = itemTemplate;
    datasList = datas;
    firstItem = nullptr;
    lastItem = nullptr;
    // Both lists go, since the parked items were children of the same parent and were destroyed
    // with the rest.
    itemsList.clear();
    itemLoop.clear();
    OnItemInit = std::move(onItemInit);
    m_Unusable = false;
    // Raised before Validate, so that a pass which called the handler that led here sees the
    // change and stops before storing its item.
    ++m_Generation;
    Validate();
}

void UIScrollViewLoop::RefreshPosition() {
    HOTFIX(UIScrollViewLoop, RefreshPosition);
    // Goes from front to back because an item outside a grid is placed from the one before it,
    // which must already be right. Hidden items keep their old place.
    for (std::size_t i = 0; i < itemsList.size(); ++i) {
        LoopItemInfo& item = *itemsList[i];
        if (i == 0)
            MoveTo(item, {});
        else if (IsShown(item))
            PlaceAfter(item, *itemsList[i - 1]);
    }
}

void UIScrollViewLoop::OnUpdate() {
    Validate();
}

void UIScrollViewLoop::Validate() {
    if (datasList.empty() || m_Unusable)
        return;
    // A handler that starts the list anew ends this pass: the items it holds belong to the old list.
    const std::uint64_t generation = m_Generation;
    if (itemsList.empty()) {
        Ref<LoopItemInfo> item = GetItem();
        if (!item)
            return;
        Fill(*item, 0);
        if (m_Generation != generation)
            return;
        firstItem = lastItem = item;
        itemsList.push_back(std::move(item));
    }
    // The list's fields are open to scripts: a list they left without its ends, with an empty item or with items past
    // the end of its data is not walked, until the next Init.
    const auto past = [&](const Ref<LoopItemInfo>& item) {
        return !item || item->dataIndex < 0 || item->dataIndex >= static_cast<int>(datasList.size());
    };
    if (!firstItem || !lastItem || std::ranges::any_of(itemsList, past) || past(firstItem) || past(lastItem)) {
        Core::CLogMgr::LogError("the loop view's items no longer match its data; call Init again", this);
        m_Unusable = true;
        return;
    }
    // With nothing visible, as when the whole view is hidden, the rules below would drop items
    // pass after pass until one was left.
    if (std::ranges::none_of(itemsList, [](const Ref<LoopItemInfo>& item) { return IsShown(*item); }))
        return;

    // One hidden item is kept beyond each end as a margin, so small movements do not add and drop
    // the same item. With items 4 to 9 loaded and 6 to 8 visible, 4 and 5 are both hidden and 4 is
    // dropped; next time 5 has a visible neighbour and stays, as 9 does at the other end.
    if (IsShown(*firstItem) && firstItem->dataIndex > 0) {
        Ref<LoopItemInfo> item = GetItem();
        if (!item)
            return;
        Fill(*item, firstItem->dataIndex - 1);
        if (m_Generation != generation)
            return;
        // Placed only after filling, since the handler may change the widget's size and the step
        // depends on it.
        PlaceBefore(*item, *firstItem);
        firstItem = item;
        itemsList.insert(itemsList.begin(), std::move(item));
    } else if (!IsShown(*firstItem) && itemsList.size() > 1 && !IsShown(*itemsList[1])) {
        PutBack(firstItem);
        itemsList.erase(itemsList.begin());
        firstItem = itemsList.front();
    }

    if (IsShown(*lastItem) && lastItem->dataIndex < static_cast<int>(datasList.size()) - 1) {
        Ref<LoopItemInfo> item = GetItem();
        if (!item)
            return;
        Fill(*item, lastItem->dataIndex + 1);
        if (m_Generation != generation)
            return;
        PlaceAfter(*item, *lastItem);
        lastItem = item;
        itemsList.push_back(std::move(item));
    } else if (!IsShown(*lastItem) && itemsList.size() > 1 && !IsShown(*itemsList[itemsList.size() - 2])) {
        PutBack(lastItem);
        itemsList.pop_back();
        lastItem = itemsList.back();
    }
}

// Takes the item parked longest, or copies the template when none is parked. The caller must fill
// and place it, as a reused item still has its old content.
Ref<UIScrollViewLoop::LoopItemInfo> UIScrollViewLoop::GetItem() {
    Ref<LoopItemInfo> item;
    if (!itemLoop.empty()) {
        item = itemLoop.front();
        itemLoop.erase(itemLoop.begin());
    } else {
        item = New<LoopItemInfo>();
        const Ref<Plinth::SceneObject> copy = CUICommonDef::AddChild(itemParent.Get(), itemObj.Get());
        // A failed copy does not mark the list unusable, so a later pass tries again.
        if (!copy)
            return nullptr;
        copy->SetActive(true);
        item->itemObj = copy.Get();
        Plinth::SceneObject* widget = copy->Find("widget");
        item->widget = widget ? widget->GetComponent<Vellum::ToolkitWidget>() : nullptr;
        if (!item->widget) {
            // Without a size or a visibility the item cannot be placed, nor ever dropped again.
            Core::CLogMgr::LogError("there is no widget among items", this);
            copy->Destroy();
            // Stops the passes until the next Init; otherwise a copy would be made and destroyed
            // each frame.
            m_Unusable = true;
            return nullptr;
        }
    }
    if (Plinth::SceneObject* object = item->itemObj.Get())
        object->SetActive(true);
    return item;
}

void UIScrollViewLoop::PutBack(const Ref<LoopItemInfo>& item) {
    Plinth::SceneObject* object = item->itemObj.Get();
    if (itemLoop.size() >= PARKED_MAX) {
        if (object)
            object->Destroy();
        return;
    }
    item->dataIndex = -1;
    item->gridPos = PARKED_GRID_POS;
    if (object)
        object->SetActive(false);
    itemLoop.push_back(item);
}

void UIScrollViewLoop::Fill(LoopItemInfo& item, int index) {
    item.dataIndex = index;
    const int k = maxPerLine;
    if (index == 0 || k <= 0) {
        item.gridPos = {};
    } else {
        // Whole lines before the item, and its place along its line.
        const int line = index / k;
        const int along = index % k;
        item.gridPos = arrangement == ArrangementDir::Horizontal
                           ? Vector2{static_cast<float>(along), static_cast<float>(line)}
                           : Vector2{static_cast<float>(line), static_cast<float>(along)};
    }
    // The handler is read afresh for each fill: a script may replace it while the list runs.
    // A failing script handler leaves the item as it was; the list asks again every frame, so it is logged once a
    // frame.
    if (const DelegateHandler handler = OnItemInit) {
        try {
            // The local copy of the handler keeps it alive during the call, even if the call
            // replaces OnItemInit. The index is within the data because Validate checks the ends
            // before stepping past them.
            handler(item.itemObj.Get(), datasList[static_cast<std::size_t>(index)]);
        } catch (const Script::Error& failure) {
            if (m_FailedFrame != Plinth::Clock::FrameCount()) {
                m_FailedFrame = Plinth::Clock::FrameCount();
                Core::CLogMgr::LogException(failure);
            }
        }
    }
    // Clears the place left from earlier use. Item 0 of a new list stays here; the others are
    // moved on by the caller.
    MoveTo(item, {});
}

void UIScrollViewLoop::PlaceAfter(LoopItemInfo& item, const LoopItemInfo& before) const {
    if (maxPerLine > 1) {
        PlaceInGrid(item);
        return;
    }
    if (VerticalLine()) {
        // Steps run from centre to centre: a gap of 10 between items 100 and 60 high gives 90, so
        // below an item at -200 the next goes to -290.
        const float step =
            itemGap.y + static_cast<float>(HeightOf(before)) / 2 + static_cast<float>(HeightOf(item)) / 2;
        MoveTo(item, PlaceOf(before) - Vector3{0, step, 0});
    } else {
        const float step = itemGap.x + static_cast<float>(WidthOf(before)) / 2 + static_cast<float>(WidthOf(item)) / 2;
        MoveTo(item, PlaceOf(before) + Vector3{step, 0, 0});
    }
}

void UIScrollViewLoop::PlaceBefore(LoopItemInfo& item, const LoopItemInfo& after) const {
    // A grid place comes from the item's own index, so growing at the front needs no neighbour
    // either.
    if (maxPerLine > 1) {
        PlaceInGrid(item);
        return;
    }
    if (VerticalLine()) {
        const float step = itemGap.y + static_cast<float>(HeightOf(after)) / 2 + static_cast<float>(HeightOf(item)) / 2;
        MoveTo(item, PlaceOf(after) + Vector3{0, step, 0});
    } else {
        const float step = itemGap.x + static_cast<float>(WidthOf(after)) / 2 + static_cast<float>(WidthOf(item)) / 2;
        MoveTo(item, PlaceOf(after) - Vector3{step, 0, 0});
    }
}

void UIScrollViewLoop::PlaceInGrid(LoopItemInfo& item) const {
    // Uses the item's own size for the whole distance, so the lines meet only when items are
    // equally large. At grid place (1, 2), an 80 by 40 item with gaps of 5 and 10 goes to (85,
    // -100).
    MoveTo(item, {(itemGap.x + static_cast<float>(WidthOf(item))) * item.gridPos.x,
                  -(itemGap.y + static_cast<float>(HeightOf(item))) * item.gridPos.y, 0});
}

bool UIScrollViewLoop::VerticalLine() const {
    const Vellum::ToolkitScrollView* view = scrollView.Get();
    // A missing view, or one that moves in any way but purely horizontally, counts as vertical.
    return !view || view->movement != Vellum::ToolkitScrollView::Movement::Horizontal;
}

} // namespace Quill::UI
