/*
 * Scrolls a list of ten thousand rows by a third of the viewport per iteration, once through the
 * toolkit's table or grid view and once through a hand-written recycler. Both sides build the same
 * Scene and use the same row heights, and near the end of the content they go back to the top. A
 * view asks its data source for cells as it needs them, while the recycler works from the
 * precomputed top of every row and has to be told to place its cells after a move. The first load
 * or placement happens before timing starts.
 */
#include "engine/application.h"
#include "engine/scene_object.h"
#include "measure.h"
#include "toolkit/grid.h"
#include "toolkit/input_relay.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/table.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/simple_grid_view.h"
#include "ui/simple_table_view.h"

#include <vector>

namespace Quill::Bench {
namespace {

using namespace Plinth;
using namespace Vellum;
using UI::UISimpleGridView;
using UI::UISimpleTableView;

constexpr int ROWS = 10000;
constexpr float VIEW_WIDTH = 400;
constexpr float VIEW_HEIGHT = 300;
constexpr float STEP = VIEW_HEIGHT / 3;
constexpr int PER_LINE = 4;
// Whole lines of the grid.
constexpr int LINES = ROWS / PER_LINE;
// Taller than a step, since a grid view adds one line per step.
constexpr float LINE_HEIGHT = 110;

// Heights run from 20 to 59 and repeat every 40 rows: rows 0 to 4 get 20, 33, 46, 59 and 32.
// Scroll length, row tops and cell heights are all derived from this function, so they agree only
// while all of them call it.
int HeightOf(int row) {
    return 20 + (row * 13) % 40;
}

// A clipping scroll view over a content object, a pool beside it and the cell template, as a window would hold them.
struct Scene {
    explicit Scene(bool grid) {
        UI::BindUI();
        SceneObject& list = SceneObject::Create("List", root);
        panel = list.AddComponent<ToolkitPanel>().Get();
        panel->SetClipping(Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, VIEW_WIDTH, VIEW_HEIGHT});
        panel->SetClipSoftness({0, 0});
        scroll = list.AddComponent<ToolkitScrollView>().Get();
        scroll->movement = ToolkitScrollView::Movement::Vertical;
        content = &SceneObject::Create("Content", &list);
        // Moves the content's origin half a view left and up. Cells are laid out from there, with
        // x growing to the right and y going negative downwards.
        content->SetLocalPosition({-VIEW_WIDTH / 2, VIEW_HEIGHT / 2, 0});
        if (grid) {
            gridLayout = content->AddComponent<ToolkitGrid>().Get();
            gridLayout->maxPerLine = PER_LINE;
            gridLayout->cellWidth = VIEW_WIDTH / PER_LINE;
            gridLayout->cellHeight = LINE_HEIGHT;
        } else {
            table = content->AddComponent<ToolkitTable>().Get();
            table->columns = 1;
        }
        pool = &SceneObject::Create("Pool", root);
        cell = SceneObject::CreateTemplate("Cell");
        const Ref<ToolkitTexture> texture = cell->AddComponent<ToolkitTexture>();
        // With the pivot at the top left, a cell's position is its upper left corner, which is
        // what HandRecycler::Show sets.
        texture->SetPivot(Pivot::TopLeft);
        texture->SetDimensions(static_cast<int>(grid ? VIEW_WIDTH / PER_LINE : VIEW_WIDTH),
                               static_cast<int>(grid ? LINE_HEIGHT : 30));
        cell->AddComponent<ToolkitInputRelay>();
    }
    // Takes down everything created under the root: the list, its content, the pool and the view's
    // holder.
    ~Scene() { root->DestroyImmediate(); }

