#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/game/support/ServicedRun.h"
#include "tests/game/toolkit/CallCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// A bare scene with the real input, physics and UI event systems and an overlay canvas
// at one pixel per unit, for the toolkit's behaviours. Elements are 200 x 200, placed by
// anchored position from the screen centre; tests drive the simulated device.
class ToolkitStage : public ::testing::Test {
protected:
    static constexpr eng::Vec2 kScreenCentre{540, 960};

    ToolkitStage() : run_(eng::Settings{}, "key,en\n"), input_(eng::InputDevice::simulated()), physics_(world) {
        device().reset();
        world.addSystem(&input_);
        world.addSystem(&physics_);
        world.addSystem(&events_);
        canvasObject = world.createObject("Canvas", nullptr, true);
        canvas = canvasObject->addComponent<eng::Canvas>();
        auto* scaler = canvasObject->addComponent<eng::CanvasScaler>();
        scaler->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
        scaler->constantScaleFactor = 1;
        canvas->updateLayout();
    }
    ~ToolkitStage() override {
        world.clear();
        world.removeSystem(&events_);
        world.removeSystem(&physics_);
        world.removeSystem(&input_);
        device().reset();
    }

    static eng::InputDevice& device() { return eng::InputDevice::simulated(); }

    eng::GameObject* element(const std::string& name, eng::Vec2 at) {
        eng::GameObject* o = world.createObject(name, &canvasObject->transform(), true);
        auto& rect = static_cast<eng::RectTransform&>(o->transform());
        rect.anchoredPosition = at;
        rect.sizeDelta = {200, 200};
        o->addComponent<eng::Image>();
        return o;
    }
    // An image with a button, as a level's picture that the finger taps.
    eng::GameObject* buttonElement(const std::string& name, eng::Vec2 at) {
        eng::GameObject* o = element(name, at);
        o->addComponent<eng::Button>();
        return o;
    }
    CallCounter* counter(const std::string& name) { return world.createObject(name)->addComponent<CallCounter>(); }
    static void countInto(eng::EventList& list, CallCounter* counter) {
        list.add(&counter->gameObject(), "CallCounter", "Count");
    }

    // A finger taps the element's centre: down one frame, up the next.
    void tap(eng::GameObject* o) {
        const eng::Vec2 at = kScreenCentre + static_cast<eng::RectTransform&>(o->transform()).anchoredPosition;
        device().press(at);
        frames(1);
        device().release();
        frames(1);
    }

    void frames(int n) { run_.frames(n); }
    void seconds(float s) { run_.seconds(s); }

private:
    ServicedRun run_;

public:
    eng::World& world = run_.world;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;

private:
    eng::InputSystem input_;
    eng::PhysicsSystem physics_;
    eng::EventSystem events_;
};

} // namespace game::testing
