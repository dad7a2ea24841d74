#pragma once
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace demos_test {

using namespace eng;

// A world that runs the real input, physics, UI event and animation systems, seen by a
// main camera looking along +Z from 10 units in front of the origin. Tests drive the
// simulated device; every frame lasts 1/60 s.
class DemoStage : public ::testing::Test {
protected:
    DemoStage() : input_(device), physics_(world) {
        world.addSystem(&input_);
        world.addSystem(&physics_);
        world.addSystem(&events_);
        world.addSystem(&animation_);
        GameObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        camera->orthographicSize = 9.6f;
    }
    ~DemoStage() override {
        world.clear();
        world.removeSystem(&animation_);
        world.removeSystem(&events_);
        world.removeSystem(&physics_);
        world.removeSystem(&input_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.f / 60.f);
    }
    Vec2 onScreen(Vec2 point) const { return camera->worldToScreenPoint({point.x, point.y, 0}).xy(); }

    GameObject* ball(const std::string& name, Vec2 at, float radius = 0.5f) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<Rigidbody2D>();
        o->addComponent<CircleCollider2D>()->setRadius(radius);
        return o;
    }

    World world;
    InputDevice device;
    Camera* camera = nullptr;

private:
    InputSystem input_;
    PhysicsSystem physics_;
    EventSystem events_;
    AnimationSystem animation_;
};

} // namespace demos_test
