#pragma once

namespace eng {
class RectTransform;
} // namespace eng

namespace game {

// How far one picture of a level's overlay canvas lies on another: the number of its
// four world corners that fall inside the other's rectangle (edges included). On an
// overlay canvas world points are screen points, so this judges what the player sees.
class CornerTest {
public:
    static int cornersOn(const eng::RectTransform& piece, const eng::RectTransform& area);

    // At least one corner: the piece touches the area.
    static bool touches(const eng::RectTransform& piece, const eng::RectTransform& area);
    // At least two corners: a whole side of the piece is on the area.
    static bool halfOn(const eng::RectTransform& piece, const eng::RectTransform& area);
    // All four corners: the piece lies inside the area.
    static bool inside(const eng::RectTransform& piece, const eng::RectTransform& area);
};

} // namespace game
