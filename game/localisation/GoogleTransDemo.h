#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Dropdown;
class InputField;
class Text;
} // namespace eng

namespace game {

// Translates a typed text into a chosen language through the online translation
// client and shows the result. The first controller created is kept for the whole run.
// Every field but the flag may be absent.
class GoogleTransDemo : public eng::Behaviour {
public:
    eng::Ref<eng::Dropdown> fromLanguage;
    eng::Ref<eng::Dropdown> toLanguage;
    eng::Ref<eng::Button> btnTrans;   // keyed translation
    eng::Ref<eng::Button> freeTrans;  // free translation
    eng::Ref<eng::InputField> formInput;
    eng::Ref<eng::InputField> toInput;
    bool hasSystemLanguage = false;  // the system language's English name is in the language map
    eng::Ref<eng::Text> currentText;  // where the next translation result goes
    eng::Ref<eng::Text> statusLine;   // tells the player how the translation went

    static GoogleTransDemo* Instance() { return instance.get(); }

    // Translates an English text into Arabic for `_text`, when the system language is
    // one the translation client knows.
    void TranslateFromEnglish(const std::string& str, eng::Text* _text);

    void Awake() override;

private:
    static eng::Ref<GoogleTransDemo> instance;

    void claimInstance();
    void Init();
    void HandleTranslateClick();
    void HandleFreeTrans();
    void Translate(bool isFree);
    void requestFree(std::optional<std::string> sourceLanguage, const std::string& target, const std::string& text);
    void requestKeyed(std::optional<std::string> sourceLanguage, const std::string& target, const std::string& text);
    void HandleCallback(const std::optional<std::string>& translated, eng::Text* target);
    void HandleCallback(const std::optional<std::vector<std::string>>& translated, eng::Text* target);
    void showStatus(const std::string& message);
};

} // namespace game
