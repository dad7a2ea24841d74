#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

namespace game {

// Pieces stacked on a base in a required order. A picked-up piece is drawn on top of
// the others, so the drawing order is the order in which the pieces were last picked
// up; the stack is right when every piece touches the base and that order is the
// order of `otherRects`. The base is its parent's first child, the pieces the others.
class Level68 : public Level {
public:
    eng::Ref<eng::RectTransform> bun0;
    std::vector<eng::Ref<eng::RectTransform>> otherRects;

    // At the drag start of a piece, with the piece.
    void StartMoveObj(eng::GameObject* piece);
    // At the drag end of each piece.
    void CheckToWin();

private:
    bool everyPieceTouchesTheBase() const;
    bool stackedInOrder() const;
};

} // namespace game
