#pragma once

#include "toolkit/layout.h"
#include "toolkit/pivot.h"

#include <vector>

namespace Vellum {

using Plinth::Vector2;

// Lays its children out in cells of one size, line by line: a horizontal grid fills rows from the left, a vertical one
// columns from the top. A child stands at its cell's corner nearest the start, whatever its widgets' size.
class ToolkitGrid : public ToolkitLayout {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    // Cells per line; 0 puts them all in one.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Which point of the span of the cells lies at its object's place.
    Vellum::Pivot pivot = Vellum::Pivot::TopLeft;

private:
    void Place(const std::vector<Ref<SceneObject>>& children) override;
};

} // namespace Vellum
