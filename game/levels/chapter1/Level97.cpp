/*
 * Builds an entry from key presses and judges the sum of its parts. The text field itself is the
 * only store of the entry: the keys edit it and CheckToWin parses it afresh.
 */
#include "game/levels/chapter1/Level97.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WholeNumber.h"

#include <string_view>

namespace game {

void Level97::OnClickDigitButton(std::string str) {
    if (inputField) inputField->text += str;
}

void Level97::OnBackSpace() {
    // pop_back on an empty string is undefined, hence the test.
    if (inputField && !inputField->text.empty()) inputField->text.pop_back();
}

std::optional<long long> Level97::sumOf(const std::string& entry) {
    // Wider than the int pieces, so adding large ones does not overflow.
    long long sum = 0;
    std::string_view rest = entry;
    while (true) {
        const std::size_t plus = rest.find('+');
        // Without a further plus, `plus` is npos and substr takes all that remains. For "990+10"
        // the pieces are "990" and "10", giving 1000; "990+" still yields an empty last piece for
        // wholeNumber to judge.
        const std::string_view piece = rest.substr(0, plus);
        const std::optional<int> value = wholeNumber(piece);
        if (!value) return std::nullopt;
        sum += *value;
        if (plus == std::string_view::npos) return sum;
        rest.remove_prefix(plus + 1);
    }
}

void Level97::CheckToWin() {
    if (!inputField) return;
    const std::optional<long long> sum = sumOf(inputField->text);
    GameManager* manager = GameManager::Instance();
    if (!sum || !manager) return;
    if (*sum == kTarget) manager->LevelClear();
    else manager->LevelFail();
}

ENGINE_REGISTER(Level97, Level) {
    type.field("inputField", &Level97::inputField);
    type.op("OnClickDigitButton", &Level97::OnClickDigitButton);
    type.opNoArg("OnBackSpace", &Level97::OnBackSpace);
    type.opNoArg("CheckToWin", &Level97::CheckToWin);
}

} // namespace game
