#pragma once

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// A thing pulled far enough to a side goes on by itself: every frame its x grows by a
// tenth, outwards from the middle, until it is out of the camera's sight; there it
// stops, so it never runs off to numbers no screen can show.
class SlideAway {
public:
    static constexpr float kStep = 1.1f;
    // Screen pixels beyond either side of the reference screen at which it stops.
    static constexpr float kBeyond = 400;

    static void outwards(eng::GameObject& object);
};

} // namespace game
