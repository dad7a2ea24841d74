#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <vector>

namespace eng {
class RectTransform;
class Transform;
} // namespace eng

namespace game {

// Four apples to be moved into a height band between two marks: the drag start says
// which apple moves, its drag end whether it now lies in the band; all four in win.
class Level64 : public Level {
public:
    std::vector<eng::Ref<eng::RectTransform>> _apples;
    eng::Ref<eng::Transform> minVal;  // the upper edge of the band
    eng::Ref<eng::Transform> maxVal;  // the lower edge
    bool apple1 = false, apple2 = false, apple3 = false, apple4 = false;
    bool apple1Atpos = false, apple2Atpos = false, apple3Atpos = false, apple4Atpos = false;

    void appId(int Id);
    void CheckToWin(eng::Transform* applepos);

private:
    bool* bandFlag(int id);
    bool inBand(const eng::Transform& applepos) const;

    bool won = false;
    int appleId = 0;
};

} // namespace game
