/*
 * Keeps a scrolling list in which rows near the viewport have live cells, filled by a script's
 * data source. The loading methods clear the list and build a first run of rows; UpdateTableCells,
 * started by the clip listener or by UpdateCells, then drops cells at one end and adds them at the
 * other. New cells join through CreateCellForRowAtIndex, and a null from it ends the fill under
 * way. The methods share m_Cells, which maps cells to rows, and the order of the table's children,
 * which has to stay row order. Calls that rebuild the list first ask the guard in m_Cells that is
 * held while the source runs.
 */
#include "ui/simple_table_view.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"
#include "ui/ui_common_def.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quill::UI {

using Plinth::SceneObject;
using Plinth::Vector3;
using Vellum::Bounds;
using Vellum::VellumMath;

void UITableViewCell::Init() {
    HOTFIX(UITableViewCell, Init);
}

void UITableViewCell::SetSelected(bool selected) {
    HOTFIX(UITableViewCell, SetSelected, selected);
}

void UISimpleTableView::SetFillFactor(float factor) {
    HOTFIX(UISimpleTableView, SetFillFactor, factor);
    // isfinite turns away NaN and infinity, and the test comes before the write, so a refused
    // factor leaves the old one in place. Fill() bounds the value once more, because FillFactor is
    // public and can be written without passing here.
    if (!std::isfinite(factor) || factor <= 0)
        throw std::invalid_argument("SetFillFactor takes a finite factor above 0");
    FillFactor = factor;
}

Vellum::ToolkitScrollView* UISimpleTableView::scrollView() const {
    return _scrollView.Get();
}

Vellum::ToolkitTable* UISimpleTableView::table() const {
    return _table.Get();
}

Ref<SceneObject> UISimpleTableView::DequeueReusableCellWithIdentifier(const std::string& cellIdentifier) {
    HOTFIX(UISimpleTableView, DequeueReusableCellWithIdentifier, cellIdentifier);
    return m_Cells.Dequeue(cellIdentifier, _table.Get() ? &_table->Owner() : nullptr);
}

Ref<SceneObject> UISimpleTableView::AllocNewCellWithIdentifier(const SceneObject* cellTemplate,
                                                               const std::string& cellIdentifier) {
    HOTFIX(UISimpleTableView, AllocNewCellWithIdentifier, cellTemplate, cellIdentifier);
    if (!_table || !cellTemplate)
        throw std::invalid_argument("AllocNewCellWithIdentifier needs a table and a template");
    return CellRecycler::Alloc(&_table->Owner(), cellTemplate, cellIdentifier);
}

