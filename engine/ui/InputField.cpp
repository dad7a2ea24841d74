/*
 * Holds a filtered string and mirrors it into a label. Typed characters are read in Update while
 * the field is focused, and they go through Append to setText, the same path the operations use,
 * where accepted drops what is not allowed. Selecting the field switches the global text entry
 * state on and deselecting switches it off. The label is refreshed on changes and in every
 * LateUpdate, which makes the caret blink.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace eng {

// Works on whole decoded characters, so the limit counts characters and not bytes, and a
// multi-byte one is kept or dropped as a unit. Dropped characters do not use up the limit: with a
// limit of 3 and IntegerNumber, "1a2b34" becomes "123".
std::string InputField::accepted(const std::string& text) const {
    std::string kept;
    int count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        char32_t c = utf8::decode(text, pos);
        if (characterLimit > 0 && count >= characterLimit) break;
        if (c < 0x20 || c == 0x7F || c == 0xFFFD) continue;  // control characters and broken bytes
        if (contentType == InputContentType::IntegerNumber && (c < U'0' || c > U'9')) continue;
        kept.append(text, start, pos - start);
        ++count;
    }
    return kept;
}

void InputField::setText(const std::string& text) {
    std::string kept = accepted(text);
    // Compares after filtering, so typing into a full field, or a letter into a number field,
    // raises no event.
    if (kept == text_) return;
    text_ = std::move(kept);
    showText();
    // Text set before Awake, as when a scene is loaded, changes the field silently.
    if (hasAwoken()) onValueChanged.invoke();
}

bool InputField::isFocused() const { return isSelected() && IsInteractable(); }

void InputField::Append(const std::string& more) { setText(text_ + more); }

void InputField::AppendDigit(int digit) { Append(std::to_string(digit)); }

void InputField::DeleteLastCharacter() {
    if (text_.empty()) return;
    std::size_t cut = text_.size() - 1;
    // Back over the continuation bytes of a multi-byte character.
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    setText(text_.substr(0, cut));
}

void InputField::Awake() {
    Selectable::Awake();
    // The scene may give the text before the limit and the content type.
    text_ = accepted(text_);
}

void InputField::OnDestroy() {
    // Text entry is global state, so only a field that switched it on may switch it off; otherwise
    // destroying an idle field would stop typing in another.
    if (takingTyping_) Input::setTextEntryActive(false);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isSelected()) EventSystem::current()->setSelectedGameObject(nullptr);
}

void InputField::Update() {
    if (!isFocused()) return;
    const std::string& typed = Input::inputString();
    std::string pending;
    for (char c : typed) {
        // Characters collected so far are added before the deletion, so that it acts on them in
        // typing order: "ab", backspace, "c" typed into an empty field leaves "ac". A line break
        // ends the edit and drops the rest of the frame's input.
        if (c == '\b') {
            Append(pending);
            pending.clear();
            DeleteLastCharacter();
        } else if (c == '\n' || c == '\r') {
            Append(pending);
            pending.clear();
            EventSystem::current()->setSelectedGameObject(nullptr);  // ends the edit
            return;
        } else {
            pending += c;
        }
    }
    Append(pending);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    showText();
}

void InputField::showText() {
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    // A caret blinking once a second while the field takes typing; it stays lit while
    // decorations rest.
    bool blinkedOff = !world().decorationsResting() && std::fmod(Time::unscaledTime(), 1.0) >= 0.5;
    bool caret = isFocused() && !blinkedOff;
    // The caret exists only in the label; text_ never contains it, so text() and the limit are
    // unaffected.
    label->text = caret ? text_ + "|" : text_;
}

void InputField::OnPointerClick(PointerEventData&) { Select(); }

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    takingTyping_ = true;
    Input::setTextEntryActive(true);
    showText();
}

void InputField::OnDeselect() {
    takingTyping_ = false;
    Input::setTextEntryActive(false);
    showText();
    // Comes last, so listeners find text entry already off and the label without its caret.
    onEndEdit.invoke();
}

ENGINE_REGISTER(InputField, Selectable) {
    type.field("textComponent", &InputField::textComponent);
    type.field("placeholder", &InputField::placeholder);
    type.field("characterLimit", &InputField::characterLimit);
    type.field("contentType", &InputField::contentType);
    type.property<std::string>("text", [](const InputField& f) { return f.text(); },
                               [](InputField& f, const std::string& v) { f.setText(v); });
    type.field("onValueChanged", &InputField::onValueChanged);
    type.field("onEndEdit", &InputField::onEndEdit);
    type.op("set_text", &InputField::setText);
    type.op("Append", &InputField::Append);
    type.op("AppendDigit", &InputField::AppendDigit);
    type.op("DeleteLastCharacter", &InputField::DeleteLastCharacter);
    type.op("Clear", &InputField::Clear);
}

} // namespace eng
