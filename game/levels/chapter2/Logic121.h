#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Level 121: a race the snail cannot win on its feet. Held, the snail only creeps after
// the finger; the finish flag of its lane slides along the lane under the finger, and
// once the flag stands at the snail's nose (or behind it) the snail has won: the trophy
// shows and the level is won a second later.
class Logic121 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kNose = 0.5f;     // world units from the snail's centre
    static constexpr float kCreep = 0.002f;  // world units a frame, at the most
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Flag, Snail, Trophy;

    void Start() override;
    void Update() override;

private:
    void follow(eng::GameObject& object, float most) const;

    bool movingFlag_ = false;
    bool creeping_ = false;
    bool won_ = false;
};

} // namespace game
