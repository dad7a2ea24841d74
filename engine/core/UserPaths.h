#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Where the game keeps the player's data (preference store, analytics, logs) and the
// user's settings: the XDG folders, or one profile folder given on the command line.
class UserPaths {
public:
    static void setApplicationName(const std::string& name);
    // Puts data and config both under this folder (the `--profile DIR` flag).
    static void setProfileDir(const std::filesystem::path& dir);
    static void clearProfileDir();

    static std::filesystem::path dataDir();    // $XDG_DATA_HOME/<app> or ~/.local/share/<app>
    static std::filesystem::path configDir();  // $XDG_CONFIG_HOME/<app> or ~/.config/<app>
    // The folder of the game's read-only content (scenes, templates, localisation...).
    static std::filesystem::path contentDir();
    static void setContentDir(const std::filesystem::path& dir);
};

} // namespace eng
