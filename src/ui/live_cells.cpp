/*
 * Holds what recycling lists share: measuring a cell, tracking which live cell shows which row,
 * and pooling cells that went out of use. A cell comes from `Dequeue` or `Alloc`, is entered in
 * `live` under its row, and goes back through `Recycle`, which parks it in the pool of its name.
 * Data source callbacks run through `Ask`, which holds the fill guard meanwhile and puts cells
 * left over by a failure back into the pools.
 */
#include "ui/live_cells.h"

#include "core/log_mgr.h"
#include "core/lua_behaviour.h"
#include "engine/clock.h"
#include "script/convert.h"
#include "script/stack.h"
#include "toolkit/input_relay.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/vellum_math.h"
#include "toolkit/widget.h"
#include "ui/script_class.h"
#include "ui/ui_common_def.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quill::UI {

using Plinth::SceneObject;
using Plinth::Vector3;

namespace {

// A box that grows by points. It starts inside out, so the first corner replaces both ends: after
// (2, 5, 0) min and max are both (2, 5, 0), and (-1, 7, 0) then makes them (-1, 5, 0) and (2, 7,
// 0).
struct Extent {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
    bool any = false;

    // As std::fmin and std::fmax, which stay calls into the maths library: the extent starts finite, so it never
    // holds a NaN, and a NaN corner changes nothing.
    void Include(const Vector3& corner) {
        min = {corner.x < min.x ? corner.x : min.x, corner.y < min.y ? corner.y : min.y,
               corner.z < min.z ? corner.z : min.z};
        max = {corner.x > max.x ? corner.x : max.x, corner.y > max.y ? corner.y : max.y,
               corner.z > max.z ? corner.z : max.z};
        any = true;
    }
};

// Grows the extent over the node and its active descendants. An excluded name or a disabled widget
// leaves out that node's own corners only; its children are still visited. An inactive child is
// skipped with its whole subtree.
void Widen(const SceneObject& node, std::span<const std::string> exclude, Extent& extent) {
    for (const Ref<Plinth::Component>& component : node.Components()) {
        const auto* widget = Plinth::ComponentCast<Vellum::ToolkitWidget>(component.Get());
        if (!widget || !widget->Enabled() || std::ranges::find(exclude, node.Name()) != exclude.end())
            continue;
        for (const Vector3& corner : widget->WorldCorners())
            extent.Include(corner);
    }
    for (const Ref<SceneObject>& child : node.Children()) {
        if (child->ActiveSelf())
            Widen(*child, exclude, extent);
    }
}

// The widget of a cell that is one widget and has no active children, which is measured without the walks.
const Vellum::ToolkitWidget* OnlyWidget(const SceneObject& cell) {
    for (const Ref<SceneObject>& child : cell.Children()) {
        if (child->ActiveSelf())
            return nullptr;
    }
    // Null stands for no widget as well as for several. A disabled widget still counts, which is
    // why callers test `Enabled` on the result.
    const Vellum::ToolkitWidget* only = nullptr;
    for (const Ref<Plinth::Component>& component : cell.Components()) {
        if (const auto* widget = Plinth::ComponentCast<Vellum::ToolkitWidget>(component.Get())) {
            if (only)
                return nullptr;
            only = widget;
        }
    }
    return only;
}

bool Excluded(const SceneObject& cell, std::span<const std::string> exclude) {
    return !exclude.empty() && std::ranges::find(exclude, cell.Name()) != exclude.end();
}

// The world box around a widget's rectangle, given by its corners in order around it.
Vellum::Bounds WorldBox(const SceneObject& cell, const Vellum::Corners& corners) {
    Extent extent;
    const Plinth::Matrix4& toWorld = cell.LocalToWorld();
    const auto& m = toWorld.m;
    // These six entries are the off-diagonal part of the 3x3 block, which is zero for pure
    // scaling. A quarter turn makes some of them nonzero and takes the branch with all corners.
    if (m[1] == 0 && m[2] == 0 && m[4] == 0 && m[6] == 0 && m[8] == 0 && m[9] == 0) {
        // Neither turned nor sheared, each axis of the world follows one axis of the rectangle: two opposite corners
        // reach every extreme.
        extent.Include(toWorld.TransformPoint(corners[0]));
        // Mirroring needs no extra case, as each point is compared with both ends: with x scaled
        // by -2, corners (0, 0) and (10, 4) become (0, 0) and (-20, 4), giving min (-20, 0) and
        // max (0, 4).
        extent.Include(toWorld.TransformPoint(corners[2]));
    } else {
        for (const Vector3& local : corners)
            extent.Include(toWorld.TransformPoint(local));
    }
    return Vellum::Bounds::FromMinMax(extent.min, extent.max);
}

} // namespace

