/*
 * Places children in two passes: the first measures them all, because a column's width or a row's
 * height is known only after its last child, and the second moves each into its cell.
 */
#include "toolkit/table.h"

#include "toolkit/vellum_math.h"

#include <algorithm>

namespace Vellum {

void ToolkitTable::Place(const std::vector<Ref<SceneObject>>& children) {
    if (children.empty())
        return;
    const std::size_t count = children.size();
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : count;
    // Rounds up, so 7 children at 3 per row make 3 rows.
    const std::size_t rows = (count + perRow - 1) / perRow;

    std::vector<Bounds> bounds;
    bounds.reserve(count);
    // Columns that no child reaches get no width: 2 children with `columns` at 5 make a table of 2
    // columns.
    std::vector<float> widths(std::min(perRow, count));
    std::vector<float> heights(rows);
    for (std::size_t i = 0; i < count; ++i) {
        const SceneObject* child = children[i].Get();
        bounds.push_back(
            VellumMath::CalculateRelativeWidgetBounds(child, child, !hideInactive, true, m_ExcludeGoNameList));
        widths[i % perRow] = std::max(widths[i % perRow], bounds.back().size.x);
        heights[i / perRow] = std::max(heights[i / perRow], bounds.back().size.y);
    }

    // Each column's left edge, and each row's edge nearest the start, counted away from the start.
    std::vector<float> lefts(widths.size());
    // With a padding of 5 and columns 40 and 60 wide, the left edges are 5 and 55 and the total is
    // 120.
    float width = 0;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        lefts[column] = width + padding.x;
        width += widths[column] + 2 * padding.x;
    }
    std::vector<float> starts(rows);
    float height = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        starts[row] = height + padding.y;
        height += heights[row] + 2 * padding.y;
    }

    const Vector2 align = PivotOffset(cellAlignment);
    const Vector2 at = PivotOffset(pivot);
    const bool down = direction == Direction::Down;
    // The whole table spans [0, width] across and [-height, 0] downwards or [0, height] upwards before this shift.
    const Vector2 shift{-at.x * width, down ? (1 - at.y) * height : -at.y * height};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t column = i % perRow;
        const std::size_t row = i / perRow;
        const Bounds& box = bounds[i];
        // Going down, a row's start is its top, so its height is taken off as well to reach the
        // bottom.
        const float bottom = down ? -starts[row] - heights[row] : starts[row];
        // Subtracting the box's minimum lines up the child's visible corner, since its origin may
        // lie elsewhere within its bounds. The depth is left as it was.
        const float x = lefts[column] + align.x * (widths[column] - box.size.x) - box.Min().x;
        const float y = bottom + align.y * (heights[row] - box.size.y) - box.Min().y;
        SceneObject& child = *children[i];
        child.SetLocalPosition({x + shift.x, y + shift.y, child.LocalPosition().z});
    }
}

} // namespace Vellum
