#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace automation_test {

// A behaviour with a field and an operation of every kind the automation reads and calls.
class AutomationProbe : public eng::Behaviour {
public:
    int score = 0;
    float speed = 0;
    std::string text;
    bool interactable = true;
    eng::Ref<eng::GameObject> target;
    std::vector<eng::Ref<eng::GameObject>> items;
    std::vector<std::string> calls;  // what the operations were called with, in order

    void AddScore(int points) { score += points; calls.push_back("AddScore(" + std::to_string(points) + ")"); }
    void SetSpeed(float value) { speed = value; calls.push_back("SetSpeed"); }
    void Rename(std::string value) { text = value; calls.push_back("Rename(" + value + ")"); }
    void Lock(bool locked) { interactable = !locked; calls.push_back(locked ? "Lock(true)" : "Lock(false)"); }
    void Follow(eng::GameObject* object) { target = object; calls.push_back("Follow"); }
    void Reset() { score = 0; calls.push_back("Reset()"); }
};

// A stand-in for a UI button: what the automation looks for is an onClick event list.
class AutomationButton : public eng::Behaviour {
public:
    eng::EventList onClick;
    std::string text;
};

} // namespace automation_test