// The box in the cell's own space. The shortcut is taken only for a cell active in the hierarchy;
// otherwise the general walk decides.
Vellum::Bounds OwnCellBounds(const SceneObject& cell, std::span<const std::string> exclude) {
    const Vellum::ToolkitWidget* only = cell.ActiveInHierarchy() ? OnlyWidget(cell) : nullptr;
    if (!only)
        return Vellum::VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, true, exclude);
    if (!only->Enabled())
        return {};
    const Vellum::Corners corners = only->LocalCorners();
    return Vellum::Bounds::FromMinMax(corners[0], corners[2]);
}

// Returns what `OwnCellBounds` and `AbsoluteCellBounds` return separately, but reads a single
// widget's corners once. A change to the rules of either has to be made here too.
CellBox MeasureCell(const SceneObject& cell, std::span<const std::string> exclude) {
    const Vellum::ToolkitWidget* only = cell.ActiveInHierarchy() ? OnlyWidget(cell) : nullptr;
    if (!only) {
        return {Vellum::VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, true, exclude),
                AbsoluteCellBounds(cell, exclude)};
    }
    // A cell that is one widget is measured once, in its own space, and taken to the world from there.
    if (!only->Enabled())
        return {{}, {cell.Position(), {}}};
    const Vellum::Corners corners = only->LocalCorners();
    const Vellum::Bounds own = Vellum::Bounds::FromMinMax(corners[0], corners[2]);
    // Exclusion by name affects only the world box, which shrinks to the cell's position; the box
    // in the cell's own space stays.
    if (Excluded(cell, exclude))
        return {own, {cell.Position(), {}}};
    return {own, WorldBox(cell, corners)};
}

Vellum::Bounds AbsoluteCellBounds(const SceneObject& cell, std::span<const std::string> exclude) {
    if (const Vellum::ToolkitWidget* only = OnlyWidget(cell)) {
        if (only->Enabled() && !Excluded(cell, exclude))
            return WorldBox(cell, only->LocalCorners());
        return {cell.Position(), {}};
    }
    Extent extent;
    Widen(cell, exclude, extent);
    // With nothing included the extent is still inside out and cannot be made into a box, so an
    // empty one at the cell's position stands in.
    if (!extent.any)
        return {cell.Position(), {}};
    return Vellum::Bounds::FromMinMax(extent.min, extent.max);
}

bool LiveCells::Contains(const SceneObject* cell) const {
    return std::ranges::any_of(cellToIndex, [&](const auto& entry) { return entry.first.Get() == cell; });
}

// Returns -1 for a cell that is not live.
int LiveCells::IndexOf(const SceneObject* cell) const {
    const auto found = std::ranges::find_if(cellToIndex, [&](const auto& entry) { return entry.first.Get() == cell; });
    return found != cellToIndex.end() ? found->second : -1;
}

SceneObject* LiveCells::CellOf(int index) const {
    const auto found = std::ranges::find_if(indexToCell, [&](const auto& entry) { return entry.first == index; });
    return found != indexToCell.end() ? found->second.Get() : nullptr;
}

bool LiveCells::Add(SceneObject* cell, int index) {
    cellToIndex.emplace_back(cell, index);
    // The cell is recorded under its row in any case, but a row keeps its first cell. After Add(A,
    // 3) and Add(B, 3), which returns false, `CellOf(3)` is A while `IndexOf(B)` is 3.
    if (CellOf(index))
        return false;
    indexToCell.emplace_back(index, cell);
    return true;
}

void LiveCells::Remove(const SceneObject* cell) {
    const auto known = std::ranges::find_if(cellToIndex, [&](const auto& entry) { return entry.first.Get() == cell; });
    if (known == cellToIndex.end())
        return;
    // Copied first, because the erase below invalidates `known`.
    const int index = known->second;
    cellToIndex.erase(known);
    // The row's entry goes only if it names this very cell: with A and B both under row 3 and A
    // holding it, removing B leaves row 3 with A.
    const auto inverse = std::ranges::find_if(
        indexToCell, [&](const auto& entry) { return entry.first == index && entry.second.Get() == cell; });
    if (inverse != indexToCell.end())
        indexToCell.erase(inverse);
}

