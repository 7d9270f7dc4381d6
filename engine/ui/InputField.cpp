/*
 * Turns typed code points into a filtered UTF-8 string and mirrors it into the text and
 * placeholder graphics. Keyboard input runs from Update through Type to Allows, which judges each
 * character against the text built so far, while SetTextWithoutNotify puts whole strings through
 * the same filter. Each path that changes the text calls ShowText before it raises onValueChanged,
 * so listeners find the display already updated. focused_ gates Update and EndEdit and is kept in
 * step with UiSystem's focus.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_ENUM(InputContentType, "Standard", "IntegerNumber", "DecimalNumber");
ENGINE_COMPONENT(InputField, engine::Selectable) {
    t.Field("text", &InputField::text);
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("contentType", &InputField::contentType);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Field("onEndEdit", &InputField::onEndEdit);
}

namespace {

size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        Font::NextCodepoint(s, i);
        ++n;
    }
    return n;
}

void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | cp >> 6);
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | cp >> 12);
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | cp >> 18);
        s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    // Text already in the field is filtered too; moving it into the parameter leaves the member
    // free to be cleared and rebuilt.
    SetTextWithoutNotify(std::move(text));
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

bool InputField::Allows(uint32_t cp) const {
    if (cp < 32 || cp == 127) return false;
    // The limit counts code points, not bytes, so "é" uses one place although it takes two bytes.
    if (characterLimit > 0 && CodepointCount(text) >= static_cast<size_t>(characterLimit)) return false;
    switch (contentType) {
        case InputContentType::Standard: return true;
        // A minus sign is accepted only as the first character: "-5" passes, while "5-" stays "5".
        case InputContentType::IntegerNumber: return (cp >= '0' && cp <= '9') || (cp == '-' && text.empty());
        case InputContentType::DecimalNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && text.empty()) ||
                   (cp == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void InputField::SetText(std::string value) {
    const std::string before = text;
    SetTextWithoutNotify(std::move(value));
    // The filtered result is compared, so setting "12a" over "12" in an IntegerNumber field raises
    // nothing.
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    // Must be emptied before the loop, because Allows reads text for the limit, the leading minus
    // and the single point.
    text.clear();
    for (size_t i = 0; i < value.size();) {
        const uint32_t cp = Font::NextCodepoint(value, i);
        if (Allows(cp)) AppendUtf8(text, cp);
    }
    ShowText();
}

void InputField::Type(uint32_t cp) {
    if (!Allows(cp)) return;
    AppendUtf8(text, cp);
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so one call removes a
    // whole code point and never leaves half of one.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::Focus() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    UiSystem::SetFocus(this);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the focus changes and the event fires, so a nested EndEdit returns at once
    // and onEndEdit is raised once per edit.
    focused_ = false;
    if (UiSystem::focused() == this) UiSystem::SetFocus(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    for (size_t i = 0; i < typed.size();) Type(Font::NextCodepoint(typed, i));
    // Runs after the typed characters, so in a shared frame it deletes the newest one.
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) EndEdit();
}

void InputField::ShowText() {
    if (Text* t = textComponent.get()) t->text = text;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty());
}

}  // namespace engine
