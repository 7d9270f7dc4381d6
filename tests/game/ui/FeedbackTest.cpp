/*
 * Checks the feedback that answers a hit or a kill: damage numbers, coins flying to the money
 * counter, and the win screen. Health is changed on the level's one enemy, and the tests then
 * follow the pooled items that go live, comparing their screen centres with the projected world
 * position. Items are reused rather than created, so a test may keep a reference to one after it
 * has gone out. Frames and Seconds step time at 60 frames a second, which lets durations be
 * checked as frame counts. The last test covers the star thresholds without any UI.
 */
#include <cmath>

#include "GameUiFixture.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICoinFlight.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIWinScreen.h"

namespace {

// The authored UI over a running level, seen by a camera 12 units in front of the origin on a
// 1080x1920 screen; the level's one enemy stands in view.
class FeedbackTest : public GameUiTest {
protected:
    // These pointers are set in SetUp and own nothing; the scene and the level builder keep the
    // objects alive.
    engine::Camera* camera = nullptr;
    Level* level = nullptr;
    Enemy* enemy = nullptr;
    UIDamageNumbers* numbers = nullptr;
    UICoinFlight* coins = nullptr;

    void SetUp() override {
        engine::Screen::Set(1080, 1920);
        engine::SceneObject& eye = scene.CreateObject("Camera");
        eye.SetPosition({0.f, 1.f, -12.f});
        camera = &eye.AddComponent<engine::Camera>();
        // Set before StartGame, which hands the upgrade data to the core.
        upgrades.MoneyPerUnit = 25;
        StartGame();
        level = &RunLevel();
        enemy = level->enemies.front().get();
        // RunLevel places the enemy at x = 40, far to the side, so it is moved to where the camera
        // looks.
        enemy->object().SetPosition({1.f, 0.f, 0.f});
        numbers = &Get<UIDamageNumbers>("Feedback");
        coins = &Get<UICoinFlight>("Feedback");
    }

    // Drops the depth and keeps the pixel position, to compare with an item's centre.
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Gives the first live item in pool order, or null when none is live, so callers check
    // Showing() before they dereference it.
    UIFeedbackItem* LiveNumber() {
        for (UIFeedbackItem& item : numbers->pool().items())
            if (item.live) return &item;
        return nullptr;
    }
    glm::vec2 CenterOf(const UIFeedbackItem& item) const { return item.rect->screenCenter(); }
};

TEST_F(FeedbackTest, AHitShowsItsDamageOverTheVictimRisingAndFading) {
    // The label is a whole number: 12.4 lost shows as "12".
    enemy->HP(enemy->HP() - 12.4f);
    Frames(1);
    ASSERT_EQ(numbers->Showing(), 1);
    UIFeedbackItem& shown = *LiveNumber();
    const auto& text = shown.object->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "12");
    EXPECT_EQ(text->color, numbers->enemyColor);
    const glm::vec2 over = ScreenOf(enemy->object().position() + glm::vec3(0.f, numbers->height, 0.f));
    const glm::vec2 first = CenterOf(shown);
    EXPECT_NEAR(first.x, over.x, 1.f);
    // Looser than the check on x, because the number may already have risen a little in its first
    // frame.
    EXPECT_NEAR(first.y, over.y, 10.f);

    // After 40% of the lifetime the number has covered more than half its rise, which an even
    // speed would not reach. It is still fully opaque here, more than half faded at about 90%, and
    // gone at about 110%.
    Seconds(numbers->lifetime * 0.4f);
    EXPECT_GT(CenterOf(shown).y, first.y + numbers->rise * 0.5f);  // rising, fastest at first
    EXPECT_FLOAT_EQ(shown.group->alpha, 1.f);
    Seconds(numbers->lifetime * 0.5f);
    EXPECT_LT(shown.group->alpha, 0.5f);
    Seconds(numbers->lifetime * 0.2f);
    EXPECT_EQ(numbers->Showing(), 0);
    // The reference is still valid because the item went back to the pool; going out means its
    // graphic is switched off.
    EXPECT_FALSE(shown.graphic->enabled());

    enemy->HP(enemy->HP() + 5.f);  // a heal is no hit
    EXPECT_EQ(numbers->Showing(), 0);
}

TEST_F(FeedbackTest, HitsOfOneMomentFanOutInsteadOfStacking) {
    // All four hits land before a frame runs, so the numbers start together and only their offsets
    // can keep them apart.
    for (int i = 0; i < 4; ++i) enemy->HP(enemy->HP() - 3.f);
    Frames(1);
    std::vector<glm::vec2> centres;
    for (UIFeedbackItem& item : numbers->pool().items())
        if (item.live) centres.push_back(CenterOf(item));
    ASSERT_EQ(centres.size(), 4u);
    for (size_t a = 0; a < centres.size(); ++a)
        for (size_t b = a + 1; b < centres.size(); ++b) {
            // Two numbers count as apart when they differ by 100 pixels across or 55 up; one of
            // the two is enough. A pair 40 across and 60 up passes, 40 across and 30 up fails.
            const glm::vec2 apart = glm::abs(centres[a] - centres[b]);
            EXPECT_TRUE(apart.x >= 100.f || apart.y >= 55.f) << a << " and " << b << " overlap";
        }
}

