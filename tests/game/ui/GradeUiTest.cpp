/*
 * Checks the two ways to get stronger, the permanent tracks bought with money and the cards picked
 * during a level, along with the upgrade test panel. The save record and the upgrade data are
 * prepared first, then StartGame builds the UI from them, and RunLevel follows where a screen
 * needs a running level. Clicks mostly invoke a button's listener directly; only the refusal test
 * sends real pointer frames. Results are read from the labels as well as from the grades and the
 * money, so a purchase that forgets to refresh the UI fails too.
 */
#include <set>

#include "../audio/SoundProbe.h"
#include "GameUiFixture.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UIEffect.h"
#include "ui/UIGradeButton.h"
#include "ui/UIGradeCards.h"
#include "ui/UIInGameGrades.h"
#include "ui/UIUpgradeScreen.h"
#include "ui/UIXPScreen.h"

namespace {

using GradeUiTest = GameUiTest;

// Every UIEffect on and below a grade button is at factor and every outline at colour.
void ExpectLook(engine::SceneObject& button, float factor, const engine::Color& outline) {
    for (auto* effect : button.GetComponentsInChildren<engine::UIEffect>(true)) EXPECT_EQ(effect->effectFactor, factor);
    for (auto* o : button.GetComponentsInChildren<engine::Outline>(true)) {
        EXPECT_EQ(o->effectColor.r, outline.r);
        EXPECT_EQ(o->effectColor.a, outline.a);
    }
}

TEST_F(GradeUiTest, ButtonsShowTheirTrackAndGreyOutWhileUnaffordable) {
    // A track costs 50 at level 1 and 10 more for each further level: level 4 costs 50 + 30 = 80,
    // and level 2, reached below, costs 60.
    StartGame(R"("money":50,"gradesLevel":[4,1,1])");  // horde costs 80, the others 50
    auto& horde = Get<UIGradeButton>("GradeScreen/Grade_ZombieCount");
    // The object is called Grade_Damage, but it is the track this test treats as health.
    auto& health = Get<UIGradeButton>("GradeScreen/Grade_Damage");
    EXPECT_EQ(TextOf("GradeScreen/Grade_ZombieCount/Level"), "LVL 4");
    EXPECT_EQ(TextOf("GradeScreen/Grade_ZombieCount/Price/Cost"), "80");
    EXPECT_FALSE(horde.Button()->interactable);
    ExpectLook(horde.object(), 1.f, horde.outline_grayColor);
    EXPECT_TRUE(health.Button()->interactable);  // the cost equals the money
    ExpectLook(health.object(), 0.f, health.outline_defaultColor);

    health.Button()->onClick.Invoke();  // buying goes through the track's listener
    EXPECT_EQ(grades->Money(), 0);
    EXPECT_EQ(TextOf("GameScreen/TopBar/MoneyBar/Amount"), "0");
    EXPECT_EQ(TextOf("GradeScreen/Grade_Damage/Level"), "LVL 2");
    EXPECT_EQ(TextOf("GradeScreen/Grade_Damage/Price/Cost"), "60");
    EXPECT_TRUE(Find("GradeScreen/Grade_Damage/ClickBurst").activeSelf());
    // With no money left all three tracks cost too much, including the one just bought, so each
    // button has to notice the new balance.
    for (const char* name : {"Grade_ZombieCount", "Grade_Damage", "Grade_InCome"})
        EXPECT_FALSE(Get<UIGradeButton>(std::string("GradeScreen/") + name).Button()->interactable) << name;
}

TEST_F(GradeUiTest, APurchaseRingsUpAndAPressOnAnUnaffordableButtonIsRefused) {
    StartGame(R"("money":50,"gradesLevel":[4,1,1])");  // horde costs 80, health 50
    SoundProbe sounds;
    RunLevel();
    // Has to come after RunLevel, because the grade screen hides itself while no level runs.
    gameUI->SetGradeScreenEnabled(true);
    Frames(1);
    // Presses and releases in two separate frames at the button's centre. The refusal has to be
    // tested this way, because Click would invoke the listener directly and pass over the button's
    // interactable state.
    auto tap = [this](const std::string& path) {
        const glm::vec2 at = engine::UiSystem::ScreenCenterOf(Find(path));
        Pointer(true, at);
        Pointer(false, at);
    };
    // Taken before the press, as the position the shake has to come back to.
    const glm::vec3 rest = Find("GradeScreen/Grade_ZombieCount").localPosition();
    tap("GradeScreen/Grade_ZombieCount");
    EXPECT_EQ(sounds.Sounding(SFXType::Refused), 1u);
    EXPECT_EQ(grades->Money(), 50);
    // Six frames are 0.1 seconds, in the middle of the shake; the half second after that lets it
    // finish, and the position must then match exactly.
    Frames(6);
    EXPECT_NE(Find("GradeScreen/Grade_ZombieCount").localPosition().x, rest.x);  // it shakes
    Seconds(0.5f);
    EXPECT_EQ(Find("GradeScreen/Grade_ZombieCount").localPosition(), rest);  // and settles back

    // The price equals the 50 in hand, so the purchase goes through and leaves 0.
    tap("GradeScreen/Grade_Damage");
    EXPECT_EQ(grades->Money(), 0);
    EXPECT_EQ(sounds.Sounding(SFXType::Purchase), 1u);
    EXPECT_EQ(sounds.Sounding(SFXType::Upgrade), 1u);
    EXPECT_EQ(sounds.Sounding(SFXType::Refused), 0u);  // the first buzz is over; an affordable press adds none
}

TEST_F(GradeUiTest, EveryCardShowsWhatOnePickAddsFromTheUpgradeData) {
    OnLevelGrades& delta = upgrades.GradesValuesDelta;
    // The values differ from each other, so a card that showed another card's figure would be
    // caught. They are set before StartGame because the labels are read straight after it.
    delta = {.PlayerAttack = 7,
             .ZombieAttack = 2.5f,
             .PlayerHealth = 40,
             .ZombieHealth = 12,
             .PlayerSpeed = 0.5f,
             .ZombieSpeed = 1.25f,
             .MaxZombieCount = 3,
             .BigZombieChanse = 0.15f};
    StartGame();
    // Whole numbers appear without decimals and fractions without trailing zeros, as in +3, +2.5
    // and +1.25. The chance is the exception, shown as a percentage: 0.15 becomes +15%.
    const std::pair<const char*, const char*> cases[] = {
        {"Card_BigZombieChange", "+15% big zombies"}, {"Card_MaxZombieCount", "+3 horde"},
        {"Card_PlayerDamage", "+7 damage"},           {"Card_PlayerHealth", "+40 health"},
        {"Card_PlayerSpeed", "+0.5 speed"},           {"Card_ZombieDamage", "+2.5 zombie damage"},
        {"Card_ZombieHealth", "+12 zombie health"},   {"Card_ZombieSpeed", "+1.25 zombie speed"},
    };
    for (const auto& [card, shown] : cases)
        EXPECT_EQ(TextOf(std::string("GradeCards/Cards/") + card + "/Face/Value"), shown) << card;
}

TEST_F(GradeUiTest, CostsAreRoundedHalfToEven) {
    StartGame();
    auto& button = Get<UIGradeButton>("GradeScreen/Grade_InCome");
    // The halves tell the rule apart from ordinary rounding: 2.5 goes down to 2 while 3.5 goes up
    // to 4. The last case also makes sure that -0.5 is shown as 0 without a minus sign.
    const std::pair<float, const char*> cases[] = {{2.5f, "2"},
                                                   {3.5f, "4"},
                                                   {80.4f, "80"},
                                                   {79.6f, "80"},
                                                   {-0.5f, "0"}};
    for (const auto& [cost, shown] : cases) {
        button.UpdateCost(cost);
        EXPECT_EQ(TextOf("GradeScreen/Grade_InCome/Price/Cost"), shown) << cost;
    }
}

TEST_F(GradeUiTest, TheGradeScreenHidesItselfWhileNoLevelRuns) {
    StartGame();
    // The request itself is accepted; it is the following frame that hides the screen again, hence
    // the step before the check.
    gameUI->SetGradeScreenEnabled(true);
    Frames(1);
    EXPECT_FALSE(Find("GradeScreen").activeSelf());
    RunLevel();
    gameUI->SetGradeScreenEnabled(true);
    Frames(1);
    EXPECT_TRUE(Find("GradeScreen").activeSelf());
}

// Starts a running level with known boosts for two of the cards and finds the card panel.
// Activating the panel is what draws the cards, so the helpers work by switching its object on,
// and closing is awaited frame by frame.
class CardsTest : public GameUiTest {
protected:
    UIGradeCards* cards = nullptr;
    Level* level = nullptr;

