// `--trace FILE` and `--script FILE`: the automation's part of the command line.
#include "engine/automation/AutomationPorts.h"
#include "engine/automation/ScriptContext.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/Trace.h"
#include "engine/core/Application.h"

#include <iostream>
#include <memory>

namespace eng {
namespace {

bool traceFailed = false;

// What a script's expect-event and expect-log see: everything from set-up on, so the
// first scene's load counts as part of the run. Made after the ports and the log it
// listens to, so a run that ends early still lets it go before them.
std::unique_ptr<EventHistory>& history() {
    static std::unique_ptr<EventHistory> seen;
    return seen;
}

void setUp(Application& app) {
    // The services exist now; hear what the first scene's load sends.
    AutomationPorts::instance().poll();
    if (!app.options().script.empty()) history() = std::make_unique<EventHistory>();
    if (!app.options().trace.empty()) traceFailed = !Trace::open(app.options().trace, app.world());
}

int runWithHistory(Application& app) {
    if (traceFailed) return ScriptRunner::kBadScript;
    ScriptContext context(app.world(), [&app] { app.frame(); }, *history());
    if (app.screenCapture())
        context.setScreenshotWriter([&app](const std::filesystem::path& file) { return app.saveScreenshot(file); });
    int code = ScriptRunner(context, std::cerr).runFile(app.options().script);
    // `--screenshot` saves the frame the script ended on.
    if (code == ScriptRunner::kPassed && !app.options().screenshot.empty() && !app.saveScreenshot(app.options().screenshot))
        code = ScriptRunner::kFailed;
    return code;
}

std::optional<int> runScript(Application& app) {
    // A trace that was asked for and cannot be written is a bad command line, script or not.
    if (traceFailed && app.options().script.empty()) return ScriptRunner::kBadScript;
    if (app.options().script.empty()) return std::nullopt;
    int code = runWithHistory(app);
    // Both listen to services that end with the application.
    Trace::close();
    history().reset();
    return code;
}

[[maybe_unused]] const bool registered = Application::addExtension({"automation", {}, setUp, runScript});

} // namespace
} // namespace eng
