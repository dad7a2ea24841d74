#pragma once
#include "engine/input/FingerEvent.h"
#include "engine/input/Touch.h"

#include <deque>
#include <vector>

namespace eng {

// Turns the device's finger events into the touches of each frame: their phases and
// their movement since the previous frame. A finger that goes down and up before a
// frame is still seen pressed in one frame and lifted in the next.
class TouchTracker {
public:
    // Takes the queued events that belong to the next frame (the rest wait) and
    // computes that frame's touches, in the order the fingers went down.
    void advance(std::deque<FingerEvent>& queue);
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* find(int fingerId) const;
    void clear();

private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 previous;
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool changedThisFrame() const { return began || ended || canceled; }
    };

    Finger* finger(int id);
    void startFrame();
    // False when the event has to wait for the next frame.
    bool apply(const FingerEvent& event);
    void publish();

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

} // namespace eng
