#pragma once

#include "core/bindings/bindings.h"
#include "engine/input.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/events.h"
#include "toolkit/grid.h"
#include "toolkit/input_relay.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/simple_grid_view.h"
#include "ui/simple_table_view.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quill::UI::Testing {

using namespace Plinth::Testing;
using namespace Vellum::Testing;
using Plinth::SceneObject;

// Counts what the view tells one cell.
class CountedCell final : public UITableViewCell {
public:
    int inits = 0;
    int selections = 0;
    bool selected = false;

    void Init() override { ++inits; }
    void SetSelected(bool on) override {
        ++selections;
        selected = on;
    }
};

class CountedGridCell final : public UIGridViewCell {
public:
    bool selected = false;
    void SetSelected(bool on) override { selected = on; }
};

// Rows of varying height from the pools of "cell", each new cell made from the template and counted.
class Rows final : public UISimpleTableViewDataSource {
public:
    Rows(UISimpleTableView& view, SceneObject& cellTemplate, int count)
        : rows(count), m_View(&view), m_Template(&cellTemplate) {
        // So that recording costs no allocation while the view is measured.
        asked.reserve(1 << 20);
    }

    // Varying heights unless one is fixed.
    int HeightOf(int row) const { return fixedHeight > 0 ? fixedHeight : 20 + (row * 13) % 40; }

    std::uint32_t NumberOfRows() override { return static_cast<std::uint32_t>(rows); }
    Ref<SceneObject> CellForRowAtIndex(int index) override {
        asked.push_back(index);
        Ref<SceneObject> cell = m_View->DequeueReusableCellWithIdentifier("cell");
        if (!cell) {
            cell = m_View->AllocNewCellWithIdentifier(m_Template.Get(), "cell");
            cell->AddComponent<CountedCell>();
            ++created;
        }
        cell->GetComponent<Vellum::ToolkitTexture>()->SetHeight(HeightOf(index));
        return then ? then(index, cell) : cell;
    }
    // Given the row and the cell made for it, what the source answers and does besides.
    std::function<Ref<SceneObject>(int, Ref<SceneObject>)> then;
    int rows;
    int fixedHeight = 0;
    int created = 0;
    std::vector<int> asked;

private:
    Handle<UISimpleTableView> m_View;
    Handle<SceneObject> m_Template;
};

class Items final : public UISimpleGridViewDataSource {
public:
    Items(UISimpleGridView& view, SceneObject& cellTemplate, int count)
        : items(count), m_View(&view), m_Template(&cellTemplate) {
        asked.reserve(1 << 20);
    }

    int NumberOfItems() override { return items; }
    Ref<SceneObject> CellForItemAtIndex(int index) override {
        asked.push_back(index);
        Ref<SceneObject> cell = m_View->DequeueReusableCellWithIdentifier("item");
        if (!cell) {
            cell = m_View->AllocNewCellWithIdentifier(m_Template.Get(), "item");
            cell->AddComponent<CountedGridCell>();
            ++created;
        }
        return then ? then(index, cell) : cell;
    }
    std::function<Ref<SceneObject>(int, Ref<SceneObject>)> then;
    int items;
    int created = 0;
    std::vector<int> asked;

private:
    Handle<UISimpleGridView> m_View;
    Handle<SceneObject> m_Template;
};

// What the delegates were told, in order.
class Picks final : public UISimpleTableViewDelegate {
public:
    void OnRowSelected(int index) override { selected.push_back(index); }

    std::vector<int> selected;
};

class ItemPicks final : public UISimpleGridViewDelegate {
public:
    void OnItemSelected(int index) override { selected.push_back(index); }

    std::vector<int> selected;
};

// A screen of 100 by 200 pixels, a unit a pixel, with a list that clips 100 by `clip` around the screen's middle and
// scrolls vertically; its content is a table of one column (or a grid) whose top left is the clip's. Cells are
// textures with colliders that drag the list.
class ListViewTest : public Stage {
protected:
    ListViewTest() {
        Vellum::BindToolkit();
        Core::BindCore();
        BindUI();
    }

