/*
 * Checks the cell positions a grid layout gives its children, and the height a content fitter
 * takes from that grid. A fixture builds one 400 x 300 group with five cells. Each test sets the
 * grid's fields first and then calls Rebuild() or Fit() itself, since no world step is run here.
 * cellCentres() turns the children's local positions into distances from the top-left corner, so
 * the expected numbers read like a page.
 */
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_test {
namespace {

using eng::GridCorner;
using eng::Rect;
using eng::Vec2;

// The centres of the children, measured from the group's top-left corner (y down).
std::vector<Vec2> cellCentres(const eng::RectTransform& group) {
    // r is in the group's own space, with y up: r.x is the left edge and r.y + r.height the top
    // one. For r = (-200, -150, 400, 300), a child at (-150, 125) comes out as (50, 25).
    Rect r = group.rect();
    std::vector<Vec2> centres;
    for (eng::Transform* t : group.children()) {
        auto& child = static_cast<eng::RectTransform&>(*t);
        // Hidden children are left out, so an index in the result counts shown children and not
        // siblings.
        if (!child.gameObject().activeSelf()) continue;
        Vec2 centre = child.localPosition().xy();
        centres.push_back({centre.x - r.x, r.y + r.height - centre.y});
    }
    return centres;
}

class GridFixture : public ::testing::Test {
protected:
    GridFixture() {
        eng::GameObject* root = world.createObject("Grid", nullptr, true);
        rect = static_cast<eng::RectTransform*>(&root->transform());
        rect->sizeDelta = {400, 300};
        grid = root->addComponent<eng::GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        for (int i = 0; i < 5; ++i) world.createObject("Cell" + std::to_string(i), rect, true);
    }
    // The world holds the objects; rect and grid are borrowed pointers into it and are not deleted
    // here.
    eng::World world;
    eng::RectTransform* rect = nullptr;
    eng::GridLayoutGroup* grid = nullptr;
};

TEST_F(GridFixture, FillsRowsFromEachStartCorner) {
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Columns at x 50 and 160, rows at y 25, 95, 165 (cell 100 x 50, spacing 10 x 20).
    struct Case {
        GridCorner corner;
        std::vector<Vec2> centres;
    };
    // The start corner changes the filling order, not the place of the block: UpperRight begins at
    // x 160, the block's second column, not at the group's right edge. Five cells in two columns
    // need three rows, so LowerLeft begins at y 165 and its fifth cell ends up alone at y 25.
    const std::vector<Case> cases = {
        {GridCorner::UpperLeft, {{50, 25}, {160, 25}, {50, 95}, {160, 95}, {50, 165}}},
        {GridCorner::UpperRight, {{160, 25}, {50, 25}, {160, 95}, {50, 95}, {160, 165}}},
        {GridCorner::LowerLeft, {{50, 165}, {160, 165}, {50, 95}, {160, 95}, {50, 25}}},
        {GridCorner::LowerRight, {{160, 165}, {50, 165}, {160, 95}, {50, 95}, {160, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        grid->startCorner = c.corner;
        grid->Rebuild();
        EXPECT_EQ(cellCentres(*rect), c.centres);
        for (eng::Transform* t : rect->children())
            EXPECT_EQ(static_cast<eng::RectTransform*>(t)->size(), (Vec2{100, 50}));
    }
}

// The 10 added to the width stands for the gap that the last column does not need. The hidden
// second child leaves no hole: the third child takes x 180, which is 20 + 110 + 50.
TEST_F(GridFixture, FlexibleGridFitsAsManyColumnsAsTheWidthHoldsAndSkipsHiddenChildren) {
    grid->paddingLeft = 20;
    grid->paddingTop = 5;
    rect->child(1)->gameObject().setActive(false);
    grid->Rebuild();
    // (400 - 20 + 10) / 110 = 3 columns; four children shown.
    EXPECT_EQ(cellCentres(*rect), (std::vector<Vec2>{{70, 30}, {180, 30}, {290, 30}, {70, 100}}));
}

TEST_F(GridFixture, AlignmentCentresTheBlockInThePaddedArea) {
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    // No padding is set, so the area is the whole rectangle. The first centre is 95 + 50 = 145
    // across and 55 + 25 = 80 down.
    grid->Rebuild();
    // The block is 210 x 190 inside 400 x 300: 95 from the left, 55 from the top.
    EXPECT_EQ(cellCentres(*rect).front(), (Vec2{145, 80}));
}

TEST_F(GridFixture, ContentSizeFitterGrowsTheContentWithItsRows) {
    grid->constraint = eng::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->paddingTop = grid->paddingBottom = 10;
    auto* fitter = rect->gameObject().addComponent<eng::ContentSizeFitter>();
    fitter->verticalFit = eng::FitMode::PreferredSize;
    fitter->Fit();
    EXPECT_EQ(rect->size(), (Vec2{400, 10 + 3 * 50 + 2 * 20 + 10}));
    // Nine cells in two columns make five rows, so the height goes from 210 to 350. Only
    // verticalFit was set, and the width checked above stayed 400.
    for (int i = 0; i < 4; ++i) world.createObject("More", rect, true);
    fitter->Fit();
    EXPECT_EQ(rect->size().y, 10 + 5 * 50 + 4 * 20 + 10);
}

} // namespace
} // namespace ui_test
