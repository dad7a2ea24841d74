// tap, press, move, release, drag, pinch, touch2, click: fingers through the simulated
// device, so the game sees them exactly as it sees a player's.
#include "engine/automation/CommandSet.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/TargetLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace eng {
namespace {

// Used when FRAMES is left out. For drag and pinch these count the moving steps; the press and
// release frames come on top.
constexpr int kDefaultDragFrames = 10;
constexpr int kDefaultPinchFrames = 10;
constexpr int kDefaultTouch2Frames = 1;

std::optional<std::string> needsInput(const ScriptContext& context) {
    if (context.input()) return std::nullopt;
    return "needs the simulated input device (engine/input), which is not in this build";
}

// `framesArg` is the index where this command's optional FRAMES lands, which depends on how many
// required arguments precede it.
CommandSpec::Validator inputAndFrames(size_t framesArg) {
    return [framesArg](const CommandArgs& a, const ScriptContext& context) -> std::optional<std::string> {
        if (auto error = needsInput(context)) return error;
        // The Count type already excludes negatives, but 0 must be refused too: a drag or pinch
        // would have no moving steps, and touch2 would run no frame between press and release.
        if (a.has(framesArg) && a.integer(framesArg) < 1) return "FRAMES must be at least 1";
        return std::nullopt;
    };
}

// A point given as X Y at `index`, or as a target there.
struct PointArg {
    // Empty only when a target has no screen point; `why` then holds the reason.
    std::optional<Vec2> point;
    std::string why;
};

// The type held at `index` tells the two spellings apart, so the caller need not pass the form.
// Coordinates take up two values, `index` and `index + 1`, while a target takes one.
PointArg pointAt(const ScriptContext& context, const CommandArgs& a, size_t index) {
    if (std::holds_alternative<Target>(a.values[index])) {
        PointArg p;
        p.point = TargetLookup::screenPoint(context, a.target(index), p.why);
        return p;
    }
    return {Vec2{a.number(index), a.number(index + 1)}, {}};
}

StepResult missingPoint(const Target& target, const std::string& why) {
    return StepResult::fail("a point on screen for " + target.text, why);
}

void tapAt(ScriptContext& context, Vec2 point) {
    context.input()->press(0, point);
    // A frame has to run while the finger is down; otherwise press and release would both be
    // issued before the game had run a frame.
    context.runFrames(1);
    context.input()->release(0);
    context.runFrames(1);
}

// Moves finger 0 from `from` to `to` in `frames` even steps, one frame each, between a
// press frame and a release frame.
void dragAlong(ScriptContext& context, Vec2 from, Vec2 to, int frames) {
    AutomationInput& input = *context.input();
    input.press(0, from);
    context.runFrames(1);
    for (int i = 1; i <= frames; ++i) {
        // Steps count from 1 because the press frame already showed `from`. With 10 frames the
        // first move covers a tenth of the way and the last lands on `to`, for 12 frames in all.
        input.moveTo(0, Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        context.runFrames(1);
    }
    input.release(0);
    context.runFrames(1);
}

StepResult tapOrPress(ScriptContext& context, const CommandArgs& a, bool releaseAfter) {
    PointArg p = pointAt(context, a, 0);
    // Coordinates always give a point, so a missing one means argument 0 is a target and reading
    // it as such cannot throw.
    if (!p.point) return missingPoint(a.target(0), p.why);
    if (releaseAfter) {
        tapAt(context, *p.point);
    } else {
        context.input()->press(0, *p.point);
        context.runFrames(1);
    }
    return StepResult::ok();
}

StepResult drag(ScriptContext& context, const CommandArgs& a) {
    // Form 0 is TARGET X Y and form 1 is TARGET TARGET, so FRAMES sits at index 3 or 2. This
    // relies on the order of the forms in addPointerCommands, and the validator there makes the
    // same choice.
    bool toPoint = a.form == 0;
    PointArg from = pointAt(context, a, 0);
    if (!from.point) return missingPoint(a.target(0), from.why);
    // Both ends are resolved before the finger goes down, so a missing destination fails without
    // leaving a press behind. The end point is not looked up again while the drag runs.
    PointArg to = pointAt(context, a, 1);
    if (!to.point) return missingPoint(a.target(1), to.why);
    size_t framesArg = toPoint ? 3 : 2;
    dragAlong(context, *from.point, *to.point, a.has(framesArg) ? a.integer(framesArg) : kDefaultDragFrames);
    return StepResult::ok();
}

// Two fingers on a horizontal line through the centre, `from` apart, moving to `to` apart.
StepResult pinch(ScriptContext& context, const CommandArgs& a) {
    AutomationInput& input = *context.input();
    Vec2 centre{a.number(0), a.number(1)};
    float from = a.number(2), to = a.number(3);
    int frames = a.has(4) ? a.integer(4) : kDefaultPinchFrames;
    // Sets both fingers before running a single frame, so they change together. Centre (100, 100)
    // and distance 40 put them at x 80 and 120.
    auto place = [&](float distance, bool first) {
        Vec2 half{distance / 2, 0};
        if (first) {
            input.press(0, centre - half);
            input.press(1, centre + half);
        } else {
            input.moveTo(0, centre - half);
            input.moveTo(1, centre + half);
        }
        context.runFrames(1);
    };
    place(from, true);
    // From 100 to 200 in 10 frames, the distance goes 110, 120 and so on up to exactly 200.
    for (int i = 1; i <= frames; ++i)
        place(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), false);
    input.release(0);
    input.release(1);
    context.runFrames(1);
    return StepResult::ok();
}

StepResult touch2(ScriptContext& context, const CommandArgs& a) {
    AutomationInput& input = *context.input();
    input.press(0, {a.number(0), a.number(1)});
    input.press(1, {a.number(2), a.number(3)});
    // Both fingers rest in place for this many frames before they lift together.
    context.runFrames(a.has(4) ? a.integer(4) : kDefaultTouch2Frames);
    input.release(0);
    input.release(1);
    context.runFrames(1);
    return StepResult::ok();
}

// Taps the centre of a UI object after checking in turn that it is found, has a rect transform, is
// active in the hierarchy and has a screen point. The first check that fails ends the step before
// any finger is pressed.
StepResult click(ScriptContext& context, const CommandArgs& a) {
    const Target& target = a.target(0);
    std::string why;
    GameObject* o = TargetLookup::object(context, target, why);
    if (!o) return StepResult::fail("a UI element at " + target.text, why);
    if (!dynamic_cast<const RectTransform*>(&o->transform()))
        return StepResult::fail("a UI element at " + target.text, "'" + o->path() + "' has no rect transform");
    if (!o->activeInHierarchy()) return StepResult::fail("'" + o->path() + "' active to be clicked", "inactive");
    auto point = context.ports().screenPoint(*o, why);
    if (!point) return StepResult::fail("a point on screen for " + target.text, why);
    tapAt(context, *point);
    return StepResult::ok();
}

} // namespace

