/*
 * Plays drags through the simulated device and checks where pieces end up, what they link to and
 * how the level counts the result. A test creates its pieces and places, hands those the level
 * should judge to playPuzzle, which starts the scene, and then drags. The drag helpers run a frame
 * after the press, after each movement and after the release, so input, event system and level
 * have reacted before the expectations read them. The first group covers movement and move
 * counting, the second dropping and links, and the last test looks the types up by name without a
 * stage.
 */
#include "CallCounter.h"
#include "DragStage.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {

// The event lists below name the type and its operation as strings, so both have to be in the
// registry. The registration sits in a source file because in the header it would be repeated in
// each source that includes it.
ENGINE_REGISTER(CallCounter, eng::Behaviour) { type.opNoArg("Count", &CallCounter::Count); }

// Takes drags without being a piece of the toolkit.
class PlainDrag : public eng::Behaviour, public eng::IDragHandler {
public:
    // Implementing the handler is enough to be dragged; the empty body leaves the object where it
    // is, so a later change of position has to come from the drop.
    void OnDrag(eng::PointerEventData&) override {}
};

ENGINE_REGISTER(PlainDrag, eng::Behaviour) {}

namespace {

class Dragging : public DragStage {
protected:
    // Each counter gets an object of its own because an event list addresses an object plus a type
    // name; separate objects keep the counts apart.
    CallCounter* counter(const std::string& name) {
        return scene.world.createObject(name)->addComponent<CallCounter>();
    }
};

TEST_F(Dragging, PieceFollowsThePointerScaledToTheCanvasAndEachDragCountsOneMove) {
    // At scale 2 a screen movement is halved on the canvas: (200, -120) pixels become (100, -60)
    // units.
    setScale(2);
    Dragger* d = piece("Piece", {0, 0});
    playPuzzle({d}, {}, 5);  // more pieces than places: unsolved while the piece is shown

    dragBy(d, {200, -120});
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 100);
    EXPECT_FLOAT_EQ(anchoredOf(d).y, -60);
    EXPECT_EQ(scene.playedLevel().movesMade(), 1) << "one move for the whole drag, not one per movement";
    // deltaMag is the length of the last single movement in unscaled screen pixels. dragBy splits
    // (200, -120) into four steps of (50, -30), and the release does not reset the value.
    EXPECT_FLOAT_EQ(d->deltaMag, (eng::Vec2{50, -30}).length());
    EXPECT_EQ(d->xAxisDirection, 1);
    EXPECT_EQ(d->yAxisDirection, -1);

    // Half a second plus the six frames of the next drag stays below the one-second limit, so that
    // drag moves the piece by -40 / 2 = -20 but adds no move. The wait of 1.1 s further down
    // passes the limit.
    scene.seconds(0.5f);
    dragBy(d, {-40, 0});
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 80);
    EXPECT_EQ(scene.playedLevel().movesMade(), 1) << "a drag within a second of a counted one is not counted";

    scene.seconds(1.1f);
    dragBy(d, {0, 40});
    EXPECT_EQ(scene.playedLevel().movesMade(), 2);
}

TEST_F(Dragging, TapsDragsThatDoNotCountAndStoppedPiecesMakeNoMove) {
    Dragger* counted = piece("Counted", {-300, 0});
    Dragger* uncounted = piece("Uncounted", {0, 0});
    Dragger* stopped = piece("Stopped", {300, 0});
    uncounted->incMoveOnDragEnd = false;
    playPuzzle({counted, uncounted, stopped}, {}, 5);
    stopped->AllowDrag(false);

    drag(onScreen({-300, 0}), {});  // a tap is no drag
    dragBy(uncounted, {100, 100});
    dragBy(stopped, {100, 100});
    EXPECT_EQ(scene.playedLevel().movesMade(), 0);
    EXPECT_FLOAT_EQ(anchoredOf(uncounted).x, 100);
    EXPECT_FLOAT_EQ(anchoredOf(stopped).x, 300);
    EXPECT_FLOAT_EQ(anchoredOf(stopped).y, 0);
    EXPECT_FLOAT_EQ(anchoredOf(counted).x, -300);

    // Dragging is allowed again here, so only the disabled component can keep the piece in place.
    stopped->setEnabled(false);
    stopped->AllowDrag(true);
    dragBy(stopped, {100, 100});
    EXPECT_FLOAT_EQ(anchoredOf(stopped).x, 300) << "a disabled piece hears no pointer";
    EXPECT_EQ(scene.playedLevel().movesMade(), 0);
}

