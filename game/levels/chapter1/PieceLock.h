#pragma once

namespace eng {
class Component;
} // namespace eng

namespace game {

// Switches off the dragging of a level's picture (the Dragger on its object), so that
// a judged picture stays where the player left it. A picture without one is left alone.
class PieceLock {
public:
    static void stopDragging(eng::Component& picture);
};

} // namespace game