    static std::string Screen(const std::string& content, const std::string& view, const std::string& cellWidth,
                              int clip, const std::string& movement = "Vertical", int cellHeight = 30) {
        return UiScreen(fmt::format(
            R"({{ "name": "List", "components": [
                  {{ "class": "ToolkitPanel", "clipping": "SoftClip", "baseClipRegion": [0, 0, 100, {}],
                     "clipSoftness": [0, 0] }},
                  {{ "class": "ToolkitScrollView", "movement": "{}" }}],
                "children": [{}] }},
               {{ "name": "Pool" }},
               {{ "name": "View", "components": [{}] }},
               {{ "name": "Templates", "active": false, "children": [
                  {{ "name": "Cell", "components": [
                     {{ "class": "ToolkitTexture", "width": {}, "height": {}, "pivot": "TopLeft",
                        "autoResizeBoxCollider": true }},
                     {{ "class": "Plinth.BoxCollider" }},
                     {{ "class": "ToolkitInputRelay" }}, {{ "class": "ToolkitDragScrollView" }}] }}] }})",
            clip, movement, content, view, cellWidth, cellHeight));
    }

    // A table view over a table at the clip's top left.
    void OpenTable(int rows, int clip = 160, const std::string& movement = "Vertical") {
        const std::string table = fmt::format(
            R"({{ "name": "Table", "position": [-50, {}, 0],
                  "components": [{{ "class": "ToolkitTable", "columns": 1 }}] }})",
            clip / 2);
        const std::string view = R"({ "class": "Quill.UI.UISimpleTableView",
            "_table": { "$object": "List/Table", "$component": "ToolkitTable" },
            "_scrollView": { "$object": "List", "$component": "ToolkitScrollView" },
            "_poolRoot": { "$object": "Pool" } })";
        Open(Screen(table, view, "100", clip, movement));
        tableView = screen->Find("View")->GetComponent<UISimpleTableView>();
        source = New<Rows>(*tableView, *screen->Find("Templates/Cell"), rows);
        tableView->dataSource = source;
        picks = New<Picks>();
        tableView->eventDelegate = picks;
    }

    // A grid view of `perLine` cells of 25 by 30 a line.
    void OpenGrid(int items, int perLine, int clip = 160, int cellHeight = 30) {
        const std::string grid = fmt::format(
            R"({{ "name": "Grid", "position": [-50, {}, 0],
                  "components": [{{ "class": "ToolkitGrid", "maxPerLine": {}, "cellWidth": 25,
                                    "cellHeight": {} }}] }})",
            clip / 2, perLine, cellHeight);
        const std::string view = R"({ "class": "Quill.UI.UISimpleGridView",
            "_grid": { "$object": "List/Grid", "$component": "ToolkitGrid" },
            "_scrollView": { "$object": "List", "$component": "ToolkitScrollView" },
            "_poolRoot": { "$object": "Pool" } })";
        Open(Screen(grid, view, "25", clip, "Vertical", cellHeight));
        gridView = screen->Find("View")->GetComponent<UISimpleGridView>();
        items_ = New<Items>(*gridView, *screen->Find("Templates/Cell"), items);
        gridView->DataSource = items_;
        itemPicks = New<ItemPicks>();
        gridView->EventDelegate = itemPicks;
    }

    void Open(const std::string& json) {
        screen = &Show(json);
        list = screen->Find("List");
        scroll = list->GetComponent<Vellum::ToolkitScrollView>();
        panel = list->GetComponent<Vellum::ToolkitPanel>();
        pool = screen->Find("Pool");
        StepFrames();
    }

    // Where an object stands on the screen, in pixels from its middle.
    float ScreenY(const SceneObject* object) const { return screen->InverseTransformPoint(object->Position()).y; }
    float ScreenX(const SceneObject* object) const { return screen->InverseTransformPoint(object->Position()).x; }
    // The clip's top and bottom on the screen.
    float ClipTop() const { return screen->InverseTransformPoint(panel->WorldCorners()[2]).y; }
    float ClipBottom() const { return screen->InverseTransformPoint(panel->WorldCorners()[0]).y; }

    // The live rows or items, in child order.
    std::vector<int> LiveRows() const {
        std::vector<int> rows;
        int lowest = -1;
        if (tableView) {
            lowest = tableView->GetFirstVisibleIndex();
        } else {
            for (const Ref<SceneObject>& cell : gridView->OnShowingCell()) {
                for (int item = 0; item < items_->items; ++item) {
                    if (gridView->GetVisibleCell(item) == cell.Get()) {
                        lowest = lowest == -1 ? item : std::min(lowest, item);
                        break;
                    }
                }
            }
        }
        if (lowest == -1)
            return rows;
        const SceneObject* content = list->Children().front().Get();
        for (const Ref<SceneObject>& child : content->Children()) {
            if (!child->ActiveSelf())
                continue;
            for (int row = lowest; row < lowest + 20000; ++row) {
                const SceneObject* cell = tableView ? tableView->GetCellByIndex(row) : gridView->GetVisibleCell(row);
                if (cell == child.Get()) {
                    rows.push_back(row);
                    break;
                }
            }
        }
        return rows;
    }

    // A finger on the first column pulls the content by `pixels` in `moves` steps, a frame each, and lets go.
    static void Fling(float pixels, int moves = 3, double seconds = 1.0 / 60) {
        const float from = pixels > 0 ? -60 : 60;
        InjectTouch({1, TouchPhase::Began, At(-40, from)});
        StepFrames(1, seconds);
        // The first move only tells a drag from a tap.
        InjectTouch({1, TouchPhase::Moved, At(-40, from + (pixels > 0 ? 12 : -12))});
        StepFrames(1, seconds);
        for (int i = 1; i <= moves; ++i) {
            InjectTouch({1, TouchPhase::Moved, At(-40, from + pixels * static_cast<float>(i) / moves)});
            StepFrames(1, seconds);
        }
        InjectTouch({1, TouchPhase::Ended, At(-40, from + pixels)});
        StepFrames(1, seconds);
    }

    static void Tap(Plinth::Vector2 at) {
        InjectTouch({1, TouchPhase::Began, at});
        StepFrames();
        InjectTouch({1, TouchPhase::Ended, at});
        StepFrames();
    }

    SceneObject* screen = nullptr;
    SceneObject* list = nullptr;
    SceneObject* pool = nullptr;
    Vellum::ToolkitScrollView* scroll = nullptr;
    Vellum::ToolkitPanel* panel = nullptr;
    UISimpleTableView* tableView = nullptr;
    UISimpleGridView* gridView = nullptr;
    Ref<Rows> source;
    Ref<Items> items_;
    Ref<Picks> picks;
    Ref<ItemPicks> itemPicks;
};

} // namespace Quill::UI::Testing
