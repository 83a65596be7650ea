// Grid layout.
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine {

// Arranges children in equal cells. GridShape settles the column and row counts, which
// PreferredSize turns into a size and Arrange into cell positions, so both must use the same
// shape. Positions are measured from the left and top padding, and the start corner is applied by
// mirroring cell indices.
ENGINE_TYPE_DEFINE(GridLayout, "Engine.GridLayout")

void GridLayout::GridShape(int32_t& columns, int32_t& rows) const {
    const int32_t count = static_cast<int32_t>(LayoutChildren().size());
    // An empty grid is shaped as if it had one child, so neither count becomes zero.
    const int32_t n = std::max(1, count);
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        // Division rounding up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The setter
        // keeps constraintCount_ at 1 or more, so the divisor is not zero.
        rows = (n + columns - 1) / columns;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (n + rows - 1) / rows;
    } else {
        const RectTransform* self = sceneObject()->rectTransform();
        const float width = self ? self->rect().width - padding().left - padding().right : cellSize_.x;
        // Each column but the last is followed by a gap, so one extra spacing makes the division
        // come out even: width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001
        // keeps float rounding from losing a column that just fits, and a width below one cell
        // still gives one column.
        columns = std::max(
            1, static_cast<int32_t>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        // Without this cap, a wide grid with few children would count empty columns as used, and
        // alignment would be off.
        columns = std::min(columns, n);
        rows = (n + columns - 1) / columns;
    }
}

// With a flexible constraint the result depends on the rectangle's current width, since that
// decides the columns.
Vector2 GridLayout::PreferredSize() const {
    int32_t columns = 1, rows = 1;
    GridShape(columns, rows);
    const Padding& p = padding();
    return {p.left + p.right + static_cast<float>(columns) * cellSize_.x +
                static_cast<float>(columns - 1) * spacing_.x,
            p.top + p.bottom + static_cast<float>(rows) * cellSize_.y +
                static_cast<float>(rows - 1) * spacing_.y};
}

void GridLayout::Arrange() {
    RectTransform* self = sceneObject()->rectTransform();
    if (self == nullptr) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    int32_t columns = 1, rows = 1;
    GridShape(columns, rows);
    const Padding& p = padding();
    const Vector2 area = self->rect().size();
    const float usedW =
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float usedH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const Vector2 align = AlignmentFraction();
    // Only leftover space is shared out by alignment: an area of 400 with 10 padding on each side
    // and 320 used leaves 60, so centering starts at 40. A grid too big for its area starts at the
    // padding and runs over the far edge.
    const float startX = p.left + std::max(0.0f, area.x - p.left - p.right - usedW) * align.x;
    const float startY = p.top + std::max(0.0f, area.y - p.top - p.bottom - usedH) * align.y;
    const bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
    const bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        // With 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling by rows, and in
        // column 2, row 0 when filling by columns.
        int32_t column = startAxis_ == GridAxis::Horizontal ? index % columns : index / rows;
        int32_t row = startAxis_ == GridAxis::Horizontal ? index / columns : index % rows;
        // Mirroring the index keeps the block in place and reverses its filling: column 0 of 3
        // becomes column 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        Place(*children[i], startX + static_cast<float>(column) * (cellSize_.x + spacing_.x),
              startY + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_);
    }
}

void GridLayout::CloneInto(Component& copy, const CloneMap& map) const {
    LayoutGroup::CloneInto(copy, map);
    auto& c = static_cast<GridLayout&>(copy);
    c.cellSize_ = cellSize_;
    c.spacing_ = spacing_;
    c.startCorner_ = startCorner_;
    c.startAxis_ = startAxis_;
    c.constraint_ = constraint_;
    c.constraintCount_ = constraintCount_;
}

}  // namespace engine
