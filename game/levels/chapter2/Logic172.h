#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Text;
} // namespace eng

namespace game {

// The on-screen keyboard of levels 172 and 155: capital letters and the blank, a clear
// key, and a check for each level that takes its answer exactly as typed. Every letter
// typed is kept and shown.
class Logic172 : public eng::Behaviour {
public:
    eng::Ref<eng::Text> Answer;
    std::string cacheInput;

    void Update() override;

    template <char Letter>
    void Type() {
        static_assert(Letter == ' ' || (Letter >= 'A' && Letter <= 'Z'));
        cacheInput += Letter;
    }
    void Space() { Type<' '>(); }
    void Clear() { cacheInput.clear(); }
    void Check();
    void Check155();

private:
    void judge(const char* accepted);
};

} // namespace game
