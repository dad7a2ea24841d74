#pragma once
#include "engine/core/Reflect.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/toolkit/Dragger.h"
#include "game/toolkit/Dropper.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace game::testing {

// The chapter-1 play scene with the real input, physics and UI event systems, and an
// overlay canvas at a chosen scale factor holding the pieces and places of level 1.
// Pieces and places are 100 x 100 canvas units, placed by anchored position from the
// screen centre; tests drive the game's simulated device.
class DragStage : public ::testing::Test {
protected:
    static constexpr eng::Vec2 kScreenCentre{540, 960};

    DragStage() : input_(eng::InputDevice::simulated()), physics_(scene.world) {
        device().reset();
        scene.world.addSystem(&input_);
        scene.world.addSystem(&physics_);
        scene.world.addSystem(&events_);
        canvasObject = scene.world.createObject("Canvas", nullptr, true);
        canvas = canvasObject->addComponent<eng::Canvas>();
        scaler = canvasObject->addComponent<eng::CanvasScaler>();
        scaler->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
        setScale(1);
    }
    ~DragStage() override {
        scene.world.clear();
        scene.world.removeSystem(&events_);
        scene.world.removeSystem(&physics_);
        scene.world.removeSystem(&input_);
        device().reset();
    }

    static eng::InputDevice& device() { return eng::InputDevice::simulated(); }

    void setScale(float factor) {
        scaler->constantScaleFactor = factor;
        canvas->updateLayout();
    }
    eng::RectTransform& rectOf(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }
    eng::GameObject* element(const std::string& name, eng::Vec2 at) {
        eng::GameObject* o = scene.world.createObject(name, &canvasObject->transform(), true);
        static_cast<eng::RectTransform&>(o->transform()).anchoredPosition = at;
        o->addComponent<eng::Image>();
        return o;
    }
    Dragger* piece(const std::string& name, eng::Vec2 at) { return element(name, at)->addComponent<Dragger>(); }
    Dropper* place(const std::string& name, eng::Vec2 at) { return element(name, at)->addComponent<Dropper>(); }
    // Builds level 1 as a move-counting puzzle of these pieces and places and plays it.
    void playPuzzle(std::initializer_list<Dragger*> pieces, std::initializer_list<Dropper*> places, int allowedMoves) {
        Level& level = *scene.levels[0];
        for (Dragger* d : pieces) level._draggers.push_back(d);
        for (Dropper* d : places) level._droppers.push_back(d);
        level.allowedMoves = allowedMoves;
        scene.start(0);
    }

    eng::Vec2 onScreen(eng::Vec2 anchored) const { return kScreenCentre + anchored * scaler->constantScaleFactor; }
    eng::Vec2 anchoredOf(Dragger* d) { return rectOf(*d).anchoredPosition; }

    // Presses at `from` (screen), visits every waypoint (screen offsets from the press)
    // one frame each, and lifts the finger at the last one.
    void drag(eng::Vec2 from, std::initializer_list<eng::Vec2> offsets) {
        device().press(from);
        scene.frames(1);
        for (eng::Vec2 offset : offsets) {
            device().moveTo(from + offset);
            scene.frames(1);
        }
        device().release();
        scene.frames(1);
    }
    // A straight drag of a piece from its centre by a screen movement, in four steps.
    void dragBy(Dragger* d, eng::Vec2 movement) {
        drag(onScreen(anchoredOf(d)), {movement * 0.25f, movement * 0.5f, movement * 0.75f, movement});
    }
    void dragOnto(Dragger* d, Dropper* target) {
        dragBy(d, onScreen(rectOf(*target).anchoredPosition) - onScreen(anchoredOf(d)));
    }

    ChapterOneScene scene;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::CanvasScaler* scaler = nullptr;

private:
    eng::InputSystem input_;
    eng::PhysicsSystem physics_;
    eng::EventSystem events_;
};

} // namespace game::testing