TEST_F(Dragging, EventListsRunAtBeginEveryMovementAndEnd) {
    Dragger* d = piece("Piece", {0, 0});
    CallCounter* begun = counter("Begun");
    CallCounter* moved = counter("Moved");
    CallCounter* ended = counter("Ended");
    d->OnDragBeginEvents.add(&begun->gameObject(), "CallCounter", "Count");
    d->OnDragEvents.add(&moved->gameObject(), "CallCounter", "Count");
    d->OnEndDragEvents.add(&ended->gameObject(), "CallCounter", "Count");
    playPuzzle({}, {}, 1);

    dragBy(d, {100, 0});
    EXPECT_EQ(begun->calls, 1);
    // One call per movement: dragBy makes four, while the press and the release add none to this
    // list.
    EXPECT_EQ(moved->calls, 4);
    EXPECT_EQ(ended->calls, 1);
}

struct AxisCase {
    const char* what;
    bool fixedX, fixedY, restrictLeft, restrictRight, restrictUp, restrictDown;
    std::vector<eng::Vec2> path;  // screen offsets from the press, one movement each
    eng::Vec2 expected;           // anchored movement at scale 2
};

TEST_F(Dragging, AxisHoldsAndDirectionRestrictions) {
    // A restricted direction blocks the whole movement, both axes, and the next one is judged from
    // the new pointer position. In the first restrictLeft case (40, 0) goes right and gives 40 / 2
    // = 20; the two movements straight up leave x unchanged, count as leftwards and are dropped,
    // so y stays 0. An unchanged y counts as downwards, which is why restrictUp lets the two
    // sideways movements through: 30 + 30 = 60.
    const AxisCase cases[] = {
        {"fixedY diagonal moves only sideways", false, true, false, false, false, false, {{60, 40}, {120, 80}}, {60, 0}},
        {"fixedX diagonal moves only up and down", true, false, false, false, false, false, {{60, 40}, {120, 80}}, {0, 40}},
        // Right first, then straight up: an unchanged x counts as leftwards.
        {"restrictLeft, unchanged x", false, false, true, false, false, false, {{40, 0}, {40, 60}, {40, 120}}, {20, 0}},
        {"restrictLeft, leftwards", false, false, true, false, false, false, {{40, 0}, {-40, 0}}, {20, 0}},
        {"restrictRight, rightwards", false, false, false, true, false, false, {{-40, 0}, {-80, 0}, {-40, 0}}, {-20, 0}},
        // The first movement counts as upwards (see below); then down, then the test.
        {"restrictUp, upwards", false, false, false, false, true, false, {{0, -40}, {0, -80}, {0, -60}, {0, 0}}, {0, -20}},
        {"restrictUp, sideways right", false, false, false, false, true, false,
         {{0, -40}, {0, -80}, {60, -80}, {120, -80}}, {60, -20}},
        {"restrictUp blocks both axes", false, false, false, false, true, false, {{0, -40}, {0, -80}, {80, -40}}, {0, -20}},
        {"restrictDown, downwards", false, false, false, false, false, true, {{0, 40}, {0, -40}}, {0, 20}},
        // The first movement of all is judged against (0, 0): upwards and rightwards.
        {"restrictUp, very first movement", false, false, false, false, true, false, {{40, -10}}, {0, 0}},
        {"restrictRight, very first movement", false, false, false, true, false, false, {{-40, 0}}, {0, 0}},
    };
    setScale(2);
    std::vector<Dragger*> pieces;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // Eleven pieces stand from -225 to 225 in steps of 45. They are cut to 40 wide because at
        // the usual 100 a neighbour would cover the centre where a piece is pressed.
        Dragger* d = piece(cases[i].what, {-225.f + 45.f * static_cast<float>(i), 0});
        rectOf(*d).sizeDelta = {40, 40};
        d->fixedX = cases[i].fixedX;
        d->fixedY = cases[i].fixedY;
        d->restrictLeft = cases[i].restrictLeft;
        d->restrictRight = cases[i].restrictRight;
        d->restrictUp = cases[i].restrictUp;
        d->restrictDown = cases[i].restrictDown;
        // The level is started with one allowed move, so these drags are kept out of its count.
        d->incMoveOnDragEnd = false;
        pieces.push_back(d);
    }
    playPuzzle({}, {}, 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const AxisCase& c = cases[i];
        const eng::Vec2 start = anchoredOf(pieces[i]);
        device().press(onScreen(start));
        scene.frames(1);
        // The steps of drag() are written out because it takes an initializer_list, which a vector
        // cannot become. Offsets are added to the start, not to the previous point.
        for (eng::Vec2 offset : c.path) {
            device().moveTo(onScreen(start) + offset);
            scene.frames(1);
        }
        device().release();
        scene.frames(1);
        EXPECT_FLOAT_EQ(anchoredOf(pieces[i]).x - start.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(anchoredOf(pieces[i]).y - start.y, c.expected.y) << c.what;
    }
}