// Leaves m_SelectedIndex alone: LoadData and RefreshData reset it themselves, while
// NotifyDataRemove relies on it living through the clear.
void UISimpleTableView::Clear() {
    HOTFIX(UISimpleTableView, Clear);
    m_Cells.filling.Refuse("Clear");
    m_Cells.Clear(_table.Get() ? &_table->Owner() : nullptr, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

void UISimpleTableView::RefreshRows() {
    HOTFIX_AS(void, UISimpleTableView, "Refresh", this);
    // The data source may change the list while it refills a cell.
    const auto live = m_Cells.live.cellToIndex;
    for (const auto& [cell, row] : live)
        RefreshCellForRow(cell.Get(), row);
}

void UISimpleTableView::LoadData(int startIndex, bool needSelected) {
    HOTFIX(UISimpleTableView, LoadData, startIndex, needSelected);
    m_Cells.filling.Refuse("LoadData");
    Clear();
    // Reset before any cell is made, because CreateCellForRowAtIndex compares each new row with
    // this field; the selection is put back at the end if it was asked for.
    m_SelectedIndex = -1;
    if (!Ready())
        return;
    // The row that crosses the limit is kept. With a viewport of 600 and a factor of 2 the limit
    // is 1200; rows of 100 with a padding of 5 step by 110, so ten rows give 1100, the eleventh
    // gives 1210 and the loop stops with eleven cells.
    const float limit = ViewportLength() * Fill();
    float sum = 0;
    // A negative start loads nothing, and testing the sign first keeps the unsigned cast from
    // reading it as a huge row. RowCount asks the source again on each turn, so a count that
    // changes during the fill is respected.
    for (int row = startIndex; row >= 0 && static_cast<std::uint32_t>(row) < RowCount(); ++row) {
        if (Full())
            break;
        const SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return;
        sum += Step(*cell);
        if (sum > limit)
            break;
    }
    _table->Reposition();
    if (Vellum::ToolkitScrollView* view = _scrollView.Get())
        view->ResetPosition();
    if (RowCount() > 0 && needSelected) {
        UpdateSelection(startIndex);
        TellSelected(startIndex);
    }
}

void UISimpleTableView::RefreshData(int startIndex, int selectedIndex) {
    HOTFIX(UISimpleTableView, RefreshData, startIndex, selectedIndex);
    m_Cells.filling.Refuse("RefreshData");
    m_SelectedIndex = -1;
    if (!Ready())
        return;
    CollectChildren();
    // Without an active child there is no position to keep, so the list is loaded and laid out
    // from its start position instead.
    if (m_Cells.children.empty()) {
        Clear();
        LoadData(startIndex, false);
    } else {
        // Copied before Clear, which takes the cells away. The new first cell is put at this spot,
        // so the list does not jump under the user.
        const Vector3 place = m_Cells.children.front()->LocalPosition();
        Clear();
        if (!FillFrom(startIndex, place, false))
            return;
    }
    UpdateCells();
    // Comes after the pass above: the cells were created while the selection was -1, and this call
    // tells all of them at once which row is selected.
    UpdateSelection(selectedIndex);
    TellSelected(selectedIndex);
}

void UISimpleTableView::NotifyDataRemove(int index) {
    HOTFIX(UISimpleTableView, NotifyDataRemove, index);
    m_Cells.filling.Refuse("NotifyDataRemove");
    if (!Ready())
        return;
    CollectChildren();
    if (!m_Cells.children.empty() && RowCount() > 0) {
        const Vector3 place = m_Cells.children.front()->LocalPosition();
        // Starts at the first live row, or at the row before the removed one if that is earlier,
        // and not below 0. With a first live row of 7, removing row 10 starts at 7, removing row 5
        // starts at 4, and removing row 0 gives -1, raised to 0.
        const int start = std::max(0, std::min(m_Cells.live.IndexOf(m_Cells.children.front().Get()), index - 1));
        Clear();
        // With fromTail set, rows that run out before the viewport's end make FillFrom load from
        // the tail and answer false. That load has already placed the list and reset the
        // selection, so the rest is skipped and the delegate hears nothing.
        if (!FillFrom(start, place, true))
            return;
    } else {
        Clear();
        LoadData(0, false);
    }
    UpdateCells();
    UpdateSelection(m_SelectedIndex);
    TellSelected(m_SelectedIndex);
}

void UISimpleTableView::LoadDataFromTail() {
    HOTFIX(UISimpleTableView, LoadDataFromTail);
    m_Cells.filling.Refuse("LoadDataFromTail");
    Clear();
    m_SelectedIndex = -1;
    if (!Ready())
        return;
    const float viewport = ViewportLength();
    float sum = 0;
    float lastSize = 0;
    // Counts down from the last row, since it is the end of the list that has to be filled
    // whatever the row count. With no rows it starts at -1 and does not run.
    for (int row = static_cast<int>(RowCount()) - 1; row >= 0 && !Full(); --row) {
        SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return;
        // Rows are made last to first, so each goes to the front of the children; Reposition and
        // the later passes then find them in row order.
        cell->SetSiblingIndex(0);
        const float size = Size(*cell);
        if (row == static_cast<int>(RowCount()) - 1)
            lastSize = size;
        sum += size + 2 * Padding();
        if (sum > viewport * Fill())
            break;
    }
    _table->Reposition();
    Vellum::ToolkitScrollView* view = _scrollView.Get();
    if (!view)
        return;
    // Everything fits, so there is no end to scroll to and the list stands at its start.
    if (viewport >= sum) {
        view->ResetPosition();
        return;
    }
    const Vellum::ToolkitPanel* panel = view->Panel();
    if (!panel)
        return;
    view->InvalidateBounds();
    const Vector3 content = view->GetBounds().size;
    // Here w is the clip's height and z its width. With a height of 600, content of 1300 and a
    // last row of 800, the amount is 1 - 200 / 700, about 0.71: the 200 that do not fit stay
    // beyond the end. A last row of 600 or less gives 1, the very end.
    const Plinth::Vector4 clip = panel->BaseClipRegion();
    // A last row longer than the viewport shows its start.
    if (IsVerticalLayout())
        view->SetDragAmount(0.5F, lastSize <= clip.w ? 1 : 1 - (lastSize - clip.w) / (content.y - clip.w), false);
    else
        view->SetDragAmount(lastSize <= clip.z ? 1 : 1 - (lastSize - clip.z) / (content.x - clip.z), 0.5F, false);
}

// A cell that is partly in view counts as visible; a row without a live cell does not.
bool UISimpleTableView::IsVisible(int index) const {
    const SceneObject* cell = m_Cells.live.CellOf(index);
    return cell && !Outside(*cell, ViewCorners());
}

// Answers the lowest live row, without testing it against the viewport, so it can be a row whose
// cell is kept just before the visible ones. It is -1 when no cell is live.
int UISimpleTableView::GetFirstVisibleIndex() const {
    int first = -1;
    for (const auto& [cell, row] : m_Cells.live.cellToIndex) {
        if (first == -1 || row < first)
            first = row;
    }
    return first;
}

void UISimpleTableView::UpdateIndexes(int offset) {
    HOTFIX(UISimpleTableView, UpdateIndexes, offset);
    m_Cells.filling.Refuse("UpdateIndexes");
    const std::int64_t rows = RowCount();
    for (const auto& [cell, row] : m_Cells.live.cellToIndex) {
        // The sum is taken in 64 bits so that it cannot overflow. All rows are tested before one
        // is changed, so the shift happens whole or not at all: with 20 rows and live rows 12 to
        // 17, an offset of 2 gives 14 to 19, while 3 would reach 20 and changes nothing.
        const std::int64_t moved = std::int64_t{row} + offset;
        if (moved < 0 || moved >= rows)
            return;
    }
    // Both maps take the same offset; if just one moved, looking up a row by its cell and a cell
    // by its row would disagree.
    for (auto& [cell, row] : m_Cells.live.cellToIndex)
        row += offset;
    for (auto& [row, cell] : m_Cells.live.indexToCell)
        row += offset;
    UpdateCells();
}

void UISimpleTableView::UpdateLayout(SceneObject* startChild) {
    HOTFIX(UISimpleTableView, UpdateLayout, startChild);
    const Vellum::ToolkitTable* list = _table.Get();
    if (!startChild || !list || startChild->Parent() != &list->Owner())
        return;
    const auto& children = list->Owner().Children();
    const SceneObject* previous = nullptr;
    for (const Ref<SceneObject>& child : children) {
        // Placing comes before `previous` is set, so startChild itself and the children before it
        // stay where they are, and each later child builds on a neighbour already placed.
        if (previous)
            PlaceAfter(*child, *previous);
        if (previous || child.Get() == startChild)
            previous = child.Get();
    }
}

void UISimpleTableView::SetSelectedIndex(int index) {
    HOTFIX(UISimpleTableView, SetSelectedIndex, index);
    if (!dataSource)
        return;
    // A row that exists but has no live cell is loaded as the first of a new run. That load resets
    // the selection, so UpdateSelection has to follow it. The delegate is not told from here,
    // unlike after a click.
    if (index >= 0 && static_cast<std::uint32_t>(index) < RowCount() && !m_Cells.live.CellOf(index)) {
        LoadData(index, false);
        UpdateCells();
    }
    UpdateSelection(index);
    if (s_EnableSetContentOffset && IsClipped(index))
        SetContentOffset(index);
}

SceneObject* UISimpleTableView::GetCellByIndex(int index) const {
    return m_Cells.live.CellOf(index);
}

bool UISimpleTableView::IsEmpty() const {
    return m_Cells.live.Empty();
}

void UISimpleTableView::SetContentOffset(int index) {
    HOTFIX(UISimpleTableView, SetContentOffset, index);
    const SceneObject* cell = m_Cells.live.CellOf(index);
    Vellum::ToolkitScrollView* view = _scrollView.Get();
    const Vellum::ToolkitPanel* panel = view ? view->Panel() : nullptr;
    if (!cell || !panel)
        return;
    // Stopped first, so that a spring still running does not carry the content on from the place
    // set below.
    view->DisableSpring();
    const Bounds bounds = VellumMath::CalculateRelativeWidgetBounds(&view->Owner(), cell);
    const Plinth::Vector4 clip = panel->BaseClipRegion();
    // The visible upper edge: the clip's centre plus half its height, less the soft border. With a
    // centre at 0, no offset or softness and a height of 600, it is 300.
    const float top = panel->ClipOffset().y + clip.y + clip.w * 0.5F - panel->ClipSoftness().y;
    const float height = clip.w;
    view->InvalidateBounds();
    const float scale = view->Owner().LocalScale().y;
    // Less than one viewport of content above the cell means the list's start position shows it.
    // Otherwise the list moves just far enough: with top 300, height 600 and a cell of 100 whose
    // upper edge is at -250, the edge must reach -200, so the content moves up by 50; an edge at
    // 340 moves down by 40.
    if (height > view->GetBounds().Max().y - bounds.Max().y)
        view->ResetPosition();
    else if (bounds.Max().y < top - height + bounds.size.y)
        view->MoveRelative({0, (top - height + bounds.size.y - bounds.Max().y) * scale, 0});
    else if (bounds.Max().y > top)
        view->MoveRelative({0, (top - bounds.Max().y) * scale, 0});
}

void UISimpleTableView::OnEnable() {
    // The callback is built once and kept, so OnDisable hands over the same one that was
    // registered here.
    if (!m_ClipListener)
        m_ClipListener = {this, &UISimpleTableView::UpdateTableCells};
    m_Cells.Listen(_scrollView.Get(), m_ClipListener);
}

void UISimpleTableView::OnDisable() {
    m_Cells.StopListening(m_ClipListener);
}

// For a cell that was made but did not become live; live cells leave through Recycle.
void UISimpleTableView::EnqueueReusableCell(SceneObject& cell) {
    m_Cells.Park(cell, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

void UISimpleTableView::UpdateTableCells(Vellum::ToolkitPanel& /*panel*/) {
    // A fill that moved the clip is caught up by the pass that runs it.
    if (m_Cells.filling.Active() || !Ready())
        return;
    // Gathered once, so the indexes below keep meaning the children found at the start. FirstChild
    // and LastChild read the table itself and so see the cells added since.
    CollectChildren();
    const int count = static_cast<int>(m_Cells.children.size());
    if (count == 0)
        return;
    const View view = ViewCorners();
    int first = -1;
    int mark = -1;
    float sum = 0;
    const bool vertical = IsVerticalLayout();
    const float padding = Padding();
    const std::span<const std::string> exclude = Excluded();
    for (int i = 0; i < count; ++i) {
        // One measure serves both the test and the sum.
        const CellBox box = MeasureCell(*m_Cells.children[i], exclude);
        const bool outside = Outside(box.world, view);
        // Ends as the child before the last outside one that follows `first`. For children out,
        // in, in, out, out it becomes 2 and then 3, so a later trim drops child 4 alone; it stays
        // -1 if nothing after `first` is outside.
        if (outside && first != -1)
            mark = i - 1;
        if (!outside && first == -1)
            first = i;
        sum += (vertical ? box.own.size.y : box.own.size.x) + 2 * padding;
    }
    if (first == -1) {
        ReloadAtViewport(view);
        return;
    }
    const int last = mark == -1 ? count - 1 : mark;
    const float limit = ViewportLength() * Fill();

    bool addedFront = false;
    if (first == 0) {
        // The first child is in view, so rows before it may be due. They are added backwards until
        // one lies wholly before the viewport, which leaves a spare cell there for the next small
        // move.
        for (int row = m_Cells.live.IndexOf(m_Cells.children.front().Get()) - 1; row >= 0 && !Full(); --row) {
            // Read before the new cell is made, because that cell joins the table's children and
            // could be answered in its neighbour's place. The loops below keep the same order.
            SceneObject* next = FirstChild();
            SceneObject* cell = CreateCellForRowAtIndex(row);
            if (!cell)
                return;
            sum += PlaceBefore(*cell, *next);
            addedFront = true;
            if (PastStart(*cell, view))
                break;
        }
    } else if (first >= 2) {
        // At the end of the rows, those before the viewport go only as far as the fill below would not bring them
        // back: a list that grows at its end while it shows the end keeps as many cells, not one more a row.
        const bool atEnd =
            static_cast<std::uint32_t>(m_Cells.live.IndexOf(m_Cells.children.back().Get()) + 1) >= RowCount() - 1;
        // Keeps the child just before the first visible one as a spare: with `first` at 4,
        // children 0 to 2 may go and 3 stays. At the end of the rows, a sum of 1320 with steps of
        // 110 and a limit of 1200 lets one go, leaving 1210, and stops before 1100.
        for (int i = 0; i < first - 1; ++i) {
            const float step = Step(*m_Cells.children[i]);
            if (atEnd && sum - step < limit)
                break;
            sum -= step;
            Recycle(*m_Cells.children[i]);
        }
    }

    if (last == count - 1) {
        // The last child is in view, so rows are added after it until one is wholly past the end
        // or the source has no more.
        for (int row = m_Cells.live.IndexOf(m_Cells.children.back().Get()) + 1;
             static_cast<std::uint32_t>(row) < RowCount() && !Full(); ++row) {
            SceneObject* previous = LastChild();
            SceneObject* cell = CreateCellForRowAtIndex(row);
            if (!cell)
                return;
            sum += PlaceAfter(*cell, *previous);
            if (PastEnd(*cell, view))
                break;
        }
    } else if (addedFront) {
        // Only the children past the last inside one go; with trailing outside children that is one per pass.
        for (int i = count - 1; i > last; --i) {
            sum -= Step(*m_Cells.children[i]);
            Recycle(*m_Cells.children[i]);
        }
    }

    if (sum >= limit)
        return;
    // The rows around the viewport are still shorter than the limit, as happens near the end of
    // the list, so earlier rows make up the length first.
    for (int row = m_Cells.live.IndexOf(FirstChild()) - 1; row >= 0 && sum < limit && !Full(); --row) {
        SceneObject* next = FirstChild();
        SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return;
        sum += PlaceBefore(*cell, *next);
    }
    // The tail fills to a fixed share of the viewport.
    const float tail = ViewportLength() * 1.2F;
    // Reached with too little length mainly when the loop above ran out of earlier rows. For a
    // viewport of 600 it stops at 720. `row` starts on the last live row and is raised inside the
    // condition, so the first cell made is for the row after it.
    for (int row = m_Cells.live.IndexOf(LastChild());
         sum < tail && !Full() && static_cast<std::uint32_t>(++row) < RowCount();) {
        SceneObject* previous = LastChild();
        SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return;
        sum += PlaceAfter(*cell, *previous);
    }
}

void UISimpleTableView::ReloadAtViewport(const View& view) {
    // Every live cell is past one end of the viewport: from the nearest of them, the rows beyond are placed one after
    // another, each parked once the next one stands, until one reaches into the viewport; the usual pass fills around
    // it.
    const bool forward = !PastEnd(*m_Cells.children.front(), view);
    // The live cell nearest the viewport: the last child when the list has to walk forward, the
    // first when it walks back. The others are parked at once, which lets the walk reuse them.
    SceneObject* from = forward ? m_Cells.children.back().Get() : m_Cells.children.front().Get();
    for (const Ref<SceneObject>& child : m_Cells.children) {
        if (child.Get() != from)
            Recycle(*child);
    }
    // Capped to the int range so that `row`, which becomes -1 when walking back past the start,
    // can be compared as a signed number.
    const int rows = static_cast<int>(std::min<std::uint32_t>(RowCount(), std::numeric_limits<int>::max()));
    for (int row = m_Cells.live.IndexOf(from) + (forward ? 1 : -1); row >= 0 && row < rows; row += forward ? 1 : -1) {
        SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return;
        if (forward)
            PlaceAfter(*cell, *from);
        else
            PlaceBefore(*cell, *from);
        // Parked only after its neighbour was placed, since that position is worked out from this
        // cell. If the rows run out before the viewport is reached, the last cell placed stays
        // live.
        Recycle(*from);
        from = cell;
        if (forward ? !PastStart(*cell, view) : !PastEnd(*cell, view)) {
            UpdateCells();
            return;
        }
    }
}

SceneObject* UISimpleTableView::CreateCellForRowAtIndex(int index) {
    // The source is held for its call: a script may clear the view's while it fills.
    const Ref<UISimpleTableViewDataSource> source = dataSource;
    if (!source)
        return nullptr;
    // Cleared only once the source's call has come to its end, so the null message below is logged
    // for a source that answered null and not for a call that broke off.
    bool failed = true;
    const Ref<SceneObject> cell = m_Cells.Ask(
        [&] {
            Ref<SceneObject> made =
                CallSource(*source, "CellForRowAtIndex", Owner(), [&] { return source->CellForRowAtIndex(index); });
            failed = false;
            return made;
        },
        _table.Get() ? &_table->Owner() : nullptr, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
    if (!cell) {
        if (!failed)
            Core::CLogMgr::Log("Table Cell Couldn't Be NULL");
        return nullptr;
    }
    // A live cell already stands for a row; taking it again would tie one cell to two rows.
    if (m_Cells.live.Contains(cell.Get())) {
        Core::CLogMgr::LogError("UISimpleTableView was given a cell that shows another row! @" + Owner().Name());
        return nullptr;
    }
    // The source was exchanged or cleared during its own call, so this cell holds content of a
    // source the view no longer uses and must not enter the list.
    if (dataSource != source) {
        // The fill ends; the cell it made waits in its pool.
        EnqueueReusableCell(*cell);
        return nullptr;
    }
    if (!m_Cells.live.Add(cell.Get(), index))
        Core::CLogMgr::LogError("UISimpleTableView exist duplicate index error! @" + Owner().Name());
    Vellum::ToolkitInputRelay::Get(*cell)->onClick.Add(ClickListener());
    if (auto* behaviour = cell->GetComponent<UITableViewCell>()) {
        behaviour->Init();
        // A cell from the pool may last have shown the selected row, so its state is set anew for
        // the row it shows now.
        behaviour->SetSelected(index == m_SelectedIndex);
    }
    return cell.Get();
}

// Tells every live cell, not just the two that change, so the old row is unselected without being
// remembered. The index may belong to a row without a live cell, or be -1 for none.
void UISimpleTableView::UpdateSelection(int index) {
    m_SelectedIndex = index;
    for (const auto& [cell, row] : m_Cells.live.cellToIndex) {
        if (auto* behaviour = cell->GetComponent<UITableViewCell>())
            behaviour->SetSelected(row == index);
    }
}

void UISimpleTableView::TellSelected(int row) {
    // A local reference keeps the delegate alive through the call, even if the script clears
    // eventDelegate from inside it.
    const Ref<UISimpleTableViewDelegate> told = eventDelegate;
    if (told)
        CallSource(*told, "OnRowSelected", Owner(), [&] { told->OnRowSelected(row); });
}

void UISimpleTableView::OnRowClick(SceneObject* cell) {
    if (!m_Cells.live.Contains(cell))
        return;
    // The row is looked up at the click rather than stored with the listener, so it is still right
    // after UpdateIndexes has renumbered the cells.
    const int row = m_Cells.live.IndexOf(cell);
    UpdateSelection(row);
    TellSelected(row);
}

void UISimpleTableView::RefreshCellForRow(SceneObject* /*cell*/, int index) {
    const Ref<UISimpleTableViewDataSource> source = dataSource;
    if (!source)
        return;
    // The answered cell is dropped, as the source is expected to refill the one already live. The
    // guard is held meanwhile, as this call does not pass through m_Cells.Ask.
    const FillGuard::Scope filling(m_Cells.filling);
    static_cast<void>(
        CallSource(*source, "CellForRowAtIndex", Owner(), [&] { return source->CellForRowAtIndex(index); }));
}

// True when some part of the cell lies beyond an edge, so it is stricter than Outside: in a view
// from 0 to 600, a cell from 580 to 680 is clipped but not outside. A row without a live cell
// answers false and is not scrolled to.
bool UISimpleTableView::IsClipped(int index) const {
    const SceneObject* cell = m_Cells.live.CellOf(index);
    if (!cell)
        return false;
    const View view = ViewCorners();
    const Bounds bounds = Absolute(*cell);
    return !(bounds.Min().x >= view.x0 && bounds.Max().x <= view.x2 && bounds.Min().y >= view.y0 &&
             bounds.Max().y <= view.y2);
}

bool UISimpleTableView::IsVerticalLayout() const {
    // Each reach through a handle looks it up again: one look serves the whole test.
    const Vellum::ToolkitScrollView* view = _scrollView.Get();
    return view && view->movement == Vellum::ToolkitScrollView::Movement::Vertical;
}

bool UISimpleTableView::Ready() const {
    const auto* layout = _table.Get();
    return layout && layout->Owner().ActiveInHierarchy() && dataSource;
}

// Runs the clip listener's pass by hand after a change that did not come from scrolling; without a
// scroll view or panel it does nothing.
void UISimpleTableView::UpdateCells() {
    if (_scrollView)
        if (Vellum::ToolkitPanel* panel = _scrollView->Panel())
            UpdateTableCells(*panel);
}

// Calls into the script each time and caches nothing. Without a source it answers 0, which ends
// the loops that test against it.
std::uint32_t UISimpleTableView::RowCount() const {
    const Ref<UISimpleTableViewDataSource> source = dataSource;
    if (!source)
        return 0;
    const FillGuard::Scope filling(m_Cells.filling);
    return CallSource(*source, "NumberOfRows", Owner(), [&] { return source->NumberOfRows(); });
}

float UISimpleTableView::Fill() const {
    // The factor is a field scripts write: one out of reason is read as the nearest sound one.
    if (!(FillFactor > 0))
        return 1;
    return std::min(FillFactor, MAX_FILL_FACTOR);
}

// Bounds the fills that stop on a summed length: cells without any size or padding add 0, and the
// sum alone would let them run through all the rows.
bool UISimpleTableView::Full() const {
    if (m_Cells.live.cellToIndex.size() < static_cast<std::size_t>(MAX_LIVE_CELLS))
        return false;
    Core::CLogMgr::LogError("UISimpleTableView keeps at most " + std::to_string(MAX_LIVE_CELLS) +
                            " live cells: its cells take no room @" + Owner().Name());
    return true;
}

float UISimpleTableView::ViewportLength() const {
    return CellRecycler::ViewportLength(_scrollView.Get(), IsVerticalLayout());
}

float UISimpleTableView::Padding() const {
    const Vellum::ToolkitTable* list = _table.Get();
    if (!list)
        return 0;
    return IsVerticalLayout() ? list->padding.y : list->padding.x;
}

// A view into the table's own list, not a copy, so it must not be kept past a change to that list.
std::span<const std::string> UISimpleTableView::Excluded() const {
    const Vellum::ToolkitTable* list = _table.Get();
    return list ? std::span<const std::string>(list->m_ExcludeGoNameList) : std::span<const std::string>();
}

float UISimpleTableView::Size(const SceneObject& cell) const {
    const Bounds bounds = OwnCellBounds(cell, Excluded());
    return IsVerticalLayout() ? bounds.size.y : bounds.size.x;
}

UISimpleTableView::View UISimpleTableView::ViewCorners() const {
    return CellRecycler::ViewCorners(_scrollView.Get());
}

Bounds UISimpleTableView::Absolute(const SceneObject& cell) const {
    return AbsoluteCellBounds(cell, Excluded());
}

bool UISimpleTableView::Outside(const SceneObject& cell, const View& view) const {
    return Outside(Absolute(cell), view);
}

// Touching an edge counts as outside: in a view from 0 to 600, a cell whose lower edge is at 600
// shows nothing.
bool UISimpleTableView::Outside(const Bounds& bounds, const View& view) {
    return bounds.Min().x >= view.x2 || bounds.Max().x <= view.x0 || bounds.Min().y >= view.y2 ||
           bounds.Max().y <= view.y0;
}

// The end is the right or the lower side, as a vertical list runs towards smaller y. Both axes are
// tested whatever the layout; PastStart mirrors this for the left and upper sides.
bool UISimpleTableView::PastEnd(const SceneObject& cell, const View& view) const {
    const Bounds bounds = Absolute(cell);
    return bounds.Min().x >= view.x2 || bounds.Max().y <= view.y0;
}

bool UISimpleTableView::PastStart(const SceneObject& cell, const View& view) const {
    const Bounds bounds = Absolute(cell);
    return bounds.Max().x <= view.x0 || bounds.Min().y >= view.y2;
}

void UISimpleTableView::ContentChanged() const {
    // Like a table that placed its children: the scroll view measures its content again before it restricts it.
    if (Vellum::ToolkitScrollView* view = _scrollView.Get())
        view->InvalidateBounds();
}

float UISimpleTableView::PlaceAfter(SceneObject& cell, const SceneObject& previous) const {
    ContentChanged();
    // Two neighbours stand apart by the length of the earlier row, here `previous`. With it at y
    // -200, 100 long and a padding of 5, the new cell goes to -310.
    const float step = Step(previous);
    const Vector3 at = previous.LocalPosition();
    cell.SetLocalPosition(IsVerticalLayout() ? Vector3{at.x, at.y - step, at.z} : Vector3{at.x + step, at.y, at.z});
    return step;
}

float UISimpleTableView::PlaceBefore(SceneObject& cell, const SceneObject& next) const {
    ContentChanged();
    // The cell moves to the front of the children to keep them in row order, which FirstChild and
    // CollectChildren depend on.
    cell.SetSiblingIndex(0);
    // The new cell is now the earlier row, so its own length counts: 120 long with a padding of 5,
    // before a cell at y -330, it goes to -200.
    const float step = Step(cell);
    const Vector3 at = next.LocalPosition();
    cell.SetLocalPosition(IsVerticalLayout() ? Vector3{at.x, at.y + step, at.z} : Vector3{at.x - step, at.y, at.z});
    return step;
}

void UISimpleTableView::CollectChildren() {
    m_Cells.Collect(_table.Get() ? &_table->Owner() : nullptr);
}

// Needs a table; UpdateTableCells, which calls it, has passed Ready by then.
SceneObject* UISimpleTableView::FirstChild() const {
    return CellRecycler::FirstActive(_table->Owner());
}

SceneObject* UISimpleTableView::LastChild() const {
    return CellRecycler::LastActive(_table->Owner());
}

void UISimpleTableView::Recycle(SceneObject& cell) {
    m_Cells.Recycle(cell, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

bool UISimpleTableView::FillFrom(int startIndex, Vector3 place, bool fromTail) {
    const View view = ViewCorners();
    SceneObject* previous = nullptr;
    for (int row = std::max(startIndex, 0);; ++row) {
        // Running out of rows is no failure in itself: the caller goes on with what was placed.
        // With fromTail set, the cells made so far are replaced by a load from the end, and false
        // tells the caller that nothing is left to do.
        if (static_cast<std::uint32_t>(row) >= RowCount()) {
            if (fromTail) {
                LoadDataFromTail();
                return false;
            }
            return true;
        }
        SceneObject* cell = CreateCellForRowAtIndex(row);
        if (!cell)
            return false;
        if (previous)
            PlaceAfter(*cell, *previous);
        else
            cell->SetLocalPosition(place);
        ContentChanged();
        previous = cell;
        if (PastEnd(*cell, view))
            return true;
    }
}

// Built on first use and then kept, so that the callback added to a cell is the one handed over
// again when it is parked, recycled or cleared.
const Callback<void(SceneObject*)>& UISimpleTableView::ClickListener() {
    if (!m_ClickListener)
        m_ClickListener = {this, &UISimpleTableView::OnRowClick};
    return m_ClickListener;
}

} // namespace Quill::UI
