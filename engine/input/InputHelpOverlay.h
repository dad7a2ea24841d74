#pragma once
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class World;

// The desktop's list of controls, drawn over everything on a screen-space canvas of its
// own. It is made the first time it is shown and lives across scene loads. It covers
// the screen: taps land on it, not on the game behind it.
class InputHelpOverlay {
public:
    // The title and the lines in the player's language, asked each time the help opens;
    // without one the overlay shows its English title and the lines it was made with.
    using TextProvider = std::function<std::vector<std::string>(const std::vector<std::string>& englishLines)>;
    static constexpr const char* kEnglishTitle = "Desktop controls";

    explicit InputHelpOverlay(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    void show(World& world, bool visible);
    GameObject* root() const { return root_.get(); }

    // The provider gives the title first, then the lines.
    static void setTextProvider(TextProvider provider);

private:
    GameObject* build(World& world);
    std::string text() const;

    std::vector<std::string> lines_;
    Ref<GameObject> root_;
    Ref<GameObject> label_;
};

} // namespace eng
