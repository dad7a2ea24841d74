#pragma once
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace input_test {

// A world whose only system is the input system, driven through a device of its own.
class InputFixture : public ::testing::Test {
protected:
    InputFixture() : system_(device) { world.addSystem(&system_); }
    ~InputFixture() override { world.removeSystem(&system_); }

    void frame() { world.step(1.f / 60.f); }

    eng::World world;
    eng::InputDevice device;

private:
    eng::InputSystem system_;
};

} // namespace input_test
