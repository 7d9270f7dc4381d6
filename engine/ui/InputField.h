#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

// A one-line text field. A tap focuses it; while focused, typed characters are appended (those
// the content type allows, up to characterLimit when it is above 0), Backspace deletes, Enter
// or a press elsewhere ends the edit. textComponent shows the text, placeholder shows while empty.
class InputField : public Selectable {
public:
    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    // Sets the text (filtered as typing would be); raises onValueChanged when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    void Focus();
    void EndEdit();
    // Typing while focused: one code point, or the edit keys.
    void Type(uint32_t codepoint);
    void Backspace();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;  // reads the keyboard while focused

private:
    bool Allows(uint32_t codepoint) const;
    void ShowText();
    bool focused_ = false;
};

}  // namespace engine
