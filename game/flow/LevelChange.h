#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The result overlay's buttons: the next level, the same level again, or the menus.
// Each works on the build index B of the scene being left (level label B - 1) and
// keeps the label to resume chapter 2 with in "Game2playnowlevel".
class LevelChange : public eng::Behaviour {
public:
    static constexpr const char* kResumeKey = "Game2playnowlevel";

    void Next();
    void Nexxt();
    void Retry();
    void lastlevel();
    void Menu();

private:
    int activeBuildIndex() const;
    static void storeResumePoint(int label);
};

} // namespace game
