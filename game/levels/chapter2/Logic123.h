#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace game {

// Level 123: a ball at the bottom of a deep, narrow hole that no finger reaches. The
// bottle of water can be carried; held over the hole it pours, the water rises, and the
// ball floats up with it. Full to the brim, the ball is out and the level is won a
// second later.
class Logic123 : public eng::Behaviour {
public:
    static constexpr float kDepth = 10;
    static constexpr float kAbove = 0.9f;      // the bottle pours from this high over the mouth
    static constexpr float kOver = 0.6f;       // or as near as this to that point
    static constexpr float kFillTime = 2.f;    // seconds of pouring from empty to full
    static constexpr float kWinDelay = 1.f;

    eng::Ref<eng::GameObject> Bottle, Mouth, Bottom, Water, Ball, Stream;

    void Start() override;
    void Update() override;

    float level() const { return level_; }

private:
    bool pouring() const;
    void showLevel();

    bool held_ = false;
    bool won_ = false;
    float level_ = 0;  // from 0 (empty) to 1 (full)
};

} // namespace game
