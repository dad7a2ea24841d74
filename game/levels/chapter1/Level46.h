#pragma once
#include "engine/core/Ref.h"
#include "game/core/Level.h"

#include <string>
#include <vector>

namespace eng {
class InputField;
}

namespace game {

// Number tiles dragged into fields: the tile picked up last is written into the field it
// is dropped on. The check compares every field but the last three with its answer.
class Level46 : public Level {
public:
    static constexpr std::size_t kFieldsNotCompared = 3;

    std::vector<eng::Ref<eng::InputField>> inputFields;
    std::vector<std::string> answers;

    void draggger(int i);
    void Inputfieloveride(int i);
    void CheckToWin();

private:
    int curte = 0;
};

} // namespace game