    void SetUp() override {
        // Set before StartGame, which hands the data to the core and builds the cards.
        upgrades.GradesValuesDelta.PlayerSpeed = 0.75f;
        upgrades.GradesValuesDelta.ZombieAttack = 3.f;
        StartGame();
        level = &RunLevel();
        cards = UIGradeCards::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(cards, nullptr);
    }
    std::vector<UIInGameGrades*> Shown() const {
        std::vector<UIInGameGrades*> shown;
        // Judges by the card's own active flag, so the result does not depend on whether the panel
        // above it is active.
        for (const auto& card : cards->Cards)
            if (card->object().activeSelf()) shown.push_back(card.get());
        return shown;
    }
    void Open() {
        cards->object().SetActive(true);
        Frames(1);
    }
    // Opens the panel with the named card among those shown and picks it.
    void Pick(const std::string& card) {
        Open();
        // The draw is random and may have left this card out, so it is switched on by hand before
        // the click.
        Find("GradeCards/Cards/" + card).SetActive(true);
        Click("GradeCards/Cards/" + card);
    }
    void WaitClosed() {
        // Waits at most 300 frames, or 5 seconds, and returns without a failure if the panel is
        // still open; tests that care check the panel themselves.
        for (int i = 0; i < 300 && cards->object().activeSelf(); ++i) Frames(1);
    }
};

TEST_F(CardsTest, EveryOpeningShowsThreeDistinctCardsAndPausesTheLevel) {
    ASSERT_EQ(cards->Cards.size(), 8u);
    // Repeated because the draw is random and a single opening could be free of duplicates by
    // chance.
    for (int opening = 0; opening < 20; ++opening) {
        Open();
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), 3u);
        ASSERT_EQ(cards->activatedIndexes.size(), 3u);
        // The set drops repeats: indexes 2, 5, 2 would leave only two entries and fail the size
        // check.
        const std::set<int> distinct(cards->activatedIndexes.begin(), cards->activatedIndexes.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (int index : cards->activatedIndexes) EXPECT_TRUE(cards->Cards[size_t(index)]->object().activeSelf());
        EXPECT_TRUE(level->Pause());
        // Closed by hand, so that the next Open is a new activation and draws again.
        cards->object().SetActive(false);
    }
}

