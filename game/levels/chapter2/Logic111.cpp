/*
 * Keeps a river puzzle as plain state, with places_ for the passengers and boatSide_ and crossing_
 * for the boat, and draws the scene from it. Update either advances a running crossing or passes
 * one tap on; tapped moves a passenger or calls setOff, and arrive switches the bank. standAll
 * works out the positions from that state, so it has to run after a change for the change to show.
 * A loss or a win sets over_, which stops Update.
 */
#include "game/levels/chapter2/Logic111.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/FrameSignals.h"
#include "game/levels/chapter2/PointerPick.h"

#include <algorithm>

namespace game {

// A passenger aboard has Place::Boat and matches neither bank. With all three left on one bank,
// the wolf's pair is tested first, so the goat is the one reported.
std::optional<Logic111::Who> Logic111::eatenOn(const Places& places, Place bank) {
    const auto on = [&](Who who) { return places[static_cast<int>(who)] == bank; };
    if (on(Who::Wolf) && on(Who::Goat)) return Who::Goat;
    if (on(Who::Goat) && on(Who::Cabbage)) return Who::Cabbage;
    return std::nullopt;
}

eng::GameObject* Logic111::passenger(int who) const {
    // The order must follow Who, because callers use its values as indices.
    const eng::Ref<eng::GameObject>* refs[kPassengers] = {&Wolf, &Goat, &Cabbage};
    return refs[who]->get();
}

void Logic111::Start() { standAll(); }

void Logic111::Update() {
    if (over_ || FrameSignals::solved()) return;
    // Taps during a crossing are ignored, since this branch returns before the input is read.
    if (crossing_ >= 0) {
        crossing_ += eng::Time::delta();
        // arrive comes before standAll so that the last frame is drawn from the new mooring, not
        // from the end of the crossing.
        if (crossing_ >= kCrossingSeconds) arrive();
        standAll();
        return;
    }
    if (!eng::Input::pointerPressed()) return;
    const eng::Ref<eng::GameObject> picked = PointerPick::underPointer().object;
    if (picked) tapped(*picked);
}

void Logic111::tapped(const eng::GameObject& picked) {
    if (&picked == Boat.get()) {
        setOff();
        return;
    }
    for (int p = 0; p < kPassengers; ++p) {
        if (&picked != passenger(p)) continue;
        const bool boatEmpty = std::none_of(places_.begin(), places_.end(), [](Place q) { return q == Place::Boat; });
        // The one aboard lands on whichever bank the boat lies at. A passenger on the other bank,
        // or a second one for a taken boat, stays put.
        if (places_[p] == Place::Boat) places_[p] = boatSide_;
        else if (places_[p] == boatSide_ && boatEmpty) places_[p] = Place::Boat;
        standAll();
        winIfAllOver();
        return;
    }
}

void Logic111::setOff() {
    crossing_ = 0;
    // boatSide_ still names the bank being left, as it changes only in arrive. The farmer is
    // heading for the other bank, so that one is not tested.
    const std::optional<Who> eaten = eatenOn(places_, boatSide_);
    if (!eaten) return;
    over_ = true;
    // Takes back the crossing begun above, so the boat stays moored after a loss.
    crossing_ = -1;
    if (eng::GameObject* o = passenger(static_cast<int>(*eaten))) o->setActive(false);
    FrameSignals::failure();
}

void Logic111::arrive() {
    crossing_ = -1;
    boatSide_ = boatSide_ == Place::Near ? Place::Far : Place::Near;
}

void Logic111::winIfAllOver() {
    // A passenger still aboard at the far bank does not count; the last one must be tapped ashore.
    if (!std::all_of(places_.begin(), places_.end(), [](Place q) { return q == Place::Far; })) return;
    over_ = true;
    Invoke("Win", kWinDelay);
}

void Logic111::standAll() {
    float boatX = boatSide_ == Place::Near ? boatNearX : boatFarX;
    if (crossing_ >= 0) {
        // Halfway, 0.4 of 0.8 seconds gives t = 0.5, which puts a boat going from -0.6 to 0.6 at
        // 0. The cap keeps a long frame from overshooting.
        const float t = std::min(crossing_ / kCrossingSeconds, 1.f);
        const float to = boatSide_ == Place::Near ? boatFarX : boatNearX;
        boatX += (to - boatX) * t;
    }
    eng::Vec3 boatAt{boatX, 0, 0};
    if (Boat) {
        boatAt = Boat->transform().position();
        boatAt.x = boatX;
        Boat->transform().setPosition(boatAt);
    }
    for (int p = 0; p < kPassengers; ++p) {
        eng::GameObject* o = passenger(p);
        if (!o) continue;
        eng::Vec3 at = o->transform().position();
        if (places_[p] == Place::Boat) {
            at.x = boatAt.x + seat.x;
            at.y = boatAt.y + seat.y;
        } else {
            at.x = places_[p] == Place::Near ? nearX : farX;
            // rows can be set to any length; a passenger without an entry keeps its present
            // height.
            if (static_cast<std::size_t>(p) < rows.size()) at.y = rows[p];
        }
        o->transform().setPosition(at);
    }
}

void Logic111::Win() { FrameSignals::success(); }

ENGINE_REGISTER(Logic111, eng::Behaviour) {
    type.field("Boat", &Logic111::Boat);
    type.field("Wolf", &Logic111::Wolf);
    type.field("Goat", &Logic111::Goat);
    type.field("Cabbage", &Logic111::Cabbage);
    type.field("nearX", &Logic111::nearX);
    type.field("farX", &Logic111::farX);
    type.field("boatNearX", &Logic111::boatNearX);
    type.field("boatFarX", &Logic111::boatFarX);
    type.field("rows", &Logic111::rows);
    type.field("seat", &Logic111::seat);
    type.op("Win", &Logic111::Win);
}

} // namespace game