Ref<SceneObject> CellPools::Take(std::string_view identifier) {
    const auto pool = std::ranges::find_if(pools, [&](const auto& entry) { return entry.first == identifier; });
    if (pool == pools.end() || pool->second.empty())
        return nullptr;
    // The cell parked longest ago goes out first. Its moved-from slot is then erased, and a pool
    // that runs empty stays for later.
    Ref<SceneObject> cell = std::move(pool->second.front());
    pool->second.erase(pool->second.begin());
    return cell;
}

// The pool is chosen by the cell's current name, so a cell must keep the name it was allocated
// under for `Take` to find it by that identifier.
void CellPools::Park(SceneObject& cell) {
    auto pool = std::ranges::find_if(pools, [&](const auto& entry) { return entry.first == cell.Name(); });
    if (pool == pools.end())
        pool = pools.emplace(pools.end(), cell.Name(), std::vector<Ref<SceneObject>>{});
    pool->second.emplace_back(&cell);
}

bool CellPools::Holds(const SceneObject* cell) const {
    return std::ranges::any_of(pools, [&](const auto& pool) {
        return std::ranges::any_of(pool.second, [&](const Ref<SceneObject>& parked) { return parked.Get() == cell; });
    });
}

void CellPools::RemoveUnparked(SceneObject& parent) const {
    std::size_t at = 0;
    while (at < parent.Children().size()) {
        // The copy keeps the child alive once it leaves its parent. The index moves on only past a
        // child that stays: detaching one brings the next into the same place.
        const Ref<SceneObject> child = parent.Children()[at];
        if (Holds(child.Get()))
            ++at;
        else {
            child->SetParent(nullptr);
            child->Destroy();
        }
    }
}

std::string NameSourceFailure(const Script::Error& failure, const Object& source, std::string_view method,
                              Plinth::SceneObject& list) {
    const auto* script = dynamic_cast<const ScriptSource*>(&source);
    if (!script)
        return failure.what();
    // Stays empty if the lookup below raises, so a second failure does not hide the first.
    Script::Function function;
    try {
        function = script->ScriptTable().Get<Script::Function>(method);
    } catch (const Script::Error&) {
        // The error goes on with its frame unnamed.
    }
    return Core::NameScriptMethod(failure.what(), function, ScriptClassAround(list), method);
}

// Called at the start of an operation that must not run inside a data source callback.
void FillGuard::Refuse(std::string_view operation) const {
    if (Active())
        throw std::logic_error(std::string(operation) + " cannot run while the data source fills a cell");
}

// Runs a data source callback. A script error is logged and answered with null, so callers must
// expect null; other standard exceptions go on to the caller after the same tidying up.
Ref<SceneObject> CellRecycler::Ask(FunctionRef<Ref<SceneObject>()> callback, SceneObject* list, SceneObject* poolRoot,
                                   Vellum::ToolkitScrollView* view, const Callback<void(SceneObject*)>& click) {
    // A cell taken from a pool or made stands active under the list; left there, the next pass would read it as a
    // live cell of no row.
    const auto parkStrays = [&] {
        if (!list)
            return;
        // Walks a copy, since `Park` may move children out of the list during the loop.
        for (const Ref<SceneObject>& child : std::vector(list->Children())) {
            if (child->ActiveSelf() && !live.Contains(child.Get()))
                Park(*child, poolRoot, view, click);
        }
    };
    try {
        // The scope ends before a handler below runs, so the guard is already released when strays
        // are parked.
        const FillGuard::Scope scope(filling);
        return callback();
    } catch (const Script::Error& failure) {
        parkStrays();
        // At most one failure is logged per frame: a source that fails for 20 rows in one frame
        // leaves one entry.
        if (m_FailedFrame != Plinth::Clock::FrameCount()) {
            m_FailedFrame = Plinth::Clock::FrameCount();
            Core::CLogMgr::LogException(failure);
        }
        return nullptr;
    } catch (const std::exception&) {
        parkStrays();
        throw;
    }
}

// Returns null when the pool has nothing, and the caller then allocates. The cell comes back
// active but not yet in `live`; until it is added there, a failing `Ask` treats it as a stray.
Ref<SceneObject> CellRecycler::Dequeue(std::string_view identifier, SceneObject* list) {
    Ref<SceneObject> cell = pools.Take(identifier);
    if (!cell)
        return nullptr;
    if (list && cell->Parent() != list) {
        cell->SetParent(list, false);
    } else if (list) {
        // A cell parked under the list itself, for want of a pool root, goes last like one brought back.
        cell->SetSiblingIndex(static_cast<int>(list->Children().size()) - 1);
    }
    cell->SetLocalScale({1, 1, 1});
    cell->SetActive(true);
    return cell;
}