TEST_F(CardsTest, OpeningThePanelSoundsOnce) {
    SoundProbe sounds;
    Open();
    EXPECT_EQ(sounds.Sounding(SFXType::CardsOpen), 1u);
    // The cards on show are random, so the name is taken from the first one actually shown.
    Click("GradeCards/Cards/" + std::string(Shown().front()->object().name()));
    EXPECT_EQ(sounds.Sounding(SFXType::CardsOpen), 1u);  // a pick is not an opening
}

TEST_F(CardsTest, APickAddsItsBoostOnceClosesThePanelAndResumes) {
    // The log of played haptics is shared and may already hold entries, so only the growth is
    // checked.
    const size_t before = engine::HapticsService::played().size();
    Pick("Card_PlayerSpeed");
    // The panel is still closing at this point, which is when a double tap would arrive; the boost
    // must stay 0.75 and not become 1.5.
    Click("GradeCards/Cards/Card_PlayerSpeed");  // a second click counts nothing
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.PlayerSpeed, 0.75f);
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.ZombieAttack, 0.f);
    EXPECT_EQ(TextOf("GradeCards/Cards/Card_PlayerSpeed/Face/Level/Label"), "LVL 2");
    EXPECT_EQ(engine::HapticsService::played().size() - before, 1u);
    // The level stays paused during the closing animation and resumes only when the panel has
    // gone.
    EXPECT_TRUE(level->Pause());
    WaitClosed();
    EXPECT_FALSE(cards->object().activeSelf());
    EXPECT_FALSE(level->Pause());
}

