#pragma once
#include <string>
#include <vector>

namespace game {

// The level editor's commands, run as `game --tool NAME ARGS...` on the scene files:
//   arrange-levels N...   moves chapter-1 levels N... (1-based) to the first places of
//                         the play order in content/scenes/GamePlay.json
//   level-buttons         numbers the chapter-1 level buttons of content/scenes/MainMenu.json
//                         in their order: index 0, 1, ... and labels 1, 2, ...
//   contact-sheet OUT PNG...  lays the pictures out as thumbnails numbered 1, 2, ... ten
//                         a row and writes them to OUT (scripts/contact-sheet.sh uses it)
class AuthoringTools {
public:
    // Returns the exit code: 0 done, 2 a bad command or a scene file it cannot use.
    static int run(const std::vector<std::string>& args);
};

} // namespace game