Ref<SceneObject> CellRecycler::Alloc(SceneObject* list, const SceneObject* cellTemplate,
                                     const std::string& identifier) {
    Ref<SceneObject> cell = CUICommonDef::AddChild(list, cellTemplate);
    cell->SetActive(true);
    // `Park` files cells by name, so this is what lets `Dequeue` find the cell under the same
    // identifier later.
    cell->SetName(identifier);
    return cell;
}

void CellRecycler::Park(SceneObject& cell, SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
                        const Callback<void(SceneObject*)>& click) {
    // Like a layout that placed its children: the scroll view measures its content again before it restricts it.
    if (view)
        view->InvalidateBounds();
    // The pool takes its reference before the cell is moved and switched off. Without a pool root
    // the cell stays under its present parent, inactive.
    pools.Park(cell);
    if (poolRoot)
        cell.SetParent(poolRoot, false);
    if (click)
        Vellum::ToolkitInputRelay::Get(cell)->onClick.Remove(click);
    cell.SetActive(false);
}

void CellRecycler::Recycle(SceneObject& cell, SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
                           const Callback<void(SceneObject*)>& click) {
    Park(cell, poolRoot, view, click);
    live.Remove(&cell);
}

void CellRecycler::Clear(SceneObject* list, SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
                         const Callback<void(SceneObject*)>& click) {
    while (!live.cellToIndex.empty()) {
        // Held by a reference of its own, because `Recycle` erases the entry it was read from.
        // That erase also shortens the list, which ends the loop.
        const Ref<SceneObject> cell = live.cellToIndex.front().first;
        Recycle(*cell, poolRoot, view, click);
    }
    live.indexToCell.clear();
    // Runs after the recycling, so cells parked under the list itself are already in a pool and
    // are spared; other children are destroyed.
    if (list)
        pools.RemoveUnparked(*list);
}

// Takes a snapshot of the active children in sibling order, which later changes to the list do not
// disturb. A null list leaves it empty.
void CellRecycler::Collect(const SceneObject* list) {
    children.clear();
    if (!list)
        return;
    for (const Ref<SceneObject>& child : list->Children()) {
        if (child->ActiveSelf())
            children.push_back(child);
    }
}

SceneObject* CellRecycler::FirstActive(const SceneObject& list) {
    for (const Ref<SceneObject>& child : list.Children()) {
        if (child->ActiveSelf())
            return child.Get();
    }
    return nullptr;
}

// Walks from the end and stops at the first active child; null if there is none.
SceneObject* CellRecycler::LastActive(const SceneObject& list) {
    const auto& all = list.Children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) {
        if ((*child)->ActiveSelf())
            return child->Get();
    }
    return nullptr;
}

void CellRecycler::Listen(Vellum::ToolkitScrollView* view, const Callback<void(Vellum::ToolkitPanel&)>& listener) {
    Vellum::ToolkitPanel* panel = view ? view->Panel() : nullptr;
    if (!panel)
        return;
    panel->onClipMove.Add(listener);
    // Remembered so that `StopListening` reaches the panel that was subscribed to, even if the
    // view has another by then.
    m_ListenedPanel = panel;
}

void CellRecycler::StopListening(const Callback<void(Vellum::ToolkitPanel&)>& listener) {
    if (Vellum::ToolkitPanel* panel = m_ListenedPanel.Get())
        panel->onClipMove.Remove(listener);
    m_ListenedPanel = nullptr;
}

// Two opposite world corners of the panel as x and y pairs, or a default `View` without a panel.
CellRecycler::View CellRecycler::ViewCorners(const Vellum::ToolkitScrollView* view) {
    const Vellum::ToolkitPanel* panel = view ? view->Panel() : nullptr;
    if (!panel)
        return {};
    const Vellum::Corners corners = panel->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

float CellRecycler::ViewportLength(const Vellum::ToolkitScrollView* view, bool vertical) {
    const Vellum::ToolkitPanel* panel = view ? view->Panel() : nullptr;
    if (!panel)
        return 0;
    const Plinth::Vector4 clip = panel->BaseClipRegion();
    // The region's z is its width and w its height: for (0, 0, 300, 500) a vertical list gets 500
    // and a horizontal one 300.
    return vertical ? clip.w : clip.z;
}

} // namespace Quill::UI