TEST_F(Dragging, ReturnToBaseAndWithoutACanvasSetTheOwnCanvasScales) {
    setScale(2);
    Dragger* d = piece("Piece", {30, 40});
    playPuzzle({}, {}, 1);
    // With no canvas set on the piece, the scale comes from the one it sits in: 30 + 100 / 2 = 80.
    ASSERT_FALSE(d->canvas);
    dragBy(d, {100, 0});
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 80);
    d->ReturnToBase();
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 30);
    EXPECT_FLOAT_EQ(anchoredOf(d).y, 40);

    // A canvas set on the piece rules over the one it sits in.
    eng::GameObject* other = scene.world.createObject("OtherCanvas", nullptr, true);
    other->addComponent<eng::Canvas>();
    other->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
    other->getComponent<eng::CanvasScaler>()->constantScaleFactor = 4;
    // The same 100 pixels are now divided by 4, so from the base at 30 the piece reaches 30 + 25 =
    // 55, although its parent canvas still has scale 2.
    d->canvas = other->getComponent<eng::Canvas>();
    dragBy(d, {100, 0});
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 55);
}

class Dropping : public DragStage {
protected:
    std::vector<std::string> logged;
    // Declared after the vector it writes to, so it is destroyed first and cannot append to a list
    // that is gone.
    eng::ScopedLogSink sink{[this](eng::LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(Dropping, DropSnapsThePieceLinksBothAndClosesThePlaceBeforeTheLevelJudges) {
    Dragger* d = piece("Piece", {-300, -300});
    Dropper* p = place("Place", {200, 300});
    eng::GameObject* dropMarker = scene.world.createObject("Dropped");
    dropMarker->setActive(false);
    p->OnDropEvents.add(dropMarker, "GameObject", "Show");
    playPuzzle({d}, {p}, 1);

    // The release point is 10 units off in both axes but still inside the 100 x 100 place, so an
    // exact (200, 300) afterwards proves the snap. The win panel depends on the drop being handled
    // before the end of the drag is judged; in the other order the level would see an empty place.
    dragBy(d, onScreen({210, 290}) - onScreen({-300, -300}));  // released a little off its centre
    EXPECT_FLOAT_EQ(anchoredOf(d).x, 200);
    EXPECT_FLOAT_EQ(anchoredOf(d).y, 300);
    EXPECT_EQ(p->currentDrag.get(), d);
    EXPECT_EQ(d->currentDropper.get(), p);
    EXPECT_TRUE(dropMarker->activeSelf());
    EXPECT_FALSE(p->gameObject().getComponent<eng::Image>()->raycastTarget);
    EXPECT_TRUE(scene.shown(scene.hud->winPanel)) << "the level judged the move with the place already holding the piece";
}

TEST_F(Dropping, AnOccupiedPlaceTakesNoDropUntilItsPieceLeavesAndAnyPlaceFitsAnyPiece) {
    Dragger* second = piece("Second", {-300, -400});
    Dragger* first = piece("First", {-300, 0});  // on top of the second where they meet
    Dropper* left = place("Left", {0, 300});
    Dropper* right = place("Right", {300, 300});
    playPuzzle({first, second}, {left, right}, 5);

    dragOnto(first, right);
    // Without this wait the next drag would fall within a second of a counted one, and the total
    // of three moves checked below would not be reached.
    scene.seconds(1.1f);
    // dragOnto releases exactly on the centre, so the coordinates alone would also fit a snap. The
    // empty currentDropper and the unchanged currentDrag show that the drop was refused.
    dragOnto(second, right);
    EXPECT_EQ(right->currentDrag.get(), first) << "the place was closed";
    EXPECT_FLOAT_EQ(anchoredOf(second).x, 300) << "left where it was released";
    EXPECT_FLOAT_EQ(anchoredOf(second).y, 300);
    EXPECT_EQ(second->currentDropper.get(), nullptr);
    EXPECT_FALSE(scene.shown(scene.hud->winPanel));

    // Taking the first piece away re-opens its place while it is held; let go elsewhere,
    // both keep their links and the place closes again.
    scene.seconds(1.1f);
    // Both pieces now lie at (300, 300); the press reaches the first because it was created later
    // and is on top.
    device().press(onScreen(anchoredOf(first)));
    scene.frames(1);
    device().moveTo(onScreen(anchoredOf(first)) + eng::Vec2{0, -200});
    scene.frames(1);
    EXPECT_TRUE(right->gameObject().getComponent<eng::Image>()->raycastTarget);
    device().moveTo(onScreen({300, -300}));
    scene.frames(1);
    device().release();
    scene.frames(1);
    EXPECT_EQ(right->currentDrag.get(), first);
    EXPECT_EQ(first->currentDropper.get(), right);
    EXPECT_FALSE(right->gameObject().getComponent<eng::Image>()->raycastTarget);
    EXPECT_EQ(scene.playedLevel().movesMade(), 3);

    // Which piece sits where does not matter: the second piece fills the other place.
    scene.seconds(1.1f);
    // This wins although the first piece lies at (300, -300): the level goes by the links, and the
    // right place still holds its link to that piece.
    dragOnto(second, left);
    EXPECT_EQ(left->currentDrag.get(), second);
    EXPECT_TRUE(scene.shown(scene.hud->winPanel));
}

TEST_F(Dropping, ADragEndingBesideEveryPlaceIsAWrongMoveThatCostsATry) {
    Dragger* d = piece("Piece", {-300, 0});
    Dropper* p = place("Place", {300, 0});
    // With one allowed move, the single drag uses up the attempt and leaves four tries.
    playPuzzle({d}, {p}, 1);
    dragBy(d, {0, 300});
    EXPECT_EQ(p->currentDrag.get(), nullptr);
    EXPECT_EQ(scene.playedLevel().triesRemaining(), 4);
    EXPECT_FALSE(scene.shown(scene.hud->winPanel));
}

TEST_F(Dropping, PieceSentBackAtDragEndStaysThePlacesPiece) {
    Dragger* d = piece("Piece", {-300, 0});
    d->toBaseOnDragEnd = true;
    Dropper* p = place("Place", {300, 0});
    playPuzzle({d}, {p}, 1);
    // The drop links and snaps first, then the end of the drag sends the piece home. Position and
    // links are independent, so a piece back at its base still fills the place.
    dragOnto(d, p);
    EXPECT_FLOAT_EQ(anchoredOf(d).x, -300);
    EXPECT_FLOAT_EQ(anchoredOf(d).y, 0);
    EXPECT_EQ(p->currentDrag.get(), d);
    EXPECT_EQ(d->currentDropper.get(), p);
}

TEST_F(Dropping, DropOfAnObjectWithoutDraggerSnapsItAndLogsThePlace) {
    eng::GameObject* loose = element("Loose", {-300, 0});
    loose->addComponent<PlainDrag>();
    Dropper* p = place("Place", {300, 0});
    eng::GameObject* dropMarker = scene.world.createObject("Dropped");
    dropMarker->setActive(false);
    p->OnDropEvents.add(dropMarker, "GameObject", "Show");
    playPuzzle({}, {}, 1);

    // The second offset puts the pointer on the place, from -300 to 300. No Dragger takes part, so
    // the closed raycast cannot come from the end of a piece's drag.
    drag(onScreen({-300, 0}), {{200, 0}, {600, 0}});
    EXPECT_FLOAT_EQ(static_cast<eng::RectTransform&>(loose->transform()).anchoredPosition.x, 300);
    EXPECT_EQ(p->currentDrag.get(), nullptr);
    EXPECT_TRUE(dropMarker->activeSelf());
    EXPECT_FALSE(p->gameObject().getComponent<eng::Image>()->raycastTarget) << "closed by the drop itself";
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Place"), logged.end());
}

TEST_F(Dropping, OperationsOnThePlacesPiece) {
    Dragger* d = piece("Piece", {-300, 0});
    Dropper* p = place("Place", {300, 0});
    playPuzzle({}, {}, 1);

    // Called before anything was dropped: the place has no piece, so it only logs and the piece
    // beside it stays active.
    p->TurnOffDragger();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "No dragger found."), logged.end());
    EXPECT_TRUE(d->gameObject().activeSelf());

    dragOnto(d, p);
    p->TurnDraggerAlpha(0.25f);
    const eng::Color tint = d->gameObject().getComponent<eng::Image>()->color;
    EXPECT_EQ(tint, (eng::Color{1, 1, 1, 0.25f}));
    // The drop has just closed the image to raycasts, so reading true here shows that the call
    // opened it.
    p->TurnImageRayCast(true);
    EXPECT_TRUE(p->gameObject().getComponent<eng::Image>()->raycastTarget);
    p->TurnOffDragger();
    EXPECT_FALSE(d->gameObject().activeSelf());
    p->TurnOffItself();
    EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST(ToolkitRegistration, ScenesFindThePiecesPlacesAndTheirOperations) {
    const auto& types = eng::TypeRegistry::instance();
    const eng::TypeInfo* dragger = types.find("Dragger");
    const eng::TypeInfo* dropper = types.find("Dropper");
    // Both pointers are dereferenced below, so a missing type has to end the test here.
    ASSERT_TRUE(dragger && dropper);
    for (const char* field : {"OnEndDragEvents", "OnDragEvents", "OnDragBeginEvents", "incMoveOnDragEnd", "allowDrag",
                              "fixedX", "fixedY", "toBaseOnDragEnd", "restrictLeft", "restrictRight", "restrictUp",
                              "restrictDown", "canvas", "currentDropper"})
        EXPECT_TRUE(dragger->findField(field)) << field;
    // Operations are looked up by name together with the kind of argument they take, so changing a
    // parameter type breaks the lookup as surely as renaming does.
    EXPECT_TRUE(dragger->findOperation("AllowDrag", eng::ArgKind::Bool));
    EXPECT_TRUE(dragger->findOperation("ReturnToBase", eng::ArgKind::None));
    EXPECT_TRUE(dropper->findField("OnDropEvents"));
    EXPECT_TRUE(dropper->findOperation("TurnImageRayCast", eng::ArgKind::Bool));
    EXPECT_TRUE(dropper->findOperation("TurnDraggerAlpha", eng::ArgKind::Float));
    EXPECT_TRUE(dropper->findOperation("TurnOffDragger", eng::ArgKind::None));
    EXPECT_TRUE(dropper->findOperation("TurnOffItself", eng::ArgKind::None));
}

} // namespace
} // namespace game::testing
