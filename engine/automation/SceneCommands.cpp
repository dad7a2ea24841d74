// scene, scene-index, frames, seconds.
#include "engine/automation/CommandSet.h"
#include "engine/automation/ScriptContext.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"

#include <cmath>

namespace eng {
namespace {

// The load only takes effect at the end of a frame, so the scene is judged by the active scene's
// name after one frame, not by the return value of loadScene alone. The entry is read again after
// that frame, so it must stay alive through it.
StepResult loadAndCheck(ScriptContext& context, const SceneEntry& entry) {
    World& world = context.world();
    // A refused load fails here without running a frame.
    if (!world.loadScene(entry.name)) return StepResult::fail("scene " + entry.name + " loads", "the load was refused (see log)");
    // The load happens at the end of the frame.
    context.runFrames(1);
    return StepResult::check(world.activeSceneName() == entry.name, "scene " + entry.name + " loaded",
                             "active scene " + world.activeSceneName() + " (see log)");
}

// Runs while the script is parsed, so a misspelt scene name is a bad line and nothing runs. The
// scene command dereferences the same lookup without a test and relies on this check.
std::optional<std::string> knownSceneName(const CommandArgs& a, const ScriptContext& context) {
    if (context.world().sceneList().find(a.text(0))) return std::nullopt;
    return "no scene named '" + a.text(0) + "' in the scene list";
}

// Plays the same part for scene-index, whose handler dereferences at() untested; negative numbers
// were already turned away by the Count type.
std::optional<std::string> knownSceneIndex(const CommandArgs& a, const ScriptContext& context) {
    if (context.world().sceneList().at(a.integer(0))) return std::nullopt;
    return "no scene has build index " + std::to_string(a.integer(0)) + " (there are " +
           std::to_string(context.world().sceneCount()) + ")";
}

// Rounds to the nearest whole frame, halves upward: a time worth 2.4 frames gives 2 and one worth
// 2.5 gives 3. A time shorter than half a frame gives 0, so no frame runs.
int framesForSeconds(float seconds) {
    return static_cast<int>(std::lround(seconds / Application::kHeadlessFrameSeconds));
}

} // namespace

void addSceneCommands(CommandSet& set) {
    set.add({"scene", {{{args::text("NAME")}, {}}}, knownSceneName, [](ScriptContext& c, const CommandArgs& a) {
                 return loadAndCheck(c, *c.world().sceneList().find(a.text(0)));
             }});
    set.add({"scene-index", {{{args::count("N")}, {}}}, knownSceneIndex, [](ScriptContext& c, const CommandArgs& a) {
                 return loadAndCheck(c, *c.world().sceneList().at(a.integer(0)));
             }});
    // Needs no validator because the Count type already rejects negatives; 0 passes without
    // running a frame.
    set.add({"frames", {{{args::count("N")}, {}}}, nullptr, [](ScriptContext& c, const CommandArgs& a) {
                 c.runFrames(a.integer(0));
                 return StepResult::ok();
             }});
    set.add({"seconds", {{{args::number("S")}, {}}},
             [](const CommandArgs& a, const ScriptContext&) -> std::optional<std::string> {
                 // The Float type lets negative numbers through, so the sign is checked here,
                 // before anything runs.
                 if (a.number(0) < 0) return "S must not be negative";
                 return std::nullopt;
             },
             [](ScriptContext& c, const CommandArgs& a) {
                 c.runFrames(framesForSeconds(a.number(0)));
                 return StepResult::ok();
             }});
}

} // namespace eng
