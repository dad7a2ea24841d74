/*
 * Shared support for the user interface tests: a world with real input and event systems, driven
 * by a simulated device and stepped frame by frame. A test places rectangles with box(), may
 * attach a probe to record pointer events, and then acts through tap() and drag(). Device changes
 * take effect when frame() steps the world, so the helpers run a frame after each press, move and
 * release.
 */
#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {

// Writes every pointer event it gets as "name:event" into a shared list.
class EventProbe : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler,
                   public eng::IDropHandler {
public:
    // The probe keeps a reference to the list and does not own it, so the list must exist for as
    // long as events can arrive. Several probes may share one list, which then shows the order of
    // events between objects.
    explicit EventProbe(std::vector<std::string>& log) : log_(log) {}

    void OnPointerDown(eng::PointerEventData&) override { note("down"); }
    void OnPointerUp(eng::PointerEventData&) override { note("up"); }
    void OnPointerClick(eng::PointerEventData&) override { note("click"); }
    void OnBeginDrag(eng::PointerEventData&) override { note("begin"); }
    void OnDrag(eng::PointerEventData& e) override {
        note("drag");
        // Stores a copy of each event, so a test can compare the steps of a drag after it has
        // ended.
        drags.push_back(e);
    }
    void OnEndDrag(eng::PointerEventData&) override { note("end"); }
    void OnDrop(eng::PointerEventData& e) override {
        note("drop");
        dropped = e.pointerDrag.get();
    }

    std::vector<eng::PointerEventData> drags;
    eng::GameObject* dropped = nullptr;

private:
    void note(const char* what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

// A world with the real input and event systems and one screen-space overlay canvas,
// whose units are reference-screen pixels. The test drives its own device.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : input_(device) {
        world.addSystem(&input_);
        world.addSystem(&events);
        canvas = world.createObject("Canvas", nullptr, true)->addComponent<eng::Canvas>();
    }
    ~UiFixture() override {
        // input_ and events are declared after world and so are destroyed before it. Removing them
        // here keeps the world from holding pointers to systems that are gone.
        world.removeSystem(&events);
        world.removeSystem(&input_);
    }

    // A fixed step of a sixtieth of a second keeps results independent of the real clock.
    void frame() { world.step(1.f / 60.f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A rectangle centred on a screen point, with an image that takes pointer hits.
    eng::GameObject* box(const std::string& name, eng::Vec2 centre, eng::Vec2 size, eng::Transform* parent = nullptr) {
        eng::GameObject* o = world.createObject(name, parent ? parent : &canvas->transform(), true);
        auto& rect = static_cast<eng::RectTransform&>(o->transform());
        // anchoredPosition counts from the parent's centre, so the screen point has to be made
        // relative. On the canvas, whose centre is (540, 960), a box at (800, 960) gets (260, 0).
        // For another parent its position is used, which is the centre as long as its pivot is
        // centred.
        eng::Vec2 parentCentre = parent ? eng::Vec2{} : eng::Vec2{540, 960};
        if (parent)
            if (auto* p = dynamic_cast<eng::RectTransform*>(parent)) parentCentre = p->position().xy();
        rect.anchoredPosition = centre - parentCentre;
        rect.sizeDelta = size;
        o->addComponent<eng::Image>();
        return o;
    }
    EventProbe* probe(eng::GameObject* o) { return o->addComponent<EventProbe>(log); }

    void tap(eng::Vec2 at) {
        // Press and release get a frame each, so the systems see the button down before they see
        // it up.
        device.press(at);
        frame();
        device.release();
        frame();
    }
    // Presses, moves in equal steps (one frame each) and releases.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
        device.press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start and not added to the last one, so rounding
            // does not build up and the final step has the factor 1. With steps = 0 nothing moves
            // and nothing is divided.
            device.moveTo(from + (to - from) * (static_cast<float>(i) / steps));
            frame();
        }
        device.release();
        frame();
    }

    eng::World world;
    eng::InputDevice device;
    eng::EventSystem events;
    eng::Canvas* canvas = nullptr;
    std::vector<std::string> log;

private:
    eng::InputSystem input_;
};

} // namespace ui_test