void addPointerCommands(CommandSet& set) {
    using namespace args;
    // Checking for the device in the validator lets the runners use `input()` without testing it
    // for null.
    auto input = [](const CommandArgs&, const ScriptContext& c) { return needsInput(c); };
    CommandForm atPoint{{number("X"), number("Y")}, {}};
    CommandForm atTarget{{target()}, {}};
    set.add({"tap", {atPoint, atTarget}, input, [](ScriptContext& c, const CommandArgs& a) { return tapOrPress(c, a, true); }});
    // Leaves finger 0 down for the commands that follow, so `press 10 10`, `move 50 10`, `release`
    // makes a drag by hand.
    set.add({"press", {atPoint, atTarget}, input, [](ScriptContext& c, const CommandArgs& a) { return tapOrPress(c, a, false); }});
    set.add({"move", {atPoint}, input, [](ScriptContext& c, const CommandArgs& a) {
                 c.input()->moveTo(0, {a.number(0), a.number(1)});
                 c.runFrames(1);
                 return StepResult::ok();
             }});
    set.add({"release", {{}}, input, [](ScriptContext& c, const CommandArgs&) {
                 c.input()->release(0);
                 c.runFrames(1);
                 return StepResult::ok();
             }});
    set.add({"drag",
             {{{target(), number("X"), number("Y")}, {count("FRAMES")}}, {{target(), target()}, {count("FRAMES")}}},
             [](const CommandArgs& a, const ScriptContext& c) { return inputAndFrames(a.form == 0 ? 3 : 2)(a, c); },
             drag});
    set.add({"pinch", {{{number("X"), number("Y"), number("FROM"), number("TO")}, {count("FRAMES")}}},
             inputAndFrames(4), pinch});
    set.add({"touch2", {{{number("X1"), number("Y1"), number("X2"), number("Y2")}, {count("FRAMES")}}},
             inputAndFrames(4), touch2});
    set.add({"click", {atTarget}, input, click});
}

} // namespace eng
