#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the children in a grid of equal cells, filling rows (or columns) from the
// start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize = {100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Rebuild() override;
    Vec2 preferredSize() const override;

    // Columns and rows the grid uses for this many children in its current rectangle.
    int columnsFor(int childCount) const;
    int rowsFor(int childCount) const;
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::GridCorner, {"UpperLeft", eng::GridCorner::UpperLeft}, {"UpperRight", eng::GridCorner::UpperRight},
                  {"LowerLeft", eng::GridCorner::LowerLeft}, {"LowerRight", eng::GridCorner::LowerRight});
ENGINE_ENUM_NAMES(eng::GridAxis, {"Horizontal", eng::GridAxis::Horizontal}, {"Vertical", eng::GridAxis::Vertical});
ENGINE_ENUM_NAMES(eng::GridConstraint, {"Flexible", eng::GridConstraint::Flexible},
                  {"FixedColumnCount", eng::GridConstraint::FixedColumnCount},
                  {"FixedRowCount", eng::GridConstraint::FixedRowCount});
