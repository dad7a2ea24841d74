/*
 * Checks what a text input field accepts, holds and shows. Text reaches the field in two ways:
 * directly through its operations, such as setText() and Append(), and from the simulated
 * keyboard, which counts only while the field is selected. The same limits on characters and
 * length must hold for both. The fixture puts a label inside the field, and the field writes its
 * text there.
 */
#include "UiTestSupport.h"

#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using eng::InputContentType;

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        eng::GameObject* o = box("Field", {540, 960}, {600, 100});
        eng::GameObject* label = box("Text", {540, 960}, {580, 90}, &o->transform());
        // box() gives each object an image. The label's would lie over the field, so it is
        // disabled and leaves the Text alone on that object.
        label->getComponent<eng::Image>()->setEnabled(false);
        shown = label->addComponent<eng::Text>();
        field = o->addComponent<eng::InputField>();
        field->textComponent = shown;
    }
    eng::InputField* field = nullptr;
    eng::Text* shown = nullptr;
};

TEST_F(InputFieldTest, KeepsWhatTheContentTypeAllowsUpToTheLimit) {
    struct Case {
        InputContentType type;
        int limit;
        std::string given, kept;
    };
    // A limit of 0 means no limit. Refused characters do not use up the limit: "9x87" with limit 2
    // loses the x and keeps "98". IntegerNumber keeps digits alone, so the minus sign goes as
    // well.
    const std::vector<Case> cases = {
        {InputContentType::Standard, 0, "hello world", "hello world"},
        {InputContentType::Standard, 5, "hello world", "hello"},
        {InputContentType::Standard, 3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},  // characters, not bytes
        {InputContentType::IntegerNumber, 0, "-12a3.5", "1235"},
        {InputContentType::IntegerNumber, 2, "9x87", "98"},
        {InputContentType::Standard, 0, "a\tb\nc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Type and limit are set before the text goes in, and Clear() removes what the previous
        // row left.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->Clear();
        field->setText(c.given);
        EXPECT_EQ(field->text(), c.kept);
        field->Clear();
        // decode() moves pos past one character, which is why the loop has no step of its own. For
        // a two-byte character at 0, pos becomes 2 and both bytes are appended together. The
        // result must equal that of setText().
        for (std::size_t pos = 0; pos < c.given.size();) {  // one character at a time
            std::size_t start = pos;
            eng::utf8::decode(c.given, pos);
            field->Append(c.given.substr(start, pos - start));
        }
        EXPECT_EQ(field->text(), c.kept);
    }
}

// Whatever bytes are typed, the field holds valid UTF-8 only: what it holds goes to the
// translation service as JSON, which takes nothing else.
TEST_F(InputFieldTest, KeepsOnlyWellFormedCharacters) {
    struct Case {
        const char* what;
        std::string given, kept;
    };
    // The literals are split before "b" because b is a hex digit and would be read as part of the
    // \x escape. U+10FFFF is kept, but U+FFFD is dropped even when it is typed as a well-formed
    // character. The last row holds U+0020, U+0080, U+0800 and U+10000.
    const std::vector<Case> cases = {
        {"a surrogate", "a\xED\xA0\x80" "b", "ab"},
        {"a low surrogate", "a\xED\xBF\xBF" "b", "ab"},
        {"an overlong slash", "a\xC0\xAF" "b", "ab"},
        {"an overlong three-byte form", "a\xE0\x80\xAF" "b", "ab"},
        {"an overlong four-byte form", "a\xF0\x82\x82\xAC" "b", "ab"},
        {"above U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
        {"a five-byte form", "a\xF8\x88\x80\x80\x80" "b", "ab"},
        {"cut short", "a\xE2\x82", "a"},
        {"the last code points kept", "\xF4\x8F\xBF\xBF\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF"},
        {"the first of each length", "\x20\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", "\x20\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->Clear();
        field->setText(c.given);
        EXPECT_EQ(field->text(), c.kept);
        // dump() throws on a string that is not valid UTF-8, so this checks the bytes
        // independently of the field's own decoding.
        EXPECT_NO_THROW(nlohmann::json(field->text()).dump());
    }
}

TEST_F(InputFieldTest, TypingGoesIntoTheFieldOnlyWhileItIsSelected) {
    field->characterLimit = 4;
    field->contentType = InputContentType::IntegerNumber;
    // Typed before the field is selected, this text is lost and not saved up: "12" does not appear
    // after the tap below.
    device.typeText("12");
    frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(eng::Input::textEntryActive());

    tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(eng::Input::textEntryActive());
    device.typeText("1a2");
    frame();
    device.typeText("345");
    frame();
    EXPECT_EQ(field->text(), "1234");
    // Within one frame the backspaces act before the new text: "1234" becomes "12", then "129".
    device.pressBackspace();
    device.pressBackspace();
    device.typeText("9");
    frame();
    EXPECT_EQ(field->text(), "129");
    // rfind() from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(shown->text.rfind("129", 0), 0u);  // with or without the caret

    tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(shown->text, "129");
    EXPECT_FALSE(eng::Input::textEntryActive());
    device.typeText("7");
    frame();
    EXPECT_EQ(field->text(), "129");
}

TEST_F(InputFieldTest, TheGamesKeysWriteItThroughItsOperations) {
    field->characterLimit = 3;
    for (int digit : {4, 0, 2, 7}) field->AppendDigit(digit);
    EXPECT_EQ(field->text(), "402");
    field->DeleteLastCharacter();
    frame();
    EXPECT_EQ(shown->text, "40");
    // One character of two bytes: a single deletion must take both. Deleting again from the empty
    // field changes nothing.
    field->setText("\xC3\xA9");
    field->DeleteLastCharacter();
    EXPECT_EQ(field->text(), "");
    field->DeleteLastCharacter();
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoTyping) {
    field->setInteractable(false);
    tap({540, 960});
    device.typeText("5");
    frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(eng::Input::textEntryActive());
}

} // namespace
} // namespace ui_test
