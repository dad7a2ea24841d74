#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SceneEntry {
    std::string name;
    std::filesystem::path file;
    int buildIndex = -1;
};

// The scenes of the game in build order (content/scenes/build.json):
//   {"scenes": [{"name": "Splash", "file": "Splash.json"}, ...],
//    "demos":  [{"name": "Demo", "file": "demos/Demo.json"}]}
// Files are relative to the list's folder. Scenes are found by name or index only;
// a name is never taken as a path. Demo scenes (the engine's examples) load by name
// but have no build index and do not count among the game's scenes.
class SceneList {
public:
    // Throws SceneError for a missing or malformed list, a duplicate name, or a file
    // path that leaves the scenes folder.
    static SceneList load(const std::filesystem::path& listFile);
    static SceneList fromEntries(std::vector<SceneEntry> entries);

    // A scene or a demo scene.
    const SceneEntry* find(std::string_view name) const;
    const SceneEntry* at(int buildIndex) const;
    std::size_t size() const { return entries_.size(); }
    const std::vector<SceneEntry>& entries() const { return entries_; }
    const std::vector<SceneEntry>& demos() const { return demos_; }

private:
    static std::vector<SceneEntry> readEntries(const std::string& file, const std::filesystem::path& folder,
                                               const void* list, const char* key);
    std::vector<SceneEntry> entries_;
    std::vector<SceneEntry> demos_;
};

} // namespace eng
