#pragma once
#include "ChapterTwoStage.h"

#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::testing {

// A chapter-2 stage with answer buttons: each has a white image and, unless asked
// otherwise, a label child. `press` selects the button as the event system does for a
// click, then runs the operation it is bound to.
class AnswerButtonStage : public ChapterTwoStage {
public:
    eng::Button* answer(const std::string& name, bool labelled = true) {
        eng::GameObject* o = world.createObject(name);
        o->addComponent<eng::Image>();
        auto* b = o->addComponent<eng::Button>();
        if (labelled) world.createObject("Label", &o->transform())->addComponent<eng::Text>()->text = name;
        return b;
    }

    template <class Operation>
    void press(eng::Button* button, Operation operation) {
        eng::EventSystem::current()->setSelectedGameObject(&button->gameObject());
        operation();
    }

    static eng::Color imageOf(eng::Button* b) { return b->gameObject().getComponent<eng::Image>()->color; }
    static eng::Color labelOf(eng::Button* b) {
        return b->gameObject().transform().child(0)->gameObject().getComponent<eng::Text>()->color;
    }
    // Failure signals that played the error sound with its buzz so far.
    static int buzzes() { return eng::Device::vibrationCount(); }
};

// The same colour up to the button's state tint (a selected button shows 96 % of it).
inline bool sameColour(eng::Color a, eng::Color b) {
    auto near = [](float x, float y) { return x > y - 0.05f && x < y + 0.05f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

} // namespace game::testing
