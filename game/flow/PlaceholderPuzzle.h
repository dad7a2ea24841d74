#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The stand-in puzzle of a chapter-2 level scene whose own puzzle is not built yet: its
// answer buttons call Answer, and it reports to the frame as a level script does.
class PlaceholderPuzzle : public eng::Behaviour {
public:
    int rightAnswer = 0;

    void Answer(int choice);
};

} // namespace game
