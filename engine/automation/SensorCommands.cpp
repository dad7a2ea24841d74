// acceleration, attitude, rotation-rate, orientation, shake, type: the phone's sensors
// and keyboard through the simulated device. Sensor values hold until changed.
#include "engine/automation/CommandSet.h"
#include "engine/automation/ScriptContext.h"

namespace eng {
namespace {

// Used as a validator, so a script that needs the device is refused before it starts. The handlers
// below call c.input() without a null test and depend on this.
std::optional<std::string> needsInput(const CommandArgs&, const ScriptContext& context) {
    if (context.input()) return std::nullopt;
    return "needs the simulated input device (engine/input), which is not in this build";
}

// Reads arguments 0 to 2, so it suits only commands whose form starts with three numbers.
Vec3 vectorAt(const CommandArgs& a) { return {a.number(0), a.number(1), a.number(2)}; }

} // namespace

void addSensorCommands(CommandSet& set) {
    using namespace args;
    CommandForm xyz{{number("X"), number("Y"), number("Z")}, {}};
    // This and the other sensor setters run no frame. The world has not advanced when the next
    // line starts, so a script needs a line that runs frames before it checks the effect.
    set.add({"acceleration", {xyz}, needsInput, [](ScriptContext& c, const CommandArgs& a) {
                 c.input()->setAcceleration(vectorAt(a));
                 return StepResult::ok();
             }});
    set.add({"rotation-rate", {xyz}, needsInput, [](ScriptContext& c, const CommandArgs& a) {
                 c.input()->setRotationRate(vectorAt(a));
                 return StepResult::ok();
             }});
    set.add({"attitude", {{{number("X"), number("Y"), number("Z"), number("W")}, {}}},
             [](const CommandArgs& a, const ScriptContext& c) -> std::optional<std::string> {
                 // Compares the squared length, so the limit of 1e-12 stands for a length of one
                 // millionth. 0 0 0 0 is refused here because it has no direction to normalize.
                 float squared = 0;
                 for (size_t i = 0; i < 4; ++i) squared += a.number(i) * a.number(i);
                 if (squared < 1e-12f) return "X Y Z W must not all be 0 (not a rotation)";
                 return needsInput(a, c);
             },
             [](ScriptContext& c, const CommandArgs& a) {
                 // Scripts may give any length: 0 0 0 2 is passed on as 0 0 0 1.
                 c.input()->setAttitude(Quaternion{a.number(0), a.number(1), a.number(2), a.number(3)}.normalized());
                 return StepResult::ok();
             }});
    // The Choice type admits only these words, so the handler passes the text on unchecked. A new
    // orientation must be added to this list before a script can use it.
    set.add({"orientation",
             {{{choice("ORIENTATION", {"portrait", "portrait-upside-down", "landscape-left", "landscape-right",
                                       "face-up", "face-down"})},
               {}}},
             needsInput, [](ScriptContext& c, const CommandArgs& a) {
                 c.input()->setOrientation(a.text(0));
                 return StepResult::ok();
             }});
    // The inner braces are one form without arguments; with no form at all, every use would be a
    // wrong number of arguments.
    set.add({"shake", {{}}, needsInput, [](ScriptContext& c, const CommandArgs&) {
                 c.input()->shake();
                 // Runs as many frames as the device gives for a shake, so the next line starts
                 // after them.
                 c.runFrames(c.input()->shakeFrames());
                 return StepResult::ok();
             }});
    set.add({"type", {{{text("TEXT")}, {}}}, needsInput, [](ScriptContext& c, const CommandArgs& a) {
                 c.input()->typeText(a.text(0));
                 // Gives the world one frame with the typed text before the next line runs.
                 c.runFrames(1);
                 return StepResult::ok();
             }});
}

} // namespace eng