    // Initialised before the constructor's body runs, which already hangs the list and the pool
    // under it.
    SceneObject* root = &SceneObject::Create("Root");
    ToolkitPanel* panel = nullptr;
    ToolkitScrollView* scroll = nullptr;
    SceneObject* content = nullptr;
    // One of these two layouts is set, according to the constructor's flag; the other stays null.
    ToolkitTable* table = nullptr;
    ToolkitGrid* gridLayout = nullptr;
    SceneObject* pool = nullptr;
    Ref<SceneObject> cell;
};

class Rows final : public UI::UISimpleTableViewDataSource {
public:
    Rows(UISimpleTableView& view, SceneObject& cell) : m_View(&view), m_Cell(&cell) {}
    std::uint32_t NumberOfRows() override { return ROWS; }
    // Takes a used cell if the view has one and allocates only otherwise. The height is set in
    // both cases, because a reused cell still has that of the row it showed before.
    Ref<SceneObject> CellForRowAtIndex(int index) override {
        Ref<SceneObject> cell = m_View->DequeueReusableCellWithIdentifier("row");
        if (!cell)
            cell = m_View->AllocNewCellWithIdentifier(m_Cell.Get(), "row");
        cell->GetComponent<ToolkitTexture>()->SetHeight(HeightOf(index));
        return cell;
    }

private:
    Handle<UISimpleTableView> m_View;
    Handle<SceneObject> m_Cell;
};

class Items final : public UI::UISimpleGridViewDataSource {
public:
    Items(UISimpleGridView& view, SceneObject& cell) : m_View(&view), m_Cell(&cell) {}
    int NumberOfItems() override { return ROWS; }
    // Grid cells all have the template's size and no content of their own, so the index plays no
    // part.
    Ref<SceneObject> CellForItemAtIndex(int /*index*/) override {
        Ref<SceneObject> cell = m_View->DequeueReusableCellWithIdentifier("item");
        if (!cell)
            cell = m_View->AllocNewCellWithIdentifier(m_Cell.Get(), "item");
        return cell;
    }

private:
    Handle<UISimpleGridView> m_View;
    Handle<SceneObject> m_Cell;
};

template <class View>
View& AddView(Scene& scene) {
    SceneObject& holder = SceneObject::Create("View", scene.root);
    // Kept inactive until the scroll view, pool and layout are assigned, so that the view first
    // becomes active with all of them in place.
    holder.SetActive(false);
    View& view = *holder.AddComponent<View>();
    view._scrollView = scene.scroll;
    view._poolRoot = scene.pool;
    if constexpr (std::is_same_v<View, UISimpleTableView>)
        view._table = scene.table;
    else
        view._grid = scene.gridLayout;
    holder.SetActive(true);
    return view;
}

// Content moved past the end starts again from the top.
bool AtEnd(const Scene& scene, float length) {
    // True when one more step would bring the bottom of the viewport to the end or beyond. The
    // table's rows add up to 395000, so it turns true at an offset of 394600; the grid is 2500
    // lines of 110, or 275000, and turns at 274600.
    return scene.content->Parent()->LocalPosition().y + VIEW_HEIGHT + STEP >= length;
}

void ScrollTableView(benchmark::State& state) {
    Scene scene(false);
    auto& view = AddView<UISimpleTableView>(scene);
    view.dataSource = New<Rows>(view, *scene.cell);
    view.LoadData(0, false);
    float length = 0;
    for (int row = 0; row < ROWS; ++row)
        length += static_cast<float>(HeightOf(row));
    for (auto _ : state) {
        if (AtEnd(scene, length))
            view.LoadData(0, false);
        // The loop makes no other call for an ordinary step, so the view's recycling has to be set
        // off by the move itself.
        scene.scroll->MoveRelative({0, STEP, 0});
    }
    Application::Shutdown();
}

// What a list that knows its rows' heights does: the rows that meet the viewport, found from their running tops,
// live in a window of the row order; rows that leave it go back to the pool and rows that enter come out of it.
class HandRecycler {
public:
    HandRecycler(Scene& scene, std::vector<float> tops, int perLine, float lineHeight)
        : m_Scene(&scene), m_Tops(std::move(tops)), m_PerLine(perLine), m_LineHeight(lineHeight) {}

    // Handles forward movement only: rows leave at the front and enter at the back. Going back up
    // needs Restart first. Parking comes before showing so that freed cells serve the entering
    // rows. In the table, offset 0 shows rows 0 to 7; at 100, rows 0 to 2 end at or above the edge
    // and are parked, and rows 8 and 9 take over two of their cells.
    void Place() {
        const float seen = m_Scene->content->Parent()->LocalPosition().y;
        while (!m_Live.empty() && Bottom(m_Live.front().first) <= seen) {
            Park(m_Live.front().second);
            m_Live.erase(m_Live.begin());
        }
        // With nothing live, after a restart or a jump past all live rows, the start is searched
        // for; otherwise the window continues from its last row.
        int next = m_Live.empty() ? FirstMeeting(seen) : m_Live.back().first + 1;
        while (next < static_cast<int>(m_Tops.size()) && Top(next) < seen + VIEW_HEIGHT)
            Show(next++);
    }

