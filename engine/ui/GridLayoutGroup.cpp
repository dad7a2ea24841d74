/*
 * Turns a child count and a rectangle into a grid of equal cells, then positions and sizes the
 * children in it. Rebuild gets the column and row counts, lets the base class align the block
 * those cells occupy, and walks the children in order, turning each index into a cell and the cell
 * into an inset from the top left. preferredSize answers from the same counts without moving
 * anything.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// A row of n cells has only n - 1 gaps, so one gap is added to the free length before dividing by
// cell plus gap. With length 320, no padding, cells of 100 and a gap of 10, 330 / 110 gives 3. The
// 0.001 keeps rounding error from losing a cell that fits exactly, and at least one is returned
// even when none fits.
int fitting(float length, float padding, float cell, float gap) {
    if (cell + gap <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((length - padding + gap + 0.001f) / (cell + gap))));
}

float span(int cells, float cell, float gap) { return cells <= 0 ? 0 : cells * cell + (cells - 1) * gap; }

} // namespace

int GridLayoutGroup::columnsFor(int childCount) const {
    switch (constraint) {
    case GridConstraint::FixedColumnCount: return std::max(1, constraintCount);
    case GridConstraint::FixedRowCount: return std::max(1, ceilDiv(childCount, std::max(1, constraintCount)));
    case GridConstraint::Flexible: break;
    }
    RectTransform* rect = ownRect();
    return fitting(rect ? rect->size().x : 0, paddingLeft + paddingRight, cellSize.x, spacing.x);
}

int GridLayoutGroup::rowsFor(int childCount) const {
    switch (constraint) {
    case GridConstraint::FixedRowCount: return std::max(1, constraintCount);
    case GridConstraint::FixedColumnCount: return std::max(1, ceilDiv(childCount, std::max(1, constraintCount)));
    case GridConstraint::Flexible: break;
    }
    RectTransform* rect = ownRect();
    return fitting(rect ? rect->size().y : 0, paddingTop + paddingBottom, cellSize.y, spacing.y);
}

void GridLayoutGroup::Rebuild() {
    auto children = layoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = columnsFor(n);
    int rows = rowsFor(n);
    bool byRows = startAxis == GridAxis::Horizontal;
    int perLine = byRows ? columns : rows;
    // The block that gets aligned covers only the cells in use. Three children in a grid with room
    // for five columns count as three, so centring centres the three and not the empty space
    // beside them.
    int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, ceilDiv(n, perLine));
    int usedRows = byRows ? std::clamp(rows, 1, ceilDiv(n, perLine)) : std::clamp(rows, 1, n);

    Vec2 start{startOffset(0, span(usedColumns, cellSize.x, spacing.x)),
               startOffset(1, span(usedRows, cellSize.y, spacing.y))};
    // The arithmetic relies on the order of GridCorner: odd values are the right corners, values
    // from 2 up the lower ones. Reordering the enum would change where filling starts.
    int corner = static_cast<int>(startCorner);
    bool fromRight = corner % 2 == 1;
    bool fromBottom = corner / 2 == 1;
    for (int i = 0; i < n; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Vec2 inset{start.x + (cellSize.x + spacing.x) * column, start.y + (cellSize.y + spacing.y) * row};
        placeChild(*children[i], inset, cellSize);
    }
}

Vec2 GridLayoutGroup::preferredSize() const {
    int n = static_cast<int>(layoutChildren().size());
    // A flexible grid asks for the width of a nearly square block but for the height its current
    // width leads to. Ten children ask for 4 columns, and for 2 rows if 5 columns fit now.
    int columns = constraint == GridConstraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                         : columnsFor(n);
    int rows = constraint == GridConstraint::Flexible ? ceilDiv(n, columnsFor(n)) : rowsFor(n);
    if (n == 0) columns = rows = 0;
    return {paddingLeft + paddingRight + span(columns, cellSize.x, spacing.x),
            paddingTop + paddingBottom + span(rows, cellSize.y, spacing.y)};
}

ENGINE_REGISTER(GridLayoutGroup, LayoutGroup) {
    type.field("cellSize", &GridLayoutGroup::cellSize);
    type.field("spacing", &GridLayoutGroup::spacing);
    type.field("startCorner", &GridLayoutGroup::startCorner);
    type.field("startAxis", &GridLayoutGroup::startAxis);
    type.field("constraint", &GridLayoutGroup::constraint);
    type.field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace eng
