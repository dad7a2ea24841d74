#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace eng {
class Camera;
class Canvas;
class RectTransform;
} // namespace eng

namespace game {

class GameManager;
class Level;
class LevelSelectionButton;

// Authoring commands for the chapter-1 scenes (run as `game --tool ...`, never during
// play): move chosen levels to the front of the play order, number the level buttons,
// and say whether a rectangle lies on the screen.
class Misc : public eng::Behaviour {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<int> _reqLevels;  // level numbers, 1-based, wanted in the first places
    std::vector<eng::Ref<Level>> _levels;
    std::vector<eng::Ref<LevelSelectionButton>> buttons;
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Canvas> mainCanvas;

    // "Arrange Levls": a working copy of the manager's levels with the wanted ones in front.
    void DoArrange();
    // "AssignLevels": the first places of the working copy back into the manager.
    void AssignLevels();
    // "Level buttons": each button plays the level of its place and shows its number.
    void LevelButtons();

    // Whether the rectangle lies on the screen: seen through `cam`, through the overlay
    // canvas, and corner by corner.
    void PrintTransformPosition();
    void PrintTransformPosition2();
    void PrintTransformPosition4();
    eng::Rect GetScreenRect() const;

    // `levels` with entry k replaced by level number `wanted[k]` (1-based) for each k;
    // a number with no level is reported and leaves its place as it was.
    template <class T>
    static std::vector<T> withLevelsInFront(const std::vector<T>& levels, const std::vector<int>& wanted,
                                            const std::function<void(int number, int place)>& noSuchLevel) {
        std::vector<T> arranged(levels);
        for (std::size_t k = 0; k < wanted.size() && k < arranged.size(); ++k) {
            const int number = wanted[k];
            if (number < 1 || number > static_cast<int>(levels.size())) {
                noSuchLevel(number, static_cast<int>(k) + 1);
                continue;
            }
            arranged[k] = levels[number - 1];
        }
        return arranged;
    }

private:
    bool onScreen(bool throughCamera) const;
};

} // namespace game
