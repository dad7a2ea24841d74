#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {

class Text;

// Counts the colliders that enter the trigger collider of its object (only those on
// objects tagged `onlyTag`, when set), shows the count in `label` through `format`
// ("{count}" stands for the count) and runs `onEnter` for each of them.
class TriggerCounter : public Behaviour {
public:
    Ref<Text> label;
    std::string format = "{count}";
    std::string onlyTag;
    EventList onEnter;

    int count() const { return count_; }
    void setCount(int value);
    void ResetCount() { setCount(0); }

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void showCount();

    int count_ = 0;
};

} // namespace eng
