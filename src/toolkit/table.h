#pragma once

#include "toolkit/layout.h"
#include "toolkit/pivot.h"

#include <string>
#include <vector>

namespace Vellum {

using Plinth::Vector2;

// Lays its children out in rows and columns, each cell as large as the widest child of its column and the highest
// of its row, measured by their widgets. Each cell has `padding` on every side, so neighbours are twice that apart.
class ToolkitTable : public ToolkitLayout {
public:
    enum class Direction { Down, Up };

    // Children per row; 0 puts them all in one.
    int columns = 0;
    Direction direction = Direction::Down;
    // Which point of the whole table lies at its object's place.
    Vellum::Pivot pivot = Vellum::Pivot::TopLeft;
    // Where a child smaller than its cell sits in it.
    Vellum::Pivot cellAlignment = Vellum::Pivot::TopLeft;
    Vector2 padding;
    // The scroll view above it keeps the content within its panel after each placing.
    bool keepWithinPanel = false;
    // Children by these names, and everything below them, take no room.
    std::vector<std::string> m_ExcludeGoNameList;

private:
    void Place(const std::vector<Ref<SceneObject>>& children) override;
    bool KeepsWithinPanel() const override { return keepWithinPanel; }
};

} // namespace Vellum
