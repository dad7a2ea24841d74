/*
 * Works out the data, config and content folders anew on each call from one process-wide state, so
 * a setter affects later calls but no path already handed out. A profile folder replaces the
 * environment for both data and config, while content has an override of its own.
 */
#include "engine/core/UserPaths.h"

#include <cstdlib>

namespace eng {
namespace {

struct PathState {
    std::string appName = "game";
    std::filesystem::path profile;
    std::filesystem::path content;
};

PathState& state() {
    static PathState s;
    return s;
}

// An empty variable counts as unset. Without HOME the fallback path goes under the system's
// temporary folder.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home && *home) ? home : std::filesystem::temp_directory_path();
    return base / fallbackUnderHome;
}

} // namespace

void UserPaths::setApplicationName(const std::string& name) { state().appName = name; }
void UserPaths::setProfileDir(const std::filesystem::path& dir) { state().profile = dir; }
void UserPaths::clearProfileDir() { state().profile.clear(); }

std::filesystem::path UserPaths::dataDir() {
    // The profile is returned without the application name added, so data and config share one
    // folder.
    if (!state().profile.empty()) return state().profile;
    return xdgFolder("XDG_DATA_HOME", ".local/share") / state().appName;
}

std::filesystem::path UserPaths::configDir() {
    if (!state().profile.empty()) return state().profile;
    return xdgFolder("XDG_CONFIG_HOME", ".config") / state().appName;
}

std::filesystem::path UserPaths::contentDir() {
    if (!state().content.empty()) return state().content;
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_DEFAULT_CONTENT_DIR;
}

void UserPaths::setContentDir(const std::filesystem::path& dir) { state().content = dir; }

} // namespace eng
