#pragma once
#include <map>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The player's chapter-2 health: five hearts for the whole run of the app. Every run
// starts at 5; the stored "Health" is written on each change but never read back.
class HealthState : public eng::Behaviour {
public:
    static constexpr int kFullHealth = 5;

    int Health = kFullHealth;

    static HealthState* instance() { return instance_.get(); }

    void Awake() override;

    // Applies a change of `health` hearts; a loss at 0 and a gain at full health are
    // ignored, and the result stays within 0 to 5.
    void ChangeHealth(int health);

    // Full health at once, stored and made durable (the rewarded video's reward).
    void RefillAndSave();

    // Hearts lost in the level of this label since it was last solved, in this run.
    int heartsLostAt(int label) const;
    // The level is solved: its count starts again.
    void forgetLossesAt(int label);

private:
    static eng::Ref<HealthState> instance_;
    std::map<int, int> lostAt_;
};

} // namespace game
