// `--trace FILE` and `--script FILE`: the automation's part of the command line.
#include "engine/automation/ScriptContext.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/Trace.h"
#include "engine/core/Application.h"

#include <iostream>

namespace eng {
namespace {

bool traceFailed = false;

void openTrace(Application& app) {
    if (app.options().trace.empty()) return;
    traceFailed = !Trace::open(app.options().trace, app.world());
}

std::optional<int> runScript(Application& app) {
    if (app.options().script.empty()) return std::nullopt;
    if (traceFailed) return ScriptRunner::kBadScript;
    ScriptContext context(app.world(), [&app] { app.frame(); });
    if (app.screenCapture())
        context.setScreenshotWriter([&app](const std::filesystem::path& file) { return app.saveScreenshot(file); });
    int code = ScriptRunner(context, std::cerr).runFile(app.options().script);
    Trace::close();
    return code;
}

[[maybe_unused]] const bool registered = Application::addExtension({"automation", openTrace, runScript});

} // namespace
} // namespace eng
