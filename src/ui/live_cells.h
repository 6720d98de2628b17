#pragma once

#include "base/callback.h"
#include "base/function_ref.h"
#include "engine/scene_object.h"
#include "script/value.h"
#include "toolkit/vellum_math.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellum {
class ToolkitPanel;
class ToolkitScrollView;
} // namespace Vellum

namespace Quill::UI {

// Entries in their order of insertion. Removing one moves the entries on its nearer side, so that the oldest goes as
// cheaply as the newest, as cells leave a list from either end; once it has held its most entries it never allocates.
template <class T>
class OrderedEntries {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    iterator begin() { return m_Items.begin() + Head(); }
    iterator end() { return m_Items.end(); }
    const_iterator begin() const { return m_Items.begin() + Head(); }
    const_iterator end() const { return m_Items.end(); }
    std::size_t size() const { return m_Items.size() - m_Head; }
    bool empty() const { return size() == 0; }
    T& front() { return m_Items[m_Head]; }
    const T& front() const { return m_Items[m_Head]; }

    template <class... Args>
    void emplace_back(Args&&... args) {
        // The room that removals left at the front is taken back before the storage would grow.
        if (m_Head > 0 && m_Items.size() == m_Items.capacity()) {
            m_Items.erase(m_Items.begin(), begin());
            m_Head = 0;
        }
        m_Items.emplace_back(std::forward<Args>(args)...);
    }

    void erase(const_iterator at) {
        const auto index = at - m_Items.cbegin();
        if (static_cast<std::size_t>(index) - m_Head < size() / 2) {
            std::move_backward(begin(), m_Items.begin() + index, m_Items.begin() + index + 1);
            m_Items[m_Head++] = T{};
        } else {
            m_Items.erase(m_Items.begin() + index);
        }
        if (m_Head == m_Items.size())
            clear();
    }

    void clear() {
        m_Items.clear();
        m_Head = 0;
    }

private:
    std::ptrdiff_t Head() const { return static_cast<std::ptrdiff_t>(m_Head); }

    std::vector<T> m_Items;
    std::size_t m_Head = 0;
};

// The cells of one live cell map and the pools of parked cells by name, shared by the table and the grid view. Both
// keep their order of insertion and, once warm, never allocate.
struct LiveCells {
    OrderedEntries<std::pair<Ref<Plinth::SceneObject>, int>> cellToIndex;
    OrderedEntries<std::pair<int, Ref<Plinth::SceneObject>>> indexToCell;

    bool Contains(const Plinth::SceneObject* cell) const;
    // -1 for a cell that is not live.
    int IndexOf(const Plinth::SceneObject* cell) const;
    Plinth::SceneObject* CellOf(int index) const;
    // For a cell that is not live. Answers false, and keeps the earlier entry, when the index has a cell already.
    bool Add(Plinth::SceneObject* cell, int index);
    void Remove(const Plinth::SceneObject* cell);
    bool Empty() const { return cellToIndex.empty(); }
};

struct CellPools {
    std::vector<std::pair<std::string, std::vector<Ref<Plinth::SceneObject>>>> pools;

    // The first parked cell of that name, taken out of its pool.
    Ref<Plinth::SceneObject> Take(std::string_view identifier);
    void Park(Plinth::SceneObject& cell);
    bool Holds(const Plinth::SceneObject* cell) const;
    // Removes the children of `parent` that are not parked: with no pool root, parked cells wait under the list.
    void RemoveUnparked(Plinth::SceneObject& parent) const;
};

// What a data source or a delegate that a script's table stands for keeps: the table.
class ScriptSource {
public:
    explicit ScriptSource(Script::Table table) : m_Table(std::move(table)) {}
    const Script::Table& ScriptTable() const { return m_Table; }

protected:
    ~ScriptSource() = default;

private:
    Script::Table m_Table;
};

// The text of `failure`, raised by the `method` of a list's data source or delegate `source`. When a script's table
// stands for the source, the frame of its function is named as that method of the script class around `list` (see
// `ScriptClassAround`), the way a window's own methods are.
std::string NameSourceFailure(const Script::Error& failure, const Object& source, std::string_view method,
                              Plinth::SceneObject& list);

// Runs `call`, compiled code's call of the `method` of `source`; a script error that it raises names the method.
template <class Call>
decltype(auto) CallSource(const Object& source, std::string_view method, Plinth::SceneObject& list, const Call& call) {
    try {
        return call();
    } catch (const Script::Error& failure) {
        throw Script::Error(NameSourceFailure(failure, source, method, list));
    }
}

// Marks the time a data source's code runs. The pass that called it still walks the cells it collected, so a reload
// asked for from inside refuses, and a scroll it causes is left to that pass.
class FillGuard {
public:
    class Scope {
    public:
        explicit Scope(const FillGuard& guard) : m_Guard(guard) { ++m_Guard.m_Depth; }
        ~Scope() { --m_Guard.m_Depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const FillGuard& m_Guard;
    };

