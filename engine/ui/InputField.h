#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace eng {

class Text;

enum class InputContentType { Standard, IntegerNumber };

// A one-line text field. While selected it takes the typed text (the desktop keyboard,
// the automation's typing); the game's own on-screen keys write it through its
// operations. The character limit and the content type hold for every way in.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    EventList onValueChanged;
    EventList onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps what the content type allows, up to the character limit.
    void setText(const std::string& text);
    bool isFocused() const;

    void Append(const std::string& more);
    void AppendDigit(int digit);
    void DeleteLastCharacter();
    void Clear() { setText(""); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string accepted(const std::string& text) const;
    void showText();

    std::string text_;
    bool takingTyping_ = false;
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::InputContentType, {"Standard", eng::InputContentType::Standard},
                  {"IntegerNumber", eng::InputContentType::IntegerNumber});
