// `--trace FILE` and `--script FILE`: the automation's part of the command line.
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
// first scene's load counts as part of the run.
std::unique_ptr<EventHistory> history;

void setUp(Application& app) {
    if (!app.options().script.empty()) history = std::make_unique<EventHistory>();
    if (!app.options().trace.empty()) traceFailed = !Trace::open(app.options().trace, app.world());
}

int runWithHistory(Application& app) {
    if (traceFailed) return ScriptRunner::kBadScript;
    ScriptContext context(app.world(), [&app] { app.frame(); }, *history);
    if (app.screenCapture())
        context.setScreenshotWriter([&app](const std::filesystem::path& file) { return app.saveScreenshot(file); });
    return ScriptRunner(context, std::cerr).runFile(app.options().script);
}

std::optional<int> runScript(Application& app) {
    if (app.options().script.empty()) return std::nullopt;
    int code = runWithHistory(app);
    // Both listen to services that end with the application.
    Trace::close();
    history.reset();
    return code;
}

[[maybe_unused]] const bool registered = Application::addExtension({"automation", setUp, runScript});

} // namespace
} // namespace eng
