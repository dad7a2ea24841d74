/*
 * Counts the corners of one rectangle that fall inside another, and answers three questions by
 * comparing that count with 1, 2 and 4.
 */
#include "game/levels/chapter1/CornerTest.h"

#include "engine/core/RectTransform.h"

namespace game {

int CornerTest::cornersOn(const eng::RectTransform& piece, const eng::RectTransform& area) {
    const eng::Rect bounds = area.rect();
    int count = 0;
    // Corners are moved into the area's own space, so a turned or scaled area can still be tested
    // as a plain rectangle.
    for (const eng::Vec3& corner : piece.worldCorners())
        if (bounds.contains(area.inverseTransformPoint(corner).xy())) ++count;
    return count;
}

bool CornerTest::touches(const eng::RectTransform& piece, const eng::RectTransform& area) {
    // A piece that covers the area with all its corners outside counts 0 and does not touch.
    return cornersOn(piece, area) >= 1;
}

bool CornerTest::halfOn(const eng::RectTransform& piece, const eng::RectTransform& area) {
    return cornersOn(piece, area) >= 2;
}

bool CornerTest::inside(const eng::RectTransform& piece, const eng::RectTransform& area) {
    return cornersOn(piece, area) == 4;
}

} // namespace game
