#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "ui/live_cells.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitPanel;
class ToolkitScrollView;
class ToolkitTable;
} // namespace Vellum

namespace Quill::UI {

// What fills a table view: the number of rows and the cell of one row, either dequeued from the view's pools or newly
// allocated through it, and filled for that row. It never answers null nor a cell that is live.
class UISimpleTableViewDataSource : public Object {
public:
    virtual std::uint32_t NumberOfRows() = 0;
    virtual Ref<Plinth::SceneObject> CellForRowAtIndex(int index) = 0;
};

// Told when a row is picked.
class UISimpleTableViewDelegate : public Object {
public:
    virtual void OnRowSelected(int index) = 0;
};

// Optional behaviour on a cell: told when it enters the list and whether its row is the selected one.
class UITableViewCell : public Plinth::Behaviour {
public:
    virtual void Init();
    virtual void SetSelected(bool selected);
};

// A list that keeps alive only the cells of the rows in and around what its scroll view shows, about `FillFactor`
// viewport lengths of them, and parks the others, inactive, under the pool root, by their name. The list runs down
// when the scroll view moves vertically and to the right otherwise; neighbouring rows are twice the table's padding
// apart. Rows come from a script's data source; a click on a cell selects its row and tells the delegate. Main
// thread only.
class UISimpleTableView : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitTable> _table;
    Handle<Vellum::ToolkitScrollView> _scrollView;
    Handle<Plinth::SceneObject> _poolRoot;
    float FillFactor = 2;
    Ref<UISimpleTableViewDataSource> dataSource;
    Ref<UISimpleTableViewDelegate> eventDelegate;
    // Whether selecting a clipped row scrolls it into view.
    static inline bool s_EnableSetContentOffset = true;

    void SetFillFactor(float factor);
    Vellum::ToolkitScrollView* scrollView() const;
    Vellum::ToolkitTable* table() const;

    Ref<Plinth::SceneObject> DequeueReusableCellWithIdentifier(const std::string& cellIdentifier);
    Ref<Plinth::SceneObject> AllocNewCellWithIdentifier(const Plinth::SceneObject* cellTemplate,
                                                        const std::string& cellIdentifier);
    void Clear();
    // Asks the data source for every live row again; it refills the row's live cell. Scripts call it `Refresh`.
    void RefreshRows();
    void LoadData(int startIndex, bool needSelected);
    // Rebuilds the live cells from `startIndex` where the first one stands now.
    void RefreshData(int startIndex, int selectedIndex);
    // After the data source dropped that row.
    void NotifyDataRemove(int index);
    // Shows the end of the list.
    void LoadDataFromTail();
    bool IsVisible(int index) const;
    int GetFirstVisibleIndex() const;
    // Renumbers the live cells, unless one would leave the rows.
    void UpdateIndexes(int offset);
    // Places every child after `startChild` after the one before it.
    void UpdateLayout(Plinth::SceneObject* startChild);
    int SelectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(int index);
    Plinth::SceneObject* GetCellByIndex(int index) const;
    bool IsEmpty() const;

protected:
    // Scrolls the row's cell into view, along y.
    void SetContentOffset(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    using View = CellRecycler::View;

    void EnqueueReusableCell(Plinth::SceneObject& cell);
    void UpdateTableCells(Vellum::ToolkitPanel& panel);
    // Null when the data source gave none, or one that is live, or was cleared meanwhile; that ends the fill that
    // asked.
    Plinth::SceneObject* CreateCellForRowAtIndex(int index);
    // After a step past every live cell: the rows again from the one at the viewport's start.
    void ReloadAtViewport(const View& view);
    float Fill() const;
    // Whether the list holds as many live cells as it may, which it logs.
    bool Full() const;
    void UpdateSelection(int index);
    // Tells the delegate, if there is one, that the row was selected.
    void TellSelected(int row);
    void OnRowClick(Plinth::SceneObject* cell);
    void RefreshCellForRow(Plinth::SceneObject* cell, int index);
    bool IsClipped(int index) const;
    bool IsVerticalLayout() const;
    static int GetNext(int index) { return index + 1; }
    static int GetPrevious(int index) { return index - 1; }

    bool Ready() const;
    void UpdateCells();
    std::uint32_t RowCount() const;
    float ViewportLength() const;
    float Padding() const;
    float Size(const Plinth::SceneObject& cell) const;
    float Step(const Plinth::SceneObject& cell) const { return Size(cell) + 2 * Padding(); }
    View ViewCorners() const;
    Vellum::Bounds Absolute(const Plinth::SceneObject& cell) const;
    std::span<const std::string> Excluded() const;
    bool Outside(const Plinth::SceneObject& cell, const View& view) const;
    static bool Outside(const Vellum::Bounds& bounds, const View& view);
    bool PastEnd(const Plinth::SceneObject& cell, const View& view) const;
    bool PastStart(const Plinth::SceneObject& cell, const View& view) const;
    void ContentChanged() const;
    // Each answers the step it placed the cell by: that of `previous`, or of `cell` itself.
    float PlaceAfter(Plinth::SceneObject& cell, const Plinth::SceneObject& previous) const;
    float PlaceBefore(Plinth::SceneObject& cell, const Plinth::SceneObject& next) const;
    // The table's active children, in order, into `m_Children`.
    void CollectChildren();
    Plinth::SceneObject* FirstChild() const;
    Plinth::SceneObject* LastChild() const;
    void Recycle(Plinth::SceneObject& cell);
    // Fills from `startIndex` down from `place` until a cell is past the end edge; false when a cell was missing.
    bool FillFrom(int startIndex, Plinth::Vector3 place, bool fromTail);
    const Callback<void(Plinth::SceneObject*)>& ClickListener();

    int m_SelectedIndex = -1;
    CellRecycler m_Cells;
    Callback<void(Plinth::SceneObject*)> m_ClickListener;
    Callback<void(Vellum::ToolkitPanel&)> m_ClipListener;
};

} // namespace Quill::UI
