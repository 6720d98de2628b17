/*
 * Turns each child's index into a column and a row and sets its local position from them, shifted
 * so that the pivot's point of the whole span falls on the grid's origin.
 */
#include "toolkit/grid.h"

#include <algorithm>

namespace Vellum {

void ToolkitGrid::Place(const std::vector<Ref<SceneObject>>& children) {
    // With no children and no limit, perLine would be 0 and the division below would fail.
    if (children.empty())
        return;
    const std::size_t count = children.size();
    const std::size_t perLine = maxPerLine > 0 ? static_cast<std::size_t>(maxPerLine) : count;
    // Rounded up, so that 7 children at 3 per line make 3 lines.
    const std::size_t lines = (count + perLine - 1) / perLine;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const std::size_t across = horizontal ? std::min(perLine, count) : lines;
    const std::size_t downwards = horizontal ? lines : std::min(perLine, count);

    const Vector2 at = PivotOffset(pivot);
    // The span runs between the first and last cells' positions, hence the minus one. Three
    // columns of width 200 with at.x 0.5 shift by -200 and stand at -200, 0 and 200.
    const Vector2 shift{-at.x * static_cast<float>(across - 1) * cellWidth,
                        (1 - at.y) * static_cast<float>(downwards - 1) * cellHeight};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t x = horizontal ? i % perLine : i / perLine;
        const std::size_t y = horizontal ? i / perLine : i % perLine;
        SceneObject& child = *children[i];
        child.SetLocalPosition({static_cast<float>(x) * cellWidth + shift.x,
                                -static_cast<float>(y) * cellHeight + shift.y, child.LocalPosition().z});
    }
}

} // namespace Vellum
