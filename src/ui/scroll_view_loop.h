#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vellum {
class ToolkitScrollView;
class ToolkitWidget;
} // namespace Vellum

namespace Quill::UI {

// A small recycling list for script windows, on a scroll view's object: of a list of integers it keeps copies of one
// item template only around what the clip shows. Each frame it adds at most one item at each end while the end item is
// visible, and drops an end item once it and its neighbour are both out of sight; dropped items wait in a pool of
// three for reuse. Every fill tells `OnItemInit` the item and its integer. With `maxPerLine` above 1 the items stand
// in a grid by their index, otherwise in one line along the scroll view's axis. Main thread only.
class UIScrollViewLoop : public Plinth::Behaviour {
public:
    enum class ArrangementDir { Horizontal, Vertical };
    using DelegateHandler = Callback<void(Plinth::SceneObject*, int)>;

    // One copy of the template: its widget, the child named "widget", gives its size and whether it is seen.
    class LoopItemInfo : public Object {
    public:
        Handle<Plinth::SceneObject> itemObj;
        Handle<Vellum::ToolkitWidget> widget;
        // -1 while parked or new.
        int dataIndex = -1;
        // (-1, -1) while parked.
        Plinth::Vector2 gridPos;
    };

    // A grid of Horizontal fills rows from the left, one of Vertical columns from the top.
    ArrangementDir arrangement = ArrangementDir::Horizontal;
    Handle<Plinth::SceneObject> itemParent;
    // 0 or 1 lays the items in one line.
    int maxPerLine = 0;
    Plinth::Vector2 itemGap{1, 1};
    Handle<Vellum::ToolkitScrollView> scrollView;
    Handle<Plinth::SceneObject> itemObj;
    std::vector<int> datasList;
    // The live items in data order.
    std::vector<Ref<LoopItemInfo>> itemsList;
    Ref<LoopItemInfo> firstItem;
    Ref<LoopItemInfo> lastItem;
    DelegateHandler OnItemInit;
    // Parked items, oldest first.
    std::vector<Ref<LoopItemInfo>> itemLoop;

    // Starts a new list: what lay under `itemParent` is destroyed, not reused.
    void Init(Plinth::SceneObject* itemTemplate, const std::vector<int>& datas, DelegateHandler onItemInit);
    // Lays the live items out again from the first one.
    void RefreshPosition();

protected:
    void OnUpdate() override;

private:
    void Validate();
    // A parked item, or a new copy; null when the copy has no widget to measure.
    Ref<LoopItemInfo> GetItem();
    void PutBack(const Ref<LoopItemInfo>& item);
    void Fill(LoopItemInfo& item, int index);
    void PlaceAfter(LoopItemInfo& item, const LoopItemInfo& before) const;
    void PlaceBefore(LoopItemInfo& item, const LoopItemInfo& after) const;
    void PlaceInGrid(LoopItemInfo& item) const;
    bool VerticalLine() const;

    // A template without a widget is not copied again until the next `Init`.
    bool m_Unusable = false;
    // Counts the calls of `Init`.
    std::uint64_t m_Generation = 0;
    std::optional<std::uint64_t> m_FailedFrame;
};

} // namespace Quill::UI
