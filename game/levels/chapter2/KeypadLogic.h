#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <string>

namespace eng {
class Text;
} // namespace eng

namespace game {

// A numeric keypad of a chapter-2 level: digit keys append to the entry, Delete clears
// all of it, and once a frame the entry is cut to the level's length and shown.
class KeypadLogic : public eng::Behaviour {
public:
    eng::Ref<eng::Text> Answer;
    std::string cacheInput;

    void Update() override;

    void One() { cacheInput += '1'; }
    void Two() { cacheInput += '2'; }
    void Three() { cacheInput += '3'; }
    void Four() { cacheInput += '4'; }
    void Five() { cacheInput += '5'; }
    void Six() { cacheInput += '6'; }
    void Seven() { cacheInput += '7'; }
    void Eight() { cacheInput += '8'; }
    void Nine() { cacheInput += '9'; }
    void Zero() { cacheInput += '0'; }
    void Delete() { cacheInput.clear(); }

protected:
    explicit KeypadLogic(std::size_t cap) : cap_(cap) {}

    // The whole entry, character for character: "04" is not "4".
    bool entered(const char* code) const { return cacheInput == code; }

private:
    std::size_t cap_;
};

} // namespace game
