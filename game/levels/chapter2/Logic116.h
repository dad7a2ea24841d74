#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// Level 116: a blaring TV whose remote is flat. The plug in the wall socket can be
// dragged; let go near the socket it goes back in, and pulled far enough out, the screen goes dark and the level is won a second
// later. The cable (a sprite one unit long) stays stretched from the TV's back to the
// plug.
class Logic116 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kUnplugged = 0.6f;  // world units from the socket
    static constexpr float kWinDelay = 1.f;
    static constexpr float kFlatShown = 1.2f;

    eng::Ref<eng::GameObject> Plug, Cable, TvBack, Noise, Dark, Flat;

    void Start() override;
    void Update() override;
    void HideFlat();

    bool switchedOff() const { return off_; }

private:
    void stretchCable();
    void switchOff();

    bool isMoving = false;
    bool off_ = false;
    eng::Vec3 socket_;
};

} // namespace game
