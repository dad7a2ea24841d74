#pragma once
#include <optional>

namespace eng {

class Application;
class Services;
struct LaunchOptions;

// The services' part of the command line: `--lang CODE` sets the system language, `--seed N`
// the local ad network's draws, and `--analytics-report` prints the player's report in
// place of the game.
class ServicesLaunch {
public:
    // False (and an error in the log) when an option cannot be applied.
    static bool apply(Services& services, const LaunchOptions& options);
    // The exit code of a run that does not play: 2 for a language code that names no language.
    static std::optional<int> run(const LaunchOptions& options);
    // Before any set-up, `--analytics-report`: 0 once the report is printed, 1 when the
    // analytics file cannot be read.
    static std::optional<int> report(const LaunchOptions& options);
    // Applies the options to Services::current() once the application is set up.
    static void afterSetUp(Application& app);

private:
    static int printReport();
};

} // namespace eng