    bool Active() const { return m_Depth > 0; }
    // Throws, naming `operation`, while a data source's code runs.
    void Refuse(std::string_view operation) const;

private:
    mutable int m_Depth = 0;
};

// The most cells a list keeps live: the ceiling for cells that take no room or a fill factor out of reason.
inline constexpr int MAX_LIVE_CELLS = 512;
inline constexpr float MAX_FILL_FACTOR = 8;

// The world box around the enabled widgets of `cell` and its active descendants, as the toolkit measures it, but
// without allocating: it runs for every live cell at every scroll step.
Vellum::Bounds AbsoluteCellBounds(const Plinth::SceneObject& cell, std::span<const std::string> exclude = {});

// The box around a cell's widgets in its own space, as the toolkit measures it.
Vellum::Bounds OwnCellBounds(const Plinth::SceneObject& cell, std::span<const std::string> exclude = {});

// The boxes around a cell's widgets in its own space and in the world, as the toolkit measures them: a cell of one
// widget is measured once.
struct CellBox {
    Vellum::Bounds own;
    Vellum::Bounds world;
};
CellBox MeasureCell(const Plinth::SceneObject& cell, std::span<const std::string> exclude = {});

// What the table and the grid view share: the live cells and the pools, the active children a pass walks, the guard
// around the data source's code, and the listener on the scroll view's panel. `list` is the object the live cells
// are children of. Main thread only.
class CellRecycler {
public:
    // Where the panel shows content, in the world: x0, y0 at the bottom left, x2, y2 at the top right.
    struct View {
        float x0, y0, x2, y2;
    };

    LiveCells live;
    CellPools pools;
    std::vector<Ref<Plinth::SceneObject>> children;
    FillGuard filling;

    // Runs a data source's cell callback under the fill guard. The cells that a failing callback took under `list`
    // and did not hand back are parked again. A script's failure leaves the row without a cell and is logged, once a
    // frame at most, since a list asks again every frame; any other failure is raised.
    Ref<Plinth::SceneObject> Ask(FunctionRef<Ref<Plinth::SceneObject>()> callback, Plinth::SceneObject* list,
                                 Plinth::SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
                                 const Callback<void(Plinth::SceneObject*)>& click);
    // A parked cell of that name, active again under `list`, or null.
    Ref<Plinth::SceneObject> Dequeue(std::string_view identifier, Plinth::SceneObject* list);
    static Ref<Plinth::SceneObject> Alloc(Plinth::SceneObject* list, const Plinth::SceneObject* cellTemplate,
                                          const std::string& identifier);
    // Inactive, under the pool root when there is one, and no longer heard.
    void Park(Plinth::SceneObject& cell, Plinth::SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
              const Callback<void(Plinth::SceneObject*)>& click);
    void Recycle(Plinth::SceneObject& cell, Plinth::SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
                 const Callback<void(Plinth::SceneObject*)>& click);
    // Parks every live cell and removes whatever else is under `list`.
    void Clear(Plinth::SceneObject* list, Plinth::SceneObject* poolRoot, Vellum::ToolkitScrollView* view,
               const Callback<void(Plinth::SceneObject*)>& click);
    // The active children of `list`, in order, into `children`.
    void Collect(const Plinth::SceneObject* list);
    static Plinth::SceneObject* FirstActive(const Plinth::SceneObject& list);
    static Plinth::SceneObject* LastActive(const Plinth::SceneObject& list);

    void Listen(Vellum::ToolkitScrollView* view, const Callback<void(Vellum::ToolkitPanel&)>& listener);
    void StopListening(const Callback<void(Vellum::ToolkitPanel&)>& listener);

    static View ViewCorners(const Vellum::ToolkitScrollView* view);
    static float ViewportLength(const Vellum::ToolkitScrollView* view, bool vertical);

private:
    Handle<Vellum::ToolkitPanel> m_ListenedPanel;
    std::optional<std::uint64_t> m_FailedFrame;
};

} // namespace Quill::UI
