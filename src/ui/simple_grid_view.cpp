/*
 * Fills a scrolling grid with cells for the lines near the viewport and moves that window of lines
 * along as the clip moves. `LoadData` starts it at item 0, `RefreshData` rebuilds it where it
 * stands, and `UpdateGridCells`, hooked to the scroll view while the behaviour is enabled, adds
 * and parks lines at both ends. New cells come from `CreateCellForItemAtIndex`, which asks the
 * data source and records the cell with its item in `m_Cells.live`. Sibling order under the grid
 * follows item order, so the first and last active children tell which items are live. The source
 * is script code that may call back in, so `m_Cells.filling` marks the time it runs.
 */
#include "ui/simple_grid_view.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "script/hotfix.h"
#include "toolkit/grid.h"
#include "toolkit/input_relay.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "ui/ui_common_def.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Quill::UI {

using Plinth::SceneObject;
using Plinth::Vector3;
using Vellum::Bounds;

void UIGridViewCell::SetSelected(bool selected) {
    HOTFIX(UIGridViewCell, SetSelected, selected);
}

// The list holds its own references, so a caller can walk it while the live table changes.
std::vector<Ref<SceneObject>> UISimpleGridView::OnShowingCell() const {
    std::vector<Ref<SceneObject>> cells;
    cells.reserve(m_Cells.live.indexToCell.size());
    for (const auto& [index, cell] : m_Cells.live.indexToCell)
        cells.push_back(cell);
    return cells;
}

SceneObject* UISimpleGridView::GetVisibleCell(int index) const {
    return m_Cells.live.CellOf(index);
}

Ref<SceneObject> UISimpleGridView::DequeueReusableCellWithIdentifier(const std::string& cellIdentifier) {
    HOTFIX(UISimpleGridView, DequeueReusableCellWithIdentifier, cellIdentifier);
    return m_Cells.Dequeue(cellIdentifier, _grid.Get() ? &_grid->Owner() : nullptr);
}

Ref<SceneObject> UISimpleGridView::AllocNewCellWithIdentifier(const SceneObject* cellTemplate,
                                                              const std::string& cellIdentifier) {
    HOTFIX(UISimpleGridView, AllocNewCellWithIdentifier, cellTemplate, cellIdentifier);
    // A dequeue goes ahead without a grid and passes null on, but a new cell needs both a grid and
    // a template, so here their absence is thrown to the caller.
    if (!_grid || !cellTemplate)
        throw std::invalid_argument("AllocNewCellWithIdentifier needs a grid and a template");
    return CellRecycler::Alloc(&_grid->Owner(), cellTemplate, cellIdentifier);
}

