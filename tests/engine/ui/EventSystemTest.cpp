/*
 * Drives the event system with a simulated pointer over boxes on the screen and checks which
 * object gets which event, and in what order. Probes append the object's name and the event to a
 * shared log, while the button tests count clicks through a listener or read the image's colour.
 * Input takes effect when a frame runs, so each press, move or release is followed by one.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"

#include <functional>

namespace ui_test {
namespace {

using eng::Vec2;
using Log = std::vector<std::string>;

TEST_F(UiFixture, DragReportsMovesSinceTheLastEventAndTheDropBeforeItsEnd) {
    eng::GameObject* place = box("Place", {300, 500}, {200, 200});
    eng::GameObject* piece = box("Piece", {700, 500}, {100, 100});
    EventProbe* pieceProbe = probe(piece);
    EventProbe* placeProbe = probe(place);
    // The piece is drawn over the place, as a dragged piece would be; the drop still
    // finds the place under it.
    drag({700, 500}, {300, 500}, 4);

    // On release the piece first gets its "up", then the place its "drop", and only then does the
    // drag end, so a drop handler runs while the drag is still on.
    EXPECT_EQ(log, (Log{"Piece:down", "Piece:begin", "Piece:drag", "Piece:drag", "Piece:drag", "Piece:drag",
                        "Piece:up", "Place:drop", "Piece:end"}));
    ASSERT_EQ(pieceProbe->drags.size(), 4u);
    Vec2 travelled;
    for (auto& e : pieceProbe->drags) {
        // 400 to the left in four steps is -100 each. The first drag event carries its full step,
        // so the sum equals the whole way.
        EXPECT_EQ(e.delta, (Vec2{-100, 0}));
        travelled += e.delta;
        EXPECT_EQ(e.pressPosition, (Vec2{700, 500}));
    }
    EXPECT_EQ(pieceProbe->drags.back().position, (Vec2{300, 500}));
    EXPECT_EQ(travelled, (Vec2{-400, 0}));
    // The place is told which object was dropped on it, not where the pointer was.
    EXPECT_EQ(placeProbe->dropped, piece);
}

TEST_F(UiFixture, MovementWithinTheDragThresholdIsStillAClick) {
    eng::GameObject* b = box("B", {540, 960}, {300, 300});
    probe(b);
    // One short of the threshold over the whole movement, so no drag begins and the release still
    // counts as a click.
    float nearly = events.dragThreshold() - 1;
    drag({540, 960}, {540 + nearly, 960}, 2);
    EXPECT_EQ(log, (Log{"B:down", "B:up", "B:click"}));
}

TEST_F(UiFixture, ReleasingAwayFromThePressedObjectIsNoClick) {
    auto* button = box("B", {200, 200}, {100, 100})->addComponent<eng::Button>();
    box("Other", {800, 800}, {100, 100});
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // Nothing here takes a drag, so the pointer may wander off and back.
    for (Vec2 releaseAt : {Vec2{800, 800}, Vec2{10, 10}, Vec2{200, 200}}) {
        device.press({200, 200});
        frame();
        device.moveTo({500, 500});
        frame();
        device.moveTo(releaseAt);
        frame();
        device.release();
        frame();
    }
    // Only the release back at (200, 200) counts; those over the other box and over the empty
    // screen do not, although the press was on the button each time.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, TheTopmostRaycastTargetTakesThePress) {
    // change alters the upper box once both boxes have their probes; pressed names the box that
    // must then get the press, or "none".
    struct Case {
        const char* name;
        std::function<void(eng::GameObject& top)> change;
        const char* pressed;
    };
    // The last case differs from the others: the upper image still takes the press, so it does not
    // fall through to the box below, and with its handler off nobody hears of it.
    const std::vector<Case> cases = {
        {"later sibling on top", [](eng::GameObject&) {}, "Top"},
        {"image switched off", [](eng::GameObject& t) { t.getComponent<eng::Image>()->setEnabled(false); }, "Below"},
        {"not a raycast target", [](eng::GameObject& t) { t.getComponent<eng::Image>()->raycastTarget = false; }, "Below"},
        {"object hidden", [](eng::GameObject& t) { t.setActive(false); }, "Below"},
        {"handler switched off", [](eng::GameObject& t) { t.getComponent<EventProbe>()->setEnabled(false); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        eng::GameObject* below = box("Below", {540, 960}, {400, 400});
        eng::GameObject* top = box("Top", {540, 960}, {200, 200});
        probe(below);
        probe(top);
        c.change(*top);
        device.press({540, 960});
        frame();
        device.release();
        frame();
        std::string expected = c.pressed;
        EXPECT_EQ(log.empty() ? "none" : log.front(), expected == "none" ? "none" : expected + ":down");
        // Both boxes go after each case, as they would otherwise lie at the same place as those of
        // the next.
        world.destroy(below);
        world.destroy(top);
        frame();
    }
}

TEST_F(UiFixture, HandlersAreFoundOnTheNearestParent) {
    eng::GameObject* panel = box("Panel", {540, 960}, {600, 600});
    probe(panel);
    eng::GameObject* icon = box("Icon", {540, 960}, {100, 100}, &panel->transform());
    // The pointer hits the icon, which has no handler of its own, so the events below must have
    // gone up to the panel.
    ASSERT_EQ(events.objectUnder({540, 960}), icon);
    tap({540, 960});
    EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(UiFixture, TheSelectedObjectIsTheInteractableButtonJustPressed) {
    eng::GameObject* first = box("First", {300, 300}, {100, 100});
    first->addComponent<eng::Button>();
    eng::GameObject* locked = box("Locked", {700, 300}, {100, 100});
    locked->addComponent<eng::Button>()->setInteractable(false);
    box("Plain", {540, 1500}, {100, 100});

    tap({300, 300});
    EXPECT_EQ(events.selectedGameObject(), first);
    tap({700, 300});
    EXPECT_EQ(events.selectedGameObject(), nullptr);
    // The first button is selected again before each further tap, so that each null below is a
    // real change. A locked button, a plain box and empty screen all clear the selection.
    tap({300, 300});
    tap({540, 1500});
    EXPECT_EQ(events.selectedGameObject(), nullptr);
    tap({300, 300});
    tap({10, 10});
    EXPECT_EQ(events.selectedGameObject(), nullptr);
    EXPECT_EQ(eng::EventSystem::current(), &events);
}

TEST_F(UiFixture, ButtonClicksThroughThePlayersInputOnlyWhileInteractable) {
    eng::GameObject* o = box("Button", {540, 960}, {300, 120});
    auto* button = o->addComponent<eng::Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });

    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->setInteractable(true);
    // Interactable again but switched off: either one alone must stop the clicks.
    button->setEnabled(false);
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->setEnabled(true);
    tap({100, 100});
    // Starts on the button but ends well beyond its height of 120, so it is no click.
    drag({540, 960}, {540, 1500}, 3);
    EXPECT_EQ(clicks, 1);
    // A last plain tap shows that the button still works after all the refused ones.
    tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, ButtonTintsItsImageForEachStateOverItsOwnColour) {
    eng::GameObject* o = box("Button", {540, 960}, {300, 120});
    auto* image = o->getComponent<eng::Image>();
    image->color = {1, 0, 0, 1};
    auto* button = o->addComponent<eng::Button>();
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->disabledColor = {1, 1, 1, 0.5f};
    frame();
    EXPECT_EQ(image->color, (eng::Color{1, 0, 0, 1}));
    device.press({540, 960});
    frame();
    // The tint is multiplied into the image's own colour channel by channel: red 1 x 0.5 gives
    // 0.5, and green and blue stay 0.
    EXPECT_EQ(image->color, (eng::Color{0.5f, 0, 0, 1}));
    device.release();
    device.moveTo({10, 10});
    frame();
    button->setInteractable(false);
    frame();
    // Red is back at 1 and only alpha is halved, so the tint starts from the image's own colour
    // and not from the pressed one.
    EXPECT_EQ(image->color, (eng::Color{1, 0, 0, 0.5f}));
}

TEST_F(UiFixture, EachFingerIsAPointerOfItsOwn) {
    eng::GameObject* left = box("Left", {200, 960}, {200, 200});
    eng::GameObject* right = box("Right", {880, 960}, {200, 200});
    probe(left);
    probe(right);
    device.press({200, 960});
    // Both fingers go down within the same frame, and both lift within one frame below.
    device.setSecondFinger(Vec2{880, 960});
    frame();
    device.release();
    device.setSecondFinger(std::nullopt);
    frame();
    // Within a frame the first finger's events all come before the second's, and each finger's
    // click is matched with its own press.
    EXPECT_EQ(log, (Log{"Left:down", "Right:down", "Left:up", "Left:click", "Right:up", "Right:click"}));
}

} // namespace
} // namespace ui_test