TEST_F(FeedbackTest, AFlurryOfHitsReusesTheOldestNumbers) {
    engine::SceneObject& layer = Find("Feedback");
    // Counted before the flurry, so that an object created for a hit would show in the later
    // comparison.
    const size_t built = layer.children().size();
    // No frame runs in between, so no number can expire; the count stops at the pool size because
    // further hits take over items already in use.
    for (int i = 0; i < 40; ++i) enemy->HP(enemy->HP() - 1.f);
    EXPECT_EQ(numbers->Showing(), numbers->poolSize);
    EXPECT_EQ(layer.children().size(), built);
}

TEST_F(FeedbackTest, ACoinFliesFromWhereTheKillWasSeenIntoTheMoneyCounter) {
    auto& icon = Get<engine::RectTransform>("GameScreen/TopBar/MoneyBar/Coin");
    const glm::vec3 kill = enemy->ChestPosition();
    UICoinFlight::Launch(kill);
    ASSERT_EQ(coins->Flying(), 1);
    // Kept beyond the flight, to check that the landed coin is switched off. The assertion above
    // ensures there is exactly one live item to find.
    UIFeedbackItem* coin = nullptr;
    for (UIFeedbackItem& item : coins->pool().items())
        if (item.live) coin = &item;
    // One frame puts the coin on screen, and it must still be close to the spot where the kill is
    // seen.
    Frames(1);
    EXPECT_LT(glm::distance(coin->rect->screenCenter(), ScreenOf(kill)), 5.f);

    glm::vec2 last{0.f};
    int frames = 0;
    // The centre is read before each step, so last ends as the position in the final frame of
    // flight. The cap of 120 frames ends the loop if the coin never lands.
    while (coins->Flying() > 0 && frames < 120) {
        last = coin->rect->screenCenter();
        Frames(1);
        ++frames;
    }
    // The tolerance covers the frame already flown and rounding: a duration of 0.5 would accept 29
    // to 31 frames.
    EXPECT_NEAR(frames, coins->duration * 60.f, 1.5f);
    EXPECT_LT(glm::distance(last, icon.screenCenter()), 40.f);  // the last frame in flight is at the icon
    EXPECT_EQ(coins->Landed(), 1);
    EXPECT_FALSE(coin->graphic->enabled());
    Frames(3);
    EXPECT_GT(icon.object().localScale().x, 1.f);  // the counter pulses as the coin lands
    // After the pulse time the scale must be back at 1, so that repeated coins cannot make the
    // icon grow.
    Seconds(coins->pulseTime);
    EXPECT_FLOAT_EQ(icon.object().localScale().x, 1.f);
}

TEST_F(FeedbackTest, AKillLaunchesACoinAndTheWinScreenShowsWhatTheLevelPaid) {
    const int before = grades->Money();
    // Payment, coin launch and win screen all follow inside this one call; no frame is run before
    // they are checked.
    enemy->HP(0.f);  // the level's last enemy: paid, then won
    EXPECT_EQ(coins->Flying(), 1);
    // Measured as a difference, so the check does not depend on the money the game started with.
    const int paid = grades->Money() - before;
    EXPECT_GE(paid, 25);  // the base pay and the income track's
    EXPECT_EQ(level->MoneyEarned(), paid);
    ASSERT_TRUE(Find("WinScreen").activeSelf());
    const std::string amount = TextOf("WinScreen/Earned/Amount");
    ASSERT_FALSE(amount.empty());  // compared in two parts: g++ 12 warns falsely on "+" + string
    EXPECT_EQ(amount.front(), '+');
    EXPECT_EQ(amount.substr(1), std::to_string(paid));
    auto& win = Get<UIWinScreen>("WinScreen");
    for (const char* star : {"WinScreen/Star1", "WinScreen/Star2", "WinScreen/Star3"})
        EXPECT_EQ(Get<engine::Image>(star).color, win.starColor) << star;  // no player hurt: full marks
    // Called directly to get a result below full marks: with one star earned, the other two take
    // the missed colour.
    win.ShowResult(1, 0);
    EXPECT_EQ(Get<engine::Image>("WinScreen/Star1").color, win.starColor);
    EXPECT_EQ(Get<engine::Image>("WinScreen/Star2").color, win.missedStarColor);
    EXPECT_EQ(Get<engine::Image>("WinScreen/Star3").color, win.missedStarColor);
}

TEST(WinStars, HealthLeftAboveTwoThirdsEarnsThreeAboveOneThirdTwoElseOne) {
    // Both bounds are exclusive: exactly two thirds earns 2 stars and exactly one third earns 1,
    // while 0.67 and 0.34 lie just above and earn 3 and 2. 100/150 rounds to the same float as
    // 2/3, so health worked out from points falls on the same side.
    const std::pair<float, int> cases[] = {{1.f, 3},           {0.67f, 3}, {2.f / 3.f, 2},
                                           {100.f / 150.f, 2}, {0.5f, 2},  {0.34f, 2},
                                           {1.f / 3.f, 1},     {0.1f, 1},  {0.f, 1}};
    for (const auto& [health, stars] : cases) EXPECT_EQ(UIWinScreen::StarsForHealth(health), stars) << health;
}

}  // namespace
