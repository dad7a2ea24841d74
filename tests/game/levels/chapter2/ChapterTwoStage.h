#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/flow/HealthState.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {

// A chapter-2 level as its script sees it: the frame's overlay, next button,
// congratulation panel, background and error sound, the run's health, real input and
// 2D physics, and a camera that shows world (0, 0) at the screen's centre, 100 pixels
// to a unit.
class ChapterTwoStage {
public:
    static constexpr float kFrame = 1.f / 60.f;

    ChapterTwoStage() : store_(eng::PreferenceStore::openInMemory()), input_(eng::InputDevice::simulated()), physics_(world) {
        eng::Preferences::use(store_.get());
        eng::Log::setEchoToStderr(false);
        device().reset();
        world.addSystem(&input_);
        world.addSystem(&physics_);
        world.addSystem(&events_);
        buildCamera();
        buildFrame();
        health = world.createObject("Health")->addComponent<HealthState>();
    }
    ~ChapterTwoStage() {
        world.clear();
        world.removeSystem(&events_);
        world.removeSystem(&physics_);
        world.removeSystem(&input_);
        device().reset();
        eng::Preferences::use(nullptr);
        eng::Log::setEchoToStderr(true);
    }

    static eng::InputDevice& device() { return eng::InputDevice::simulated(); }
    static eng::Vec2 screenOf(eng::Vec2 world) { return {540 + world.x * 100, 960 + world.y * 100}; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    // Two fingers on a level line through the centre, `from` to `to` pixels apart,
    // moving a step each frame, then lifted.
    void twoFingers(float from, float to, int steps) {
        auto& d = device();
        d.fingerDown(0, {540 - from / 2, 960});
        d.fingerDown(1, {540 + from / 2, 960});
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            float apart = from + (to - from) * i / steps;
            d.fingerMove(0, {540 - apart / 2, 960});
            d.fingerMove(1, {540 + apart / 2, 960});
            frames(1);
        }
        d.fingerUp(0);
        d.fingerUp(1);
        frames(1);
    }
    // One finger goes down at world point `from`, moves to `to` in `steps` even frames,
    // stays `hold` frames and is lifted, unless `lift` is false.
    void carry(eng::Vec2 from, eng::Vec2 to, int steps, int hold = 0, bool lift = true) {
        auto& d = device();
        d.press(screenOf(from));
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            d.moveTo(screenOf(from + (to - from) * (static_cast<float>(i) / steps)));
            frames(1);
        }
        frames(hold);
        if (!lift) return;
        d.release();
        frames(1);
    }

    // A one-frame tap where the object is now.
    void tapOn(const eng::GameObject& o) {
        eng::Vec3 p = o.transform().position();
        device().press(screenOf({p.x, p.y}));
        frames(1);
        device().release();
        frames(1);
    }

    bool overlay() const { return frame->LevelChangeImage->activeSelf(); }
    bool congratulated() const { return frame->congrats->activeSelf(); }
    bool background() const { return frame->bg->activeSelf(); }
    bool nextOpen() const { return frame->button->interactable(); }

    // Lets `delay` seconds pass: the level must be won then, with the next level open
    // and every heart kept, and not a tenth of a second sooner.
    ::testing::AssertionResult winsAfter(float delay) {
        seconds(delay - 0.1f);
        if (congratulated()) return ::testing::AssertionFailure() << "won before " << delay << " s";
        seconds(0.2f);
        if (!congratulated() || !nextOpen()) return ::testing::AssertionFailure() << "not won after " << delay << " s";
        if (health->Health != 5) return ::testing::AssertionFailure() << "hearts left: " << health->Health;
        return ::testing::AssertionSuccess();
    }

    eng::World world;
    BackgroundBehaviour* frame = nullptr;
    HealthState* health = nullptr;

private:
    void buildCamera() {
        eng::GameObject* o = world.createObject("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition({0, 0, -10.368653f});
        auto* camera = o->addComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 9.6f;
    }
    void buildFrame() {
        eng::GameObject* root = world.createObject("Frame");
        root->setActive(false);
        frame = root->addComponent<BackgroundBehaviour>();
        auto part = [&](const char* name, bool active) {
            eng::GameObject* o = world.createObject(name, &root->transform());
            o->setActive(active);
            return o;
        };
        frame->LevelChangeImage = part("Overlay", false);
        frame->congrats = part("Congrats", false);
        frame->bg = part("Background", true);
        frame->over = part("OutOfHealth", false);
        frame->button = part("Next", true)->addComponent<eng::Button>();
        frame->button->setInteractable(false);
        frame->error = part("Error", true)->addComponent<eng::AudioSource>();
        root->setActive(true);
    }

    std::unique_ptr<eng::PreferenceStore> store_;
    eng::InputSystem input_;
    eng::PhysicsSystem physics_;
    eng::EventSystem events_;
};

} // namespace game::testing