TEST_F(CardsTest, TheHeadingLeavesWithThePickedCardAndNothingOutlastsTheCards) {
    Pick("Card_PlayerSpeed");
    engine::SceneObject& subtitle = Find("GradeCards/Subtitle");
    ASSERT_EQ(TextOf("GradeCards/Subtitle"), "Pick one upgrade");
    const engine::SceneObject& picked = Find("GradeCards/Cards/Card_PlayerSpeed");
    // Until the picked card has shrunk away, the subtitle shrinks no slower than it.
    for (int i = 0; i < 60 && cards->object().activeSelf(); ++i) {
        Frames(1);
        // Stops at the moment the card has all but vanished, so the next check compares the
        // subtitle with the card at that same moment.
        if (picked.localScale().x < 0.01f) break;
    }
    EXPECT_LT(subtitle.localScale().x, 0.05f) << "the subtitle is still up after the cards went";
    WaitClosed();
    // Looks at the whole chain of parents, since it may be the closed panel that hides the
    // subtitle.
    EXPECT_FALSE(subtitle.activeInHierarchy());
}

TEST_F(CardsTest, CardLevelsCountPicksWithinOneLevel) {
    Pick("Card_ZombieDamage");
    // A pick made while the panel is closing counts for nothing, so the second one has to wait.
    WaitClosed();
    Pick("Card_ZombieDamage");
    EXPECT_EQ(TextOf("GradeCards/Cards/Card_ZombieDamage/Face/Level/Label"), "LVL 3");
    // Two picks of 3 add up to 6, and the card, which starts at level 1, reads level 3.
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.ZombieAttack, 6.f);
    WaitClosed();
    // The builder is reused, so this initialises the same level again; both the boosts and the
    // card levels must start over, and the next pick reads level 2, not 4.
    RunLevel();  // the next level start
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.ZombieAttack, 0.f);
    Pick("Card_ZombieDamage");
    EXPECT_EQ(TextOf("GradeCards/Cards/Card_ZombieDamage/Face/Level/Label"), "LVL 2");
}

TEST_F(CardsTest, TheExperienceBarOpensThePanelHalfASecondLaterOnlyWhileTheLevelRuns) {
    UIXPScreen::ShowCards();
    // Half a second is 30 frames: after 28 the panel must still be closed, after 32 it must be
    // open. The margin of two frames absorbs rounding.
    Frames(28);
    EXPECT_FALSE(cards->object().activeSelf());
    Frames(4);
    EXPECT_TRUE(cards->object().activeSelf());
    cards->object().SetActive(false);

    UIXPScreen::ShowCards();
    // The level ends while the opening is still pending, and the full second that follows runs
    // well past the delay.
    level->SetLose();
    Seconds(1.f);
    EXPECT_FALSE(cards->object().activeSelf());
    cards->object().SetActive(true);  // nor does a direct opening after the level ended
    EXPECT_FALSE(cards->object().activeSelf());
}

TEST_F(GradeUiTest, TheUpgradeTestChargesItsPriceAndNeverGoesBelowZero) {
    // The price is 30 plus 5 times the square of the purchases so far: 30, 35, 50, then 30 + 45 =
    // 75.
    EXPECT_EQ(UIUpgradeScreen::PriceFor(0), 30);
    EXPECT_EQ(UIUpgradeScreen::PriceFor(1), 35);
    EXPECT_EQ(UIUpgradeScreen::PriceFor(2), 50);
    EXPECT_EQ(UIUpgradeScreen::PriceFor(3), 75);
    // Enough for one purchase only: 40 - 30 leaves 10, less than the 35 asked next.
    StartGame(R"("money":40)");
    Find("UpgradeScreen").SetActive(true);
    Get<UIUpgradeScreen>("UpgradeScreen").Open();
    EXPECT_EQ(TextOf("UpgradeScreen/Panel/Description"), "level 1");
    Click("UpgradeScreen/Panel/BuyButton");
    EXPECT_EQ(data->Money(), 10);
    // Counts the purchases, and the description shows one more than it: 0 reads as level 1, 1 as
    // level 2.
    EXPECT_EQ(data->TestParameter, 1);
    EXPECT_EQ(TextOf("UpgradeScreen/Panel/Description"), "level 2");
    EXPECT_EQ(TextOf("UpgradeScreen/Panel/BuyButton/Price"), "35");
    EXPECT_EQ(TextOf("GameScreen/TopBar/MoneyBar/Amount"), "10");
    Click("UpgradeScreen/Panel/BuyButton");  // 35 > 10: only the failure shake
    EXPECT_EQ(data->Money(), 10);
    EXPECT_EQ(data->TestParameter, 1);
}

}  // namespace
