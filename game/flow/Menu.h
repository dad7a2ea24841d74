#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// The chapter-2 level select: one numbered button per level scene, made at run time
// from the `Button` template inside this object (whose layout places them).
class Menu : public eng::Behaviour {
public:
    // The scenes of the list that are not chapter-2 levels.
    static constexpr int kScenesBesideTheLevels = 4;

    std::string Button;

    void Start() override;
    // Opens the level of the selected button (for event lists); the buttons made here open
    // their own level whatever is selected.
    void LoadScene();
    void Home();
    void loadScene();

private:
    void makeButton(int label);
    void loadLevel(int label);
    eng::Routine loadMainMenuSoon();
};

} // namespace game
