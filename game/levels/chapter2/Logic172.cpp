/*
 * Gathers typed characters in one string and compares it with a fixed answer. The letter ops,
 * Space and Clear change cacheInput alone, and Update copies it to the label each frame. Check and
 * Check155 hand judge the answer of their level; judge leaves the input as it is, so a wrong
 * answer stays until Clear runs.
 */
#include "game/levels/chapter2/Logic172.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/flow/FrameSignals.h"

namespace game {

void Logic172::Update() {
    if (Answer) Answer->text = cacheInput;
}

void Logic172::Check() { judge("E"); }
void Logic172::Check155() { judge("YOUR NAME"); }

// The result overlay shows either way: with the next button on a match, with a heart
// less otherwise.
void Logic172::judge(const char* accepted) {
    // The whole string must match, blanks included: "YOUR NAME" needs one Space between the words,
    // and a trailing blank or an empty input fails.
    if (cacheInput == accepted)
        FrameSignals::success();
    else
        FrameSignals::failure();
}

// The letter serves twice: LOGIC172_LETTER(A) registers the op "A" and takes the first character
// of that same string, 'A', as the template argument.
#define LOGIC172_LETTER(L) type.op(#L, &Logic172::Type<#L[0]>)

ENGINE_REGISTER(Logic172, eng::Behaviour) {
    type.field("Answer", &Logic172::Answer);
    type.field("cacheInput", &Logic172::cacheInput);
    LOGIC172_LETTER(A); LOGIC172_LETTER(B); LOGIC172_LETTER(C); LOGIC172_LETTER(D); LOGIC172_LETTER(E);
    LOGIC172_LETTER(F); LOGIC172_LETTER(G); LOGIC172_LETTER(H); LOGIC172_LETTER(I); LOGIC172_LETTER(J);
    LOGIC172_LETTER(K); LOGIC172_LETTER(L); LOGIC172_LETTER(M); LOGIC172_LETTER(N); LOGIC172_LETTER(O);
    LOGIC172_LETTER(P); LOGIC172_LETTER(Q); LOGIC172_LETTER(R); LOGIC172_LETTER(S); LOGIC172_LETTER(T);
    LOGIC172_LETTER(U); LOGIC172_LETTER(V); LOGIC172_LETTER(W); LOGIC172_LETTER(X); LOGIC172_LETTER(Y);
    LOGIC172_LETTER(Z);
    type.op("Space", &Logic172::Space);
    type.op("Clear", &Logic172::Clear);
    type.op("Check", &Logic172::Check);
    type.op("Check155", &Logic172::Check155);
}

#undef LOGIC172_LETTER

} // namespace game
