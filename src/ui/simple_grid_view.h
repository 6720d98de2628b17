#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "ui/simple_table_view.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitGrid;
class ToolkitPanel;
class ToolkitScrollView;
} // namespace Vellum

namespace Quill::UI {

// What fills a grid view: the number of items and the cell of one item, dequeued or newly allocated through the
// view and filled for it; never null, never a live cell.
class UISimpleGridViewDataSource : public Object {
public:
    virtual int NumberOfItems() = 0;
    virtual Ref<Plinth::SceneObject> CellForItemAtIndex(int index) = 0;
};

// Told when an item is clicked, whether or not the grid is selectable.
class UISimpleGridViewDelegate : public Object {
public:
    virtual void OnItemSelected(int index) = 0;
};

// Optional behaviour on a cell: told whether its item is the selected one.
class UIGridViewCell : public Plinth::Behaviour {
public:
    virtual void SetSelected(bool selected);
};

// A grid of cells of one size that keeps alive only whole lines around what its scroll view shows: a line is added at
// the front or the back per scroll step, and lines that scrolled far away are parked under the pool root by the
// cells' names. A line is a row when the scroll view moves vertically and a column otherwise; the grid's
// `maxPerLine`, `cellWidth` and `cellHeight` give every place. Main thread only.
class UISimpleGridView : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitScrollView> _scrollView;
    Handle<Vellum::ToolkitGrid> _grid;
    Handle<Plinth::SceneObject> _poolRoot;
    Ref<UISimpleGridViewDataSource> DataSource;
    Ref<UISimpleGridViewDelegate> EventDelegate;

    Vellum::ToolkitScrollView* ScrollView() const { return _scrollView.Get(); }
    // The live cells, in the order they went live.
    std::vector<Ref<Plinth::SceneObject>> OnShowingCell() const;
    Plinth::SceneObject* GetVisibleCell(int index) const;

    Ref<Plinth::SceneObject> DequeueReusableCellWithIdentifier(const std::string& cellIdentifier);
    Ref<Plinth::SceneObject> AllocNewCellWithIdentifier(const Plinth::SceneObject* cellTemplate,
                                                        const std::string& cellIdentifier);
    void Clear();
    void LoadData();
    // Makes the live cells again after the data changed, where the first line stands now.
    void RefreshData();
    bool IsSelectable() const { return m_IsSelectable; }
    void SetIsSelectable(bool selectable) { m_IsSelectable = selectable; }
    int SelectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using View = CellRecycler::View;

    bool IsVerticalLayout() const;
    void EnqueueReusableCell(Plinth::SceneObject& cell);
    void UpdateGridCells(Vellum::ToolkitPanel& panel);
    // False when a cell was missing, which ends the fill.
    bool AddLineCellsToStart(int dataIndex, Plinth::Vector3 lastCellLocalPosition);
    bool AddLineCellsToTail(int dataIndex, Plinth::Vector3 firstCellLocalPosition);
    Plinth::SceneObject* CreateCellForItemAtIndex(int index);
    void UpdateSelection(int index);
    void OnItemClick(Plinth::SceneObject* cell);

    bool Ready() const;
    void ContentChanged() const;
    int ItemCount() const;
    int PerLine() const;
    float LineExtent() const;
    float ViewportLength() const;
    View ViewCorners() const;
    void CollectChildren();
    Plinth::SceneObject* FirstLiveChild() const;
    Plinth::SceneObject* LastChild() const;
    // Lines from `item`, the first at `place`, until one passes the viewport's end; false when a cell was missing.
    bool FillLinesFrom(int item, Plinth::Vector3 place);
    // After a step past every live line: the lines again from the one at the viewport's start.
    void ReloadAtViewport();
    // A cell the data source gave may go live: it is not live already and the view still has its source.
    bool Admit(Plinth::SceneObject& cell, const UISimpleGridViewDataSource* source);
    int MaxLines() const { return std::max(1, MAX_LIVE_CELLS / PerLine()); }
    void RefuseMore() const;
    void Recycle(Plinth::SceneObject& cell);
    const Callback<void(Plinth::SceneObject*)>& ClickListener();

    CellRecycler m_Cells;
    int m_SelectedIndex = -1;
    bool m_IsSelectable = false;
    Callback<void(Plinth::SceneObject*)> m_ClickListener;
    Callback<void(Vellum::ToolkitPanel&)> m_ClipListener;
};

} // namespace Quill::UI
