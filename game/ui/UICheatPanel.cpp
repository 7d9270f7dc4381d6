/*
 * Connects the overlay's controls to the game: buttons step the level or gamma through GameCore,
 * and typed text sets the money through GradeHandler. Awake attaches the listeners, and each
 * handler then looks up the singletons it needs and skips the work that depends on a missing one.
 * The level label and the money bar are refreshed from GameData after a change, so they show the
 * stored state and not the requested one.
 */
#include "ui/UICheatPanel.h"

#include <cctype>
#include <charconv>

#include "core/GameCore.h"
#include "core/GameData.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/GameUI.h"
#include "ui/UIResourceBar.h"
#include "upgrades/GradeHandler.h"

void UICheatPanel::Awake() {
    // Pairs each button with its member function so that a single loop can attach them.
    const std::pair<engine::Button*, void (UICheatPanel::*)()> buttons[] = {
        {levelPrevButton.get(), &UICheatPanel::PrevLevel},
        {levelNextButton.get(), &UICheatPanel::NextLevel},
        {gammaPrevButton.get(), &UICheatPanel::PrevGamma},
        {gammaNextButton.get(), &UICheatPanel::NextGamma},
    };
    for (const auto& [b, action] : buttons) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        // The action is copied into the closure because the table is local to Awake and gone by
        // the time a press arrives.
        b->onClick.AddListener(handle(), [this, action = action] { (this->*action)(); });
    }
    if (engine::InputField* field = moneyInputField.get())
        field->onValueChanged.AddListener(handle(), [this](const std::string& text) { OnMoneyInput(text); });
    if (engine::Slider* s = slider.get())
        s->onValueChanged.AddListener(handle(), [this](float v) { SliderChanged(v); });
    if (engine::Toggle* t = toggle.get()) t->onValueChanged.AddListener(handle(), [this](bool v) { ToggleChanged(v); });
}

void UICheatPanel::Open() {
    // The state is read through the parents: an overlay whose own flag is on but whose parent is
    // inactive counts as hidden.
    if (engine::SceneObject* overlay = panel.get()) overlay->SetActive(!overlay->activeInHierarchy());
}

// Called after a level step. Reads the level back from GameData, so the label follows whatever the
// core did with the request.
void UICheatPanel::ShowLevel() {
    const GameData* data = GameData::Instance();
    if (engine::Text* label = levelText.get(); label && data) label->text = "LEVEL " + std::to_string(data->Level());
}

void UICheatPanel::PrevLevel() {
    if (GameCore* core = GameCore::Instance()) core->CheatPreviousLevel();
    ShowLevel();
}

void UICheatPanel::NextLevel() {
    if (GameCore* core = GameCore::Instance()) core->CheatNextLevel();
    ShowLevel();
}

void UICheatPanel::PrevGamma() {
    GameCore* core = GameCore::Instance();
    // The core's return value goes straight into the label, whereas the level is read back from
    // GameData.
    if (engine::Text* label = gammaText.get(); label && core)
        label->text = "GAMMA " + std::to_string(core->CheatPreviousGamma());
}

void UICheatPanel::NextGamma() {
    GameCore* core = GameCore::Instance();
    if (engine::Text* label = gammaText.get(); label && core)
        label->text = "GAMMA " + std::to_string(core->CheatNextGamma());
}

// Trims white space and a leading plus, then requires the rest to be one complete number. " +25 "
// gives 25, while empty text gives nothing.
std::optional<int> UICheatPanel::ParseInt32(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can hold for non-ASCII text,
    // hence the cast.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes '-' only
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use without reporting an error, so "12a"
    // would pass as 12 if the end were not compared too. A value beyond the range of int, such as
    // 3000000000, sets the error instead.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Runs on each change of the field, so half-typed text is normal: a lone "-" doesn't parse and
// leaves the money alone. The bar is refreshed either way.
void UICheatPanel::OnMoneyInput(const std::string& text) {
    if (const std::optional<int> money = ParseInt32(text))
        if (GradeHandler* grades = GradeHandler::Instance()) grades->SetMoney(*money);
    const GameData* data = GameData::Instance();
    if (GameUI* ui = GameUI::Instance(); ui && data)
        if (UIResourceBar* bar = ui->MoneyBar.get()) bar->UpdateAmount(data->Money());
}

ENGINE_COMPONENT(UICheatPanel, engine::Component) {
    t.Field("panel", &UICheatPanel::panel);
    t.Field("levelText", &UICheatPanel::levelText);
    t.Field("levelPrevButton", &UICheatPanel::levelPrevButton);
    t.Field("levelNextButton", &UICheatPanel::levelNextButton);
    t.Field("gammaText", &UICheatPanel::gammaText);
    t.Field("gammaPrevButton", &UICheatPanel::gammaPrevButton);
    t.Field("gammaNextButton", &UICheatPanel::gammaNextButton);
    t.Field("moneyInputField", &UICheatPanel::moneyInputField);
    t.Field("slider", &UICheatPanel::slider);
    t.Field("toggle", &UICheatPanel::toggle);
}
ENGINE_METHOD(UICheatPanel, Open);
