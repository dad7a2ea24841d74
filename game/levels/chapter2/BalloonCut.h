#pragma once

namespace eng {
struct Collision2D;
class GameObject;
} // namespace eng

namespace game {

// What the knife levels share: a balloon is an object tagged "Ballon" whose animator
// boolean "Istrue" says it has been cut already.
class BalloonCut {
public:
    // Marks the balloon the knife touched as cut and returns it; nothing for anything
    // else or for a balloon already cut.
    static eng::GameObject* cut(const eng::Collision2D& collision);
};

} // namespace game