void UISimpleGridView::Clear() {
    HOTFIX(UISimpleGridView, Clear);
    // Asked before anything changes: a data source that is being asked for its count or a cell can
    // reach this method from inside that call.
    m_Cells.filling.Refuse("Clear");
    m_Cells.Clear(_grid.Get() ? &_grid->Owner() : nullptr, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

void UISimpleGridView::LoadData() {
    HOTFIX(UISimpleGridView, LoadData);
    m_Cells.filling.Refuse("LoadData");
    // The old cells go before the readiness test, so a grid that is inactive or has no source ends
    // up empty and with nothing selected.
    Clear();
    m_SelectedIndex = -1;
    if (!Ready())
        return;
    const int count = ItemCount();
    const int perLine = PerLine();
    const float extent = LineExtent();
    const float viewport = ViewportLength();
    float sum = 0;
    for (int item = 0; item < count; ++item) {
        // A missing cell ends the load early: the cells made so far stay live, and the grid is not
        // laid out or scrolled back.
        if (!CreateCellForItemAtIndex(item))
            return;
        // The extent counts at the first cell of a line, so a short last line counts in full. With
        // 3 per line, an extent of 100 and a viewport of 250, the sum reaches 400 at item 9, and
        // the loop stops after item 11 with four lines.
        if (item % perLine == 0)
            sum += extent;
        // Cells without extent never make the sum grow, so this cap is what bounds the loop for a
        // long list.
        if (item + 1 == MaxLines() * perLine) {
            RefuseMore();
            break;
        }
        // Whole lines, until they cover the viewport and one line more.
        if (item % perLine == perLine - 1 && viewport + extent < sum)
            break;
    }
    // The grid places the cells here, while lines added later get their places by hand. The scroll
    // view is reset after that, when the content has its final layout.
    _grid->Reposition();
    if (Vellum::ToolkitScrollView* view = _scrollView.Get())
        view->ResetPosition();
}

void UISimpleGridView::RefreshData() {
    HOTFIX(UISimpleGridView, RefreshData);
    m_Cells.filling.Refuse("RefreshData");
    if (!Ready())
        return;
    CollectChildren();
    // With nothing live there is no place to resume from, so this becomes a full load, which also
    // drops the selection. The path below keeps `m_SelectedIndex`, and the new cells are told of
    // it.
    if (m_Cells.children.empty()) {
        Clear();
        LoadData();
        return;
    }
    const int count = ItemCount();
    const int perLine = PerLine();
    Vellum::ToolkitScrollView* view = _scrollView.Get();
    if (count <= 0) {
        // Nothing is left to show: the grid empties and goes back to where it was laid out, with no glide to carry
        // it off again. Empty content has no bounds to reset by, so the scrolling is undone instead.
        Clear();
        if (view && view->Panel()) {
            view->DisableSpring();
            view->currentMomentum = {};
            const Plinth::Vector2 offset = view->Panel()->ClipOffset();
            const Vector3 scale = view->Owner().LocalScale();
            view->MoveRelative({offset.x * scale.x, offset.y * scale.y, 0});
        }
        return;
    }
    // Place and item are read while the cells are still live, since `Clear` below takes them out
    // of the live table.
    Vector3 place = m_Cells.children.front()->LocalPosition();
    int item = m_Cells.live.IndexOf(m_Cells.children.front().Get());
    // When the list shrank past the first live item, the fill starts at the first item of the last
    // line: 8 items at 3 per line give 7 - 7 % 3 = 6.
    if (item >= count)
        item = (count - 1) - ((count - 1) % perLine);
    Clear();
    if (!FillLinesFrom(item, place))
        return;
    const SceneObject* last = LastChild();
    if (!last || !view)
        return;
    const View corners = ViewCorners();
    const bool vertical = IsVerticalLayout();
    // A list that shrank past the start of the viewport is pulled back until its last cell begins there.
    const Bounds bounds = AbsoluteCellBounds(*last);
    if (vertical) {
        // A negative difference means that the last cell begins above the viewport's top: with the
        // top at 100 and the cell's top at 160, the content moves down by 60. The horizontal case
        // mirrors this at the left edge.
        const float d = corners.y2 - bounds.Max().y;
        if (d < 0)
            view->MoveAbsolute({0, d, 0});
    } else {
        const float c = corners.x0 - bounds.Min().x;
        if (c > 0)
            view->MoveAbsolute({c, 0, 0});
    }
}

void UISimpleGridView::SetSelectedIndex(int index) {
    HOTFIX(UISimpleGridView, SetSelectedIndex, index);
    // An index outside the items is ignored, so -1 does not clear the selection. The delegate is
    // not told of a selection made this way.
    if (index >= 0 && DataSource && index < ItemCount())
        UpdateSelection(index);
}

void UISimpleGridView::OnEnable() {
    // The callback is made once and kept, so `OnDisable` hands back the same listener that was
    // registered here.
    if (!m_ClipListener)
        m_ClipListener = {this, &UISimpleGridView::UpdateGridCells};
    m_Cells.Listen(_scrollView.Get(), m_ClipListener);
}

void UISimpleGridView::OnDisable() {
    m_Cells.StopListening(m_ClipListener);
}

bool UISimpleGridView::IsVerticalLayout() const {
    // Each reach through a handle looks it up again: one look serves the whole test.
    const Vellum::ToolkitScrollView* view = _scrollView.Get();
    return view && view->movement == Vellum::ToolkitScrollView::Movement::Vertical;
}

void UISimpleGridView::EnqueueReusableCell(SceneObject& cell) {
    m_Cells.Park(cell, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

void UISimpleGridView::UpdateGridCells(Vellum::ToolkitPanel& /*panel*/) {
    // A fill that moved the clip is caught up by the pass that runs it.
    if (m_Cells.filling.Active() || !Ready())
        return;
    // `first`, `last` and `count` refer to this one snapshot of the children. Lines added further
    // down are not in it, which is why the loops there ask for the current first or last child
    // instead.
    CollectChildren();
    const int count = static_cast<int>(m_Cells.children.size());
    if (count == 0)
        return;
    const int perLine = PerLine();
    const bool vertical = IsVerticalLayout();
    const View view = ViewCorners();
    int first = -1;
    int last = -1;
    // The scan measures the first child.
    Bounds firstBounds;
    // One cell per line is measured, as the cells of a line share their edges across the scroll
    // direction. `first` becomes the first child of the first line that has not left past the
    // start, `last` the last child of the last line that begins before the viewport's end.
    for (int at = 0; at < count; at += perLine) {
        const Bounds bounds = AbsoluteCellBounds(*m_Cells.children[at]);
        if (at == 0)
            firstBounds = bounds;
        if (first == -1 && (vertical ? bounds.Min().y <= view.y2 : bounds.Max().x >= view.x0))
            first = at;
        if (first != -1 && (vertical ? bounds.Max().y >= view.y0 : bounds.Min().x <= view.x2))
            last = std::min(at + perLine, count) - 1;
    }
    // `first` stays -1 when every line lies before the viewport, `last` when every line lies
    // beyond its end.
    if (first == -1 || last == -1) {
        // The step went past every live line: the grid starts again from the line that is now at the viewport's start.
        ReloadAtViewport();
        return;
    }

    const float w = _grid->cellWidth;
    const float h = _grid->cellHeight;
    const float lineSpan = static_cast<float>(perLine - 1);
    const int itemCount = ItemCount();
    const int firstItem = m_Cells.live.IndexOf(m_Cells.children.front().Get());
    const int lastItem = m_Cells.live.IndexOf(m_Cells.children.back().Get());
    // Pulled past an end, the lines at the other end come back with the spring: parking them would shrink the content
    // the spring settles on.
    const bool pastStart = firstItem == 0 && (vertical ? firstBounds.Max().y < view.y2 : firstBounds.Min().x > view.x0);
    // The last child is only measured at the end of the items.
    const auto lastPastEnd = [&] {
        const Bounds lastBounds = AbsoluteCellBounds(*m_Cells.children.back());
        return vertical ? lastBounds.Min().y > view.y0 : lastBounds.Max().x < view.x2;
    };
    const bool pastEnd = lastItem == itemCount - 1 && lastPastEnd();
    // No spare line before the viewport calls for more, one is left alone, and two or more are cut
    // to one, so small moves back and forth neither make nor park cells. With 3 per line and
    // `first` at 6, children 0 to 2 are parked and 3 to 5 stay.
    const int linesBefore = first / perLine;
    if (firstItem > 0 && linesBefore == 0) {
        // Lines go in until one starts at or before the viewport's start, so a long step leaves no gap.
        for (int lines = 0; lines < MaxLines(); ++lines) {
            const SceneObject* front = FirstLiveChild();
            const int item = m_Cells.live.IndexOf(front);
            if (item <= 0)
                break;
            // `AddLineCellsToStart` fills backwards, so it needs the place of the new line's last
            // cell. In a vertical list with 3 per line, cells of 100 by 50 and the front cell at
            // (0, 0), that is (200, 50).
            const Vector3 at = front->LocalPosition();
            const Vector3 lineEnd =
                vertical ? Vector3{at.x + w * lineSpan, at.y + h, at.z} : Vector3{at.x - w, at.y - h * lineSpan, at.z};
            if (!AddLineCellsToStart(item - 1, lineEnd))
                return;
            const Bounds added = AbsoluteCellBounds(*FirstLiveChild());
            if (vertical ? added.Max().y >= view.y2 : added.Min().x <= view.x0)
                break;
        }
    } else if (linesBefore >= 2 && !pastEnd) {
        // One line stays above the first one that is seen.
        for (int at = first - perLine - 1; at >= 0; --at)
            Recycle(*m_Cells.children[at]);
    }

    // Rounded up, so a short last line counts as one. With 14 children, 3 per line and `last` at
    // 8, (14 - 1 - 8 + 2) / 3 gives 2 lines, and the trim below parks children 12 and 13.
    const int linesAfter = (count - 1 - last + perLine - 1) / perLine;
    if (linesAfter == 0 && lastItem < itemCount - 1) {
        for (int lines = 0; lines < MaxLines(); ++lines) {
            const SceneObject* back = LastChild();
            const int item = m_Cells.live.IndexOf(back);
            // The count is asked for again each round, because the source ran script code while it
            // made the previous line.
            if (item < 0 || item >= ItemCount() - 1)
                break;
            // The next line starts `perLine - 1` cells back from this one and one line further on,
            // which counts on the last live cell ending a full line. Only the end of the items may
            // leave a line short.
            const Vector3 at = back->LocalPosition();
            const Vector3 lineStart =
                vertical ? Vector3{at.x - w * lineSpan, at.y - h, at.z} : Vector3{at.x + w, at.y + h * lineSpan, at.z};
            if (!AddLineCellsToTail(item + 1, lineStart))
                return;
            const Bounds added = AbsoluteCellBounds(*LastChild());
            if (vertical ? added.Min().y <= view.y0 : added.Max().x >= view.x2)
                break;
        }
    }
    if (linesAfter >= 2 && !pastStart) {
        for (int at = last + perLine + 1; at < count; ++at)
            Recycle(*m_Cells.children[at]);
    }
}

void UISimpleGridView::ReloadAtViewport() {
    const SceneObject& front = *m_Cells.children.front();
    const int firstItem = m_Cells.live.IndexOf(&front);
    if (firstItem < 0)
        return;
    const bool vertical = IsVerticalLayout();
    const View view = ViewCorners();
    const int perLine = PerLine();
    const float pitch = LineExtent();
    const Plinth::SceneObject& owner = _grid->Owner();
    // Where the viewport starts and the first live line starts, along the lines, in the grid's own space.
    const Vector3 viewStart =
        owner.InverseTransformPoint(vertical ? Vector3{view.x0, view.y2, 0} : Vector3{view.x0, view.y0, 0});
    const Bounds bounds = AbsoluteCellBounds(front);
    const Vector3 lineStart =
        owner.InverseTransformPoint(vertical ? Vector3{bounds.Min().x, bounds.Max().y, 0} : bounds.Min());
    // Positive when the viewport has moved on towards later items. Vertical lines run downwards,
    // so the subtraction is turned round for them.
    const float ahead = vertical ? lineStart.y - viewStart.y : viewStart.x - lineStart.x;
    // Written as a negation so that NaN is turned away along with zero and negative pitches,
    // before the divisions below.
    if (!(pitch > 0))
        return;
    const int firstLine = firstItem / perLine;
    const int liveLastLine = m_Cells.live.IndexOf(m_Cells.children.back().Get()) / perLine;
    const double target = static_cast<double>(firstLine) + std::floor(ahead / pitch);
    // Pulled past an end, the lines there are live already and the spring brings them back.
    if (target >= firstLine && target <= liveLastLine)
        return;
    // Near the end the lines start early enough to cover the viewport, so the spring settles on a full one.
    const int lastLine = (ItemCount() - 1) / perLine;
    // A viewport of 250 at a pitch of 50 needs 5 lines, so with 20 as the last line a target of 18
    // is drawn back to 15. The `max` below keeps the upper bound from falling under 0 in a short
    // list, which `std::clamp` requires.
    const int covering = Saturate<int>(std::ceil(ViewportLength() / pitch));
    const int line = Saturate<int>(std::clamp(target, 0.0, static_cast<double>(std::max(0, lastLine - covering))));
    // The clamp can bring the line back into the live range, and then the cells that exist are
    // enough.
    if (line >= firstLine && line <= liveLastLine)
        return;
    const float shift = static_cast<float>(line - firstLine) * pitch;
    Vector3 place = front.LocalPosition();
    if (vertical)
        place.y -= shift;
    else
        place.x += shift;
    // `place` is a copy by now; `front` belongs to the cells that are cleared here and is not used
    // after this.
    Clear();
    FillLinesFrom(line * perLine, place);
}

bool UISimpleGridView::FillLinesFrom(int item, Vector3 place) {
    const View corners = ViewCorners();
    const bool vertical = IsVerticalLayout();
    const int perLine = PerLine();
    const int count = ItemCount();
    // Ends when a line crosses the viewport's far edge, the items run out or the cap is reached,
    // and each of these counts as success. The result is false only when a cell could not be made.
    for (int lines = 0; item < count; item += perLine, ++lines) {
        if (lines == MaxLines()) {
            RefuseMore();
            break;
        }
        if (!AddLineCellsToTail(item, place))
            return false;
        const Bounds bounds = AbsoluteCellBounds(*LastChild());
        if (vertical) {
            place.y -= _grid->cellHeight;
            if (bounds.Min().y < corners.y0)
                break;
        } else {
            place.x += _grid->cellWidth;
            if (bounds.Max().x > corners.x2)
                break;
        }
    }
    return true;
}

void UISimpleGridView::ContentChanged() const {
    // Like a grid that placed its children: the scroll view measures its content again before it restricts it.
    if (Vellum::ToolkitScrollView* view = _scrollView.Get())
        view->InvalidateBounds();
}

bool UISimpleGridView::AddLineCellsToStart(int dataIndex, Vector3 lastCellLocalPosition) {
    ContentChanged();
    const int perLine = PerLine();
    const bool vertical = IsVerticalLayout();
    // Goes from the line's last item to its first and puts each cell at sibling 0, so that 5, 4, 3
    // end up in the order 3, 4, 5.
    for (int a = 0; a < perLine && dataIndex - a >= 0; ++a) {
        SceneObject* cell = CreateCellForItemAtIndex(dataIndex - a);
        if (!cell)
            return false;
        cell->SetSiblingIndex(0);
        const float shift = static_cast<float>(a);
        const Vector3 at = lastCellLocalPosition;
        cell->SetLocalPosition(vertical ? Vector3{at.x - _grid->cellWidth * shift, at.y, at.z}
                                        : Vector3{at.x, at.y + _grid->cellHeight * shift, at.z});
    }
    return true;
}

bool UISimpleGridView::AddLineCellsToTail(int dataIndex, Vector3 firstCellLocalPosition) {
    ContentChanged();
    // The last line may be short: from item 6 with 3 per line and 8 items, only 6 and 7 are made.
    const int end = std::min(dataIndex + PerLine(), ItemCount());
    const bool vertical = IsVerticalLayout();
    for (int item = dataIndex; item < end; ++item) {
        SceneObject* cell = CreateCellForItemAtIndex(item);
        if (!cell)
            return false;
        // The new cell takes the last sibling slot, which keeps the children in item order for
        // `LastChild` and the scan in `UpdateGridCells`.
        cell->SetSiblingIndex(static_cast<int>(_grid->Owner().Children().size()) - 1);
        const float shift = static_cast<float>(item - dataIndex);
        const Vector3 at = firstCellLocalPosition;
        cell->SetLocalPosition(vertical ? Vector3{at.x + _grid->cellWidth * shift, at.y, at.z}
                                        : Vector3{at.x, at.y - _grid->cellHeight * shift, at.z});
    }
    return true;
}

SceneObject* UISimpleGridView::CreateCellForItemAtIndex(int index) {
    // The source is held for its call: a script may clear the view's while it fills.
    const Ref<UISimpleGridViewDataSource> source = DataSource;
    if (!source)
        return nullptr;
    // Cleared only once the source's call has completed, so a call that failed is not also logged
    // as a source that returned null.
    bool failed = true;
    const Ref<SceneObject> cell = m_Cells.Ask(
        [&] {
            Ref<SceneObject> made =
                CallSource(*source, "CellForItemAtIndex", Owner(), [&] { return source->CellForItemAtIndex(index); });
            failed = false;
            return made;
        },
        _grid.Get() ? &_grid->Owner() : nullptr, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
    if (!cell) {
        if (!failed)
            Core::CLogMgr::Log("Grid Cell Couldn't Be NULL");
        return nullptr;
    }
    // The source's script has run by now, so the cell is checked before it enters the live table
    // or gets a listener.
    if (!Admit(*cell, source.Get()))
        return nullptr;
    if (!m_Cells.live.Add(cell.Get(), index))
        Core::CLogMgr::LogError("UISimpleGridView exist duplicate index error! @" + Owner().Name());
    Vellum::ToolkitInputRelay::Get(*cell)->onClick.Add(ClickListener());
    // A reused cell may still look as it did for its former item, so the state is set both ways
    // and not just when selected.
    if (auto* behaviour = cell->GetComponent<UIGridViewCell>())
        behaviour->SetSelected(index == m_SelectedIndex);
    return cell.Get();
}

void UISimpleGridView::UpdateSelection(int index) {
    if (!m_IsSelectable)
        return;
    m_SelectedIndex = index;
    // Every live cell is told, which also switches off the one selected before. Cells that are not
    // live learn their state when they are made.
    for (const auto& [cell, item] : m_Cells.live.cellToIndex) {
        if (auto* behaviour = cell->GetComponent<UIGridViewCell>())
            behaviour->SetSelected(item == index);
    }
}

void UISimpleGridView::OnItemClick(SceneObject* cell) {
    // A click can come from a cell that has left the live table; it no longer stands for an item.
    if (!m_Cells.live.Contains(cell))
        return;
    // The index is read before the selection runs cell scripts, so the delegate hears of the item
    // that was clicked.
    const int item = m_Cells.live.IndexOf(cell);
    UpdateSelection(item);
    // Held for the length of the call, as the script may replace `EventDelegate` during it.
    if (const Ref<UISimpleGridViewDelegate> told = EventDelegate)
        CallSource(*told, "OnItemSelected", Owner(), [&] { told->OnItemSelected(item); });
}

bool UISimpleGridView::Ready() const {
    const auto* layout = _grid.Get();
    return layout && layout->Owner().ActiveInHierarchy() && DataSource;
}

int UISimpleGridView::ItemCount() const {
    const Ref<UISimpleGridViewDataSource> source = DataSource;
    if (!source)
        return 0;
    // Counting runs script code just as making a cell does, so it is marked as a fill too: clip
    // moves during it are ignored by `UpdateGridCells`.
    const FillGuard::Scope filling(m_Cells.filling);
    return CallSource(*source, "NumberOfItems", Owner(), [&] { return source->NumberOfItems(); });
}

int UISimpleGridView::PerLine() const {
    const Vellum::ToolkitGrid* grid = _grid.Get();
    // A grid set to 0 per line counts as 1, which keeps the divisions and remainders by this value
    // valid.
    return grid ? std::max(1, grid->maxPerLine) : 1;
}

float UISimpleGridView::LineExtent() const {
    const Vellum::ToolkitGrid* grid = _grid.Get();
    if (!grid)
        return 0;
    return IsVerticalLayout() ? grid->cellHeight : grid->cellWidth;
}

float UISimpleGridView::ViewportLength() const {
    return CellRecycler::ViewportLength(_scrollView.Get(), IsVerticalLayout());
}

UISimpleGridView::View UISimpleGridView::ViewCorners() const {
    return CellRecycler::ViewCorners(_scrollView.Get());
}

void UISimpleGridView::CollectChildren() {
    m_Cells.Collect(_grid.Get() ? &_grid->Owner() : nullptr);
}

SceneObject* UISimpleGridView::FirstLiveChild() const {
    // Reaches through `_grid` unchecked, as `LastChild` does, so callers must have passed `Ready`
    // first.
    return CellRecycler::FirstActive(_grid->Owner());
}

bool UISimpleGridView::Admit(SceneObject& cell, const UISimpleGridViewDataSource* source) {
    // Tested before the source, because a live cell still shows another item and must not be
    // parked by the branch below.
    if (m_Cells.live.Contains(&cell)) {
        Core::CLogMgr::LogError("UISimpleGridView was given a cell that shows another item! @" + Owner().Name());
        return false;
    }
    if (DataSource.Get() != source) {
        // The fill ends; the cell it made waits in its pool.
        EnqueueReusableCell(cell);
        return false;
    }
    return true;
}

void UISimpleGridView::RefuseMore() const {
    Core::CLogMgr::LogError("UISimpleGridView keeps at most " + std::to_string(MAX_LIVE_CELLS) +
                            " live cells: its cells take no room @" + Owner().Name());
}

SceneObject* UISimpleGridView::LastChild() const {
    return CellRecycler::LastActive(_grid->Owner());
}

void UISimpleGridView::Recycle(SceneObject& cell) {
    m_Cells.Recycle(cell, _poolRoot.Get(), _scrollView.Get(), m_ClickListener);
}

const Callback<void(SceneObject*)>& UISimpleGridView::ClickListener() {
    // Made on first use and then shared by all cells. The same callback goes to `m_Cells` whenever
    // cells are parked or cleared, so it must stay the one that was added to them.
    if (!m_ClickListener)
        m_ClickListener = {this, &UISimpleGridView::OnItemClick};
    return m_ClickListener;
}

} // namespace Quill::UI
