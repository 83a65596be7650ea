// Places the children in cells of one size, row by row (or column by column), from a chosen
// corner; the number of columns or rows is flexible or fixed.
#pragma once

#include <cstdint>

#include "engine/object/DrawnVersion.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : uint8_t { Horizontal, Vertical };
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public LayoutGroup {
    ENGINE_TYPE(GridLayout, LayoutGroup)
    GridLayout() = default;

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size) { drawn::Set(cellSize_, size); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing) { drawn::Set(spacing_, spacing); }
    GridCorner startCorner() const { return startCorner_; }
    void setStartCorner(GridCorner corner) { drawn::Set(startCorner_, corner); }
    GridAxis startAxis() const { return startAxis_; }
    void setStartAxis(GridAxis axis) { drawn::Set(startAxis_, axis); }
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint constraint) { drawn::Set(constraint_, constraint); }
    int32_t constraintCount() const { return constraintCount_; }
    void setConstraintCount(int32_t count) { drawn::Set(constraintCount_, count < 1 ? 1 : count); }

    // Columns and rows for the current children and width.
    void GridShape(int32_t& columns, int32_t& rows) const;
    Vector2 PreferredSize() const override;
    void Arrange() override;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int32_t constraintCount_ = 2;
};

}  // namespace engine