    // Empties the window but keeps the cells in the pool, so the next Place can reuse them.
    void Restart() {
        for (const auto& [row, cell] : m_Live)
            Park(cell);
        m_Live.clear();
    }

private:
    float Top(int row) const { return m_Tops[static_cast<std::size_t>(row)]; }
    float Bottom(int row) const {
        return m_PerLine > 1 ? Top(row) + m_LineHeight : Top(row) + static_cast<float>(HeightOf(row));
    }
    int FirstMeeting(float seen) const {
        // Finds the first top beyond the offset, then steps back one line. At offset 100 the table
        // finds row 4, whose top is 158, and returns row 3, which spans 99 to 158; the grid finds
        // item 4 and returns item 0. The maximum covers an offset above the first row.
        const auto found = std::upper_bound(m_Tops.begin(), m_Tops.end(), seen);
        return std::max(0, static_cast<int>(found - m_Tops.begin()) - m_PerLine);
    }

    void Show(int row) {
        Ref<SceneObject> cell;
        if (m_Pool.empty()) {
            cell = m_Scene->cell->Instantiate(m_Scene->content);
        } else {
            cell = std::move(m_Pool.back());
            m_Pool.pop_back();
            cell->SetParent(m_Scene->content, false);
            cell->SetActive(true);
        }
        // A pooled cell keeps its former row's height, so it is set again here; grid cells never
        // change theirs.
        if (m_PerLine == 1)
            cell->GetComponent<ToolkitTexture>()->SetHeight(HeightOf(row));
        // Item 6 of the grid is in column 2, so it gets x = 200.
        const float x = m_PerLine > 1 ? static_cast<float>(row % m_PerLine) * VIEW_WIDTH / m_PerLine : 0;
        cell->SetLocalPosition({x, -Top(row), 0});
        m_Live.emplace_back(row, cell);
    }

    void Park(const Ref<SceneObject>& cell) {
        cell->SetParent(m_Scene->pool, false);
        cell->SetActive(false);
        m_Pool.push_back(cell);
    }

    Scene* m_Scene;
    // Must be in ascending order for the binary search; items on one grid line share a value.
    std::vector<float> m_Tops;
    int m_PerLine;
    float m_LineHeight;
    // Consecutive rows in ascending order, which lets Place look only at the two ends.
    std::vector<std::pair<int, Ref<SceneObject>>> m_Live;
    std::vector<Ref<SceneObject>> m_Pool;
};

void Recycle(benchmark::State& state, bool grid) {
    Scene scene(grid);
    std::vector<float> tops(ROWS);
    float length = 0;
    for (int row = 0; row < ROWS; ++row) {
        const int line = row / PER_LINE;
        tops[static_cast<std::size_t>(row)] = grid ? static_cast<float>(line) * LINE_HEIGHT : length;
        length += static_cast<float>(HeightOf(row));
    }
    if (grid)
        length = static_cast<float>(LINES) * LINE_HEIGHT;
    HandRecycler recycler(scene, std::move(tops), grid ? PER_LINE : 1, LINE_HEIGHT);
    recycler.Place();
    for (auto _ : state) {
        if (AtEnd(scene, length)) {
            // The window is emptied before the list moves back to offset 0. The usual step then
            // follows, so the next Place starts from an offset of 100 and finds its first row by
            // search.
            recycler.Restart();
            scene.scroll->MoveRelative({0, -scene.content->Parent()->LocalPosition().y, 0});
        }
        scene.scroll->MoveRelative({0, STEP, 0});
        recycler.Place();
    }
    Application::Shutdown();
}

void RecycleRows(benchmark::State& state) {
    Recycle(state, false);
}

void ScrollGridView(benchmark::State& state) {
    Scene scene(true);
    auto& view = AddView<UISimpleGridView>(scene);
    view.DataSource = New<Items>(view, *scene.cell);
    view.LoadData();
    const float length = static_cast<float>(LINES) * LINE_HEIGHT;
    for (auto _ : state) {
        if (AtEnd(scene, length))
            view.LoadData();
        scene.scroll->MoveRelative({0, STEP, 0});
    }
    Application::Shutdown();
}

void RecycleItems(benchmark::State& state) {
    Recycle(state, true);
}

const Measure g_List("list.scroll", ScrollTableView, RecycleRows);
const Measure g_Grid("grid.scroll", ScrollGridView, RecycleItems);

} // namespace
} // namespace Quill::Bench
