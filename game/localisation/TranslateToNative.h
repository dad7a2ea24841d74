#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
} // namespace eng

namespace game {

// Sits on a text label to have its English text translated by the translation
// controller, at creation time or (inStart) on the first frame. Neither of its two
// steps is one of the engine's hooks, so neither runs and the label keeps its text.
class TranslateToNative : public eng::Behaviour {
public:
    bool inStart = false;

private:
    void awake();
    void start();
    void translateOwnLabel();

    eng::Ref<eng::Text> _text;
};

} // namespace game
