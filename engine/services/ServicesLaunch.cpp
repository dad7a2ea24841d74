#include "engine/services/ServicesLaunch.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/services/AnalyticsReport.h"
#include "engine/services/Services.h"

#include <iostream>

namespace eng {

bool ServicesLaunch::apply(Services& services, const LaunchOptions& options) {
    if (options.seed) services.localAdNetwork().setSeed(*options.seed);
    if (options.language.empty()) return true;
    return services.systemLanguage().setOverride(options.language);
}

void ServicesLaunch::afterSetUp(Application& app) {
    if (Services* services = Services::current()) {
        apply(*services, app.options());
    } else if (!app.options().language.empty() || app.options().seed) {
        Log::error("--lang and --seed cannot be applied: the game runs no services");
    }
}

std::optional<int> ServicesLaunch::run(const LaunchOptions& options) {
    // The code was reported when it was refused; a run in the wrong language is no run.
    if (!options.language.empty() && languageFromCode(options.language) == Language::Unknown) return 2;
    return std::nullopt;
}

// The report only reads the analytics file: it opens no window, sound or store.
std::optional<int> ServicesLaunch::report(const LaunchOptions& options) {
    if (options.analyticsReport) return printReport();
    return std::nullopt;
}

int ServicesLaunch::printReport() {
    auto report = AnalyticsReport::fromFile(Analytics::fileIn(UserPaths::dataDir()));
    if (!report) return 1;
    std::cout << *report << std::flush;
    return 0;
}

namespace {

[[maybe_unused]] const bool registered = Application::addExtension(
    {"services", ServicesLaunch::report, ServicesLaunch::afterSetUp, [](Application& app) { return ServicesLaunch::run(app.options()); }});

} // namespace

} // namespace eng
