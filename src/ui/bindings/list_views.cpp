/*
 * Lets scripts feed and drive the table and grid views. Four adapters turn a script table into a
 * native data source or delegate by overriding a view interface and forwarding each call to the
 * method of the same name on that table. BindListViews registers the interfaces, cells and views,
 * and ties each interface to its adapter through ImplementedByTables. A request made through an
 * interface thus goes to the adapter, into the script, and back with the count or cell.
 */
#include "script/bind.h"
#include "toolkit/grid.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"
#include "ui/bindings/bindings.h"
#include "ui/simple_grid_view.h"
#include "ui/simple_table_view.h"

#include <utility>

namespace Quill::UI {
namespace {

using namespace Script;
using Plinth::SceneObject;

// Joins two bases: the view sees the data source interface, while ScriptSource is given the table
// that answers. Nothing is cached here, so two calls of NumberOfRows mean two calls into the
// script, and the count may differ between them.
class ScriptTableViewDataSource final : public UISimpleTableViewDataSource, public ScriptSource {
public:
    explicit ScriptTableViewDataSource(Table table) : ScriptSource(std::move(table)) {}
    std::uint32_t NumberOfRows() override { return ScriptTable().CallMethod<std::uint32_t>("NumberOfRows"); }
    // The index is passed on as it came, without an offset: a request for 3 calls
    // CellForRowAtIndex with 3, so the script has to count the way its caller does.
    Ref<SceneObject> CellForRowAtIndex(int index) override {
        return ScriptTable().CallMethod<Ref<SceneObject>>("CellForRowAtIndex", index);
    }
};

class ScriptTableViewDelegate final : public UISimpleTableViewDelegate, public ScriptSource {
public:
    explicit ScriptTableViewDelegate(Table table) : ScriptSource(std::move(table)) {}
    // No result type is asked for, so whatever the script returns does not get back to the view
    // through this call.
    void OnRowSelected(int index) override { ScriptTable().CallMethod("OnRowSelected", index); }
};

class ScriptGridViewDataSource final : public UISimpleGridViewDataSource, public ScriptSource {
public:
    explicit ScriptGridViewDataSource(Table table) : ScriptSource(std::move(table)) {}
    // The count is a signed int here, while the table view adapter asks its script for an unsigned
    // 32-bit one.
    int NumberOfItems() override { return ScriptTable().CallMethod<int>("NumberOfItems"); }
    Ref<SceneObject> CellForItemAtIndex(int index) override {
        return ScriptTable().CallMethod<Ref<SceneObject>>("CellForItemAtIndex", index);
    }
};

class ScriptGridViewDelegate final : public UISimpleGridViewDelegate, public ScriptSource {
public:
    explicit ScriptGridViewDelegate(Table table) : ScriptSource(std::move(table)) {}
    void OnItemSelected(int index) override { ScriptTable().CallMethod("OnItemSelected", index); }
};

} // namespace

// Names and members are paired by hand. The compiler checks the member pointer but not the string
// beside it, so a mistyped string still compiles and changes the name that scripts have to use.
void BindListViews() {
    using TableView = UISimpleTableView;
    using GridView = UISimpleGridView;
    // The bound pointers name virtual interface methods, so calling one on a source backed by a
    // script table still ends in the adapter's override and hence in that table.
    Class<UISimpleTableViewDataSource>("Quill.UI.UISimpleTableViewDataSource")
        .ImplementedByTables<ScriptTableViewDataSource>()
        .Method("NumberOfRows", &UISimpleTableViewDataSource::NumberOfRows)
        .Method("CellForRowAtIndex", &UISimpleTableViewDataSource::CellForRowAtIndex);
    Class<UISimpleTableViewDelegate>("Quill.UI.UISimpleTableViewDelegate")
        .ImplementedByTables<ScriptTableViewDelegate>()
        .Method("OnRowSelected", &UISimpleTableViewDelegate::OnRowSelected);
    Class<UITableViewCell, Plinth::Behaviour>("Quill.UI.UITableViewCell")
        .Method("Init", &UITableViewCell::Init)
        .Method("SetSelected", &UITableViewCell::SetSelected);
    // Script and native names differ in one place: Refresh calls RefreshRows, while RefreshData is
    // bound separately. SelectedIndex is written through SetSelectedIndex; scrollView and table
    // are given getters only.
    Class<TableView, Plinth::Behaviour>("Quill.UI.UISimpleTableView")
        .Stored("_table", &TableView::_table)
        .Stored("_scrollView", &TableView::_scrollView)
        .Stored("_poolRoot", &TableView::_poolRoot)
        .Stored("FillFactor", &TableView::FillFactor)
        .Field("dataSource", &TableView::dataSource)
        .Field("eventDelegate", &TableView::eventDelegate)
        .StaticField("s_EnableSetContentOffset", &TableView::s_EnableSetContentOffset)
        .Method("SetFillFactor", &TableView::SetFillFactor)
        .Property("scrollView", &TableView::scrollView)
        .Property("table", &TableView::table)
        .Method("DequeueReusableCellWithIdentifier", &TableView::DequeueReusableCellWithIdentifier)
        .Method("AllocNewCellWithIdentifier", &TableView::AllocNewCellWithIdentifier)
        .Method("Clear", &TableView::Clear)
        .Method("Refresh", &TableView::RefreshRows)
        .Method("LoadData", &TableView::LoadData)
        .Method("RefreshData", &TableView::RefreshData)
        .Method("NotifyDataRemove", &TableView::NotifyDataRemove)
        .Method("LoadDataFromTail", &TableView::LoadDataFromTail)
        .Method("IsVisible", &TableView::IsVisible)
        .Method("GetFirstVisibleIndex", &TableView::GetFirstVisibleIndex)
        .Method("UpdateIndexes", &TableView::UpdateIndexes)
        .Method("UpdateLayout", &TableView::UpdateLayout)
        .Property("SelectedIndex", &TableView::SelectedIndex, &TableView::SetSelectedIndex)
        .Method("GetCellByIndex", &TableView::GetCellByIndex)
        .Method("IsEmpty", &TableView::IsEmpty);
    Class<UISimpleGridViewDataSource>("Quill.UI.UISimpleGridViewDataSource")
        .ImplementedByTables<ScriptGridViewDataSource>()
        .Method("NumberOfItems", &UISimpleGridViewDataSource::NumberOfItems)
        .Method("CellForItemAtIndex", &UISimpleGridViewDataSource::CellForItemAtIndex);
    Class<UISimpleGridViewDelegate>("Quill.UI.UISimpleGridViewDelegate")
        .ImplementedByTables<ScriptGridViewDelegate>()
        .Method("OnItemSelected", &UISimpleGridViewDelegate::OnItemSelected);
    Class<UIGridViewCell, Plinth::Behaviour>("Quill.UI.UIGridViewCell")
        .Method("SetSelected", &UIGridViewCell::SetSelected);
    // The casing differs from the table view: DataSource and EventDelegate here, dataSource and
    // eventDelegate there. Script code moved from one view to the other has to change these names.
    Class<GridView, Plinth::Behaviour>("Quill.UI.UISimpleGridView")
        .Stored("_scrollView", &GridView::_scrollView)
        .Stored("_grid", &GridView::_grid)
        .Stored("_poolRoot", &GridView::_poolRoot)
        .Field("DataSource", &GridView::DataSource)
        .Field("EventDelegate", &GridView::EventDelegate)
        .Property("ScrollView", &GridView::ScrollView)
        .Property("OnShowingCell", &GridView::OnShowingCell)
        .Method("GetVisibleCell", &GridView::GetVisibleCell)
        .Method("DequeueReusableCellWithIdentifier", &GridView::DequeueReusableCellWithIdentifier)
        .Method("AllocNewCellWithIdentifier", &GridView::AllocNewCellWithIdentifier)
        .Method("Clear", &GridView::Clear)
        .Method("LoadData", &GridView::LoadData)
        .Method("RefreshData", &GridView::RefreshData)
        .Property("IsSelectable", &GridView::IsSelectable, &GridView::SetIsSelectable)
        .Property("SelectedIndex", &GridView::SelectedIndex, &GridView::SetSelectedIndex);
}

} // namespace Quill::UI
