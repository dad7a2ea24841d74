/*
 * Remembers each finger between frames and derives the touches of a frame from queued events. An
 * advance drops the fingers that finished last frame, applies events from the front until one must
 * wait, then rebuilds the touch list. A finger begins or ends at most once per frame.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

TouchTracker::Finger* TouchTracker::finger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

const Touch* TouchTracker::find(int fingerId) const {
    // The pointer leads into touches_, so it holds only until the next advance or clear.
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void TouchTracker::clear() {
    fingers_.clear();
    touches_.clear();
}

void TouchTracker::advance(std::deque<FingerEvent>& queue) {
    startFrame();
    while (!queue.empty() && apply(queue.front())) queue.pop_front();
    publish();
}

void TouchTracker::startFrame() {
    // Finished fingers survive until here so that their last phase is published exactly once.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (auto& f : fingers_) {
        f.previous = f.position;
        f.began = false;
    }
}

bool TouchTracker::apply(const FingerEvent& event) {
    Finger* f = finger(event.finger);
    // Refusing stops the whole queue, so later events of other fingers wait too and the order is
    // kept. With Down, Move and Up queued together, one frame publishes Began and the next takes
    // both others and publishes Ended.
    if (f && f->changedThisFrame()) return false;
    switch (event.kind) {
    case FingerEvent::Kind::Down:
        // A second Down for a known finger only moves it, without a new Began.
        if (f) {
            f->position = event.position;
        } else {
            Finger added;
            added.id = event.finger;
            added.position = added.previous = event.position;
            added.began = true;
            fingers_.push_back(added);
        }
        break;
    case FingerEvent::Kind::Move:
        if (f) f->position = event.position;
        break;
    case FingerEvent::Kind::Up:
        if (f) {
            f->position = event.position;
            f->ended = true;
        }
        break;
    case FingerEvent::Kind::Cancel:
        if (f) f->canceled = true;
        break;
    }
    return true;
}

void TouchTracker::publish() {
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? Vec2{} : f.position - f.previous;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (f.position != f.previous)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

} // namespace eng
