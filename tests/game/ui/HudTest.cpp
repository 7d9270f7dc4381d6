/*
 * Checks the displays of a running game: money and horde labels, the experience bar, the health
 * bars and a timed progress bar. A value is pushed into a display, frames are run where it moves
 * gradually, and the fill, the active flags or the canvas are read back. Health bars get the
 * closest look because they depend on more than their amount: on a running level, on the setting
 * to show only when hurt, and on parts that may not be built yet. Those tests place a bar from its
 * own template outside the authored UI.
 */
#include "GameUiFixture.h"
#include "animation/DOYLevitationLocal.h"
#include "characters/PlayerCameraHanlder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/UIHpBar.h"
#include "ui/UIProgressBar.h"
#include "ui/UIResourceBar.h"
#include "ui/UIXPScreen.h"
#include "ui/UIZombieCount.h"

namespace {

using HudTest = GameUiTest;

TEST_F(HudTest, LabelsArePlainDecimalTexts) {
    StartGame();
    auto& money = Get<UIResourceBar>("GameScreen/TopBar/MoneyBar");
    // A negative amount keeps its sign, and the largest int appears with all its digits and no
    // separators.
    const std::pair<int, const char*> amounts[] = {{-5, "-5"}, {0, "0"}, {2147483647, "2147483647"}};
    for (const auto& [amount, shown] : amounts) {
        money.UpdateAmount(amount);
        EXPECT_EQ(TextOf("GameScreen/TopBar/MoneyBar/Amount"), shown);
    }
    // Game code reaches the counter through Instance(), so that has to be the very one in the
    // authored UI.
    ASSERT_EQ(UIZombieCount::Instance(), &Get<UIZombieCount>("GameScreen/ZombieCount"));
    UIZombieCount::Instance()->UpgradeCount(12, 20);
    EXPECT_EQ(TextOf("GameScreen/ZombieCount/Count"), "12/20");
}

TEST_F(HudTest, TheExperienceBarCreepsUpToItsTargetAndDropsAtOnce) {
    StartGame();
    auto& fill = Get<engine::Image>("GameScreen/XPBar/Fill");
    EXPECT_EQ(fill.fillAmount, 0.f);
    // The target is 3/10 = 0.3. Over the next 600 frames, or 10 seconds, the fill may neither pass
    // it nor step back; the small margin covers float rounding.
    UIXPScreen::UpdateXP(3.f, 10.f);
    float last = 0.f;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        ASSERT_LE(fill.fillAmount, 0.3f + 1e-6f);
        ASSERT_GE(fill.fillAmount, last);
        last = fill.fillAmount;
    }
    EXPECT_GT(fill.fillAmount, 0.f);
    UIXPScreen::UpdateXP(0.f, 10.f);
    // Going down is not animated, so one frame has to be enough to empty the bar.
    Frames(1);
    EXPECT_EQ(fill.fillAmount, 0.f);
    UIXPScreen::UpdateXP(5.f, 0.f);  // past the last threshold: full, not NaN
    // The bar creeps slowly, so it is given 12000 frames to come close to full.
    Seconds(200.f);
    EXPECT_NEAR(fill.fillAmount, 1.f, 1e-3f);
}

// Adds a health bar of its own, made from the template without a parent. No level runs after
// SetUp, so a test that needs the canvas drawn has to call RunLevel itself.
class HpBarTest : public GameUiTest {
protected:
    UIHpBar* bar = nullptr;
    engine::SceneObject* root = nullptr;

    void SetUp() override {
        StartGame();
        root = engine::Instantiate(*engine::Assets::Get<engine::Template>("ui/hp_bar.json"));
        bar = root->GetComponent<UIHpBar>();
        ASSERT_NE(bar, nullptr);
    }
};

TEST_F(HpBarTest, FillHideShowAndACanvasOnlyWhileALevelRuns) {
    // The maximum comes first and the current health second: 50 of 200 fills a quarter.
    bar->UpdateAmount(200.f, 50.f);
    EXPECT_FLOAT_EQ(root->Find("Back/Fill")->GetComponent<engine::Image>()->fillAmount, 0.25f);
    bar->Hide();
    EXPECT_FALSE(root->Find("Back")->activeSelf());
    bar->Show();
    EXPECT_TRUE(root->Find("Back")->activeSelf());
    auto* canvas = root->GetComponent<engine::Canvas>();
    // The canvas follows the level state once a frame, which is why each change is followed by a
    // step before the check.
    Frames(1);
    EXPECT_FALSE(canvas->enabled());
    Level& level = RunLevel();
    Frames(1);
    EXPECT_TRUE(canvas->enabled());
    level.SetLose();
    Frames(1);
    EXPECT_FALSE(canvas->enabled());
}

// The horde's bars: a bunch of full bars would read as one long bar over the heads.
TEST_F(HpBarTest, ABarShownOnlyWhenHurtAppearsWithDamageAndGoesWithDeathOrHealing) {
    // Set before the first frame, because that is when a bar without this flag would build its
    // images.
    bar->onlyWhenHurt = true;
    Frames(1);
    EXPECT_EQ(root->Find("Back"), nullptr) << "built full: its images wait for the first show";
    bar->UpdateAmount(30.f, 20.f);
    ASSERT_NE(root->Find("Back"), nullptr);
    const engine::SceneObject& back = *root->Find("Back");
    EXPECT_TRUE(back.activeSelf());
    bar->UpdateAmount(30.f, 30.f);
    EXPECT_FALSE(back.activeSelf()) << "healed";
    bar->UpdateAmount(30.f, 0.f);
    bar->Hide();
    // After a death the bar has been hidden on purpose; a further update with 0 health must not
    // bring it back, although 0 of 30 counts as hurt.
    bar->UpdateAmount(30.f, 0.f);
    EXPECT_FALSE(back.activeSelf()) << "dead stays hidden";
    bar->Show();
    EXPECT_TRUE(back.activeSelf()) << "shown again while still hurt";
}

// The tree of a bar's object and the types of its components, depth first.
std::string Shape(const engine::SceneObject& o) {
    // Children go in braces after the component types, so an object with one component and one
    // bare child reads "name type {child}". Two trees then compare as plain strings, including the
    // order of children and components.
    std::string out = o.name();
    for (const auto& c : o.components()) out.append(" ").append(engine::TypeRegistry::Of(*c)->name);
    for (const engine::SceneObject* child : o.children()) out.append(" {").append(Shape(*child)).append("}");
    return out;
}

// Built on its first show, onto an object that already has a child of its own (an enemy's XP
// label), the bar has the tree of one built at once and its references reach the parts.
TEST_F(HpBarTest, ItsPartsAreBuiltOnFirstShowAsTheyWouldBeAtOnce) {
    engine::SceneObject& eager = *engine::Instantiate(*engine::Assets::Get<engine::Template>("ui/hp_bar.json"));
    scene.CreateObject("XPLabel", &eager);  // shown from the start: built before its first frame
    scene.CreateObject("XPLabel", root);
    // Has no child of its own, unlike the other two, so an unbuilt bar leaves its canvas with
    // nothing to draw.
    engine::SceneObject& bare = *engine::Instantiate(*engine::Assets::Get<engine::Template>("ui/hp_bar.json"));
    // Has to happen before a frame runs, or both bars would be built at once like the eager one.
    bar->onlyWhenHurt = bare.GetComponent<UIHpBar>()->onlyWhenHurt = true;
    // Without a running level the canvases would be off anyway and the checks on them would say
    // nothing.
    RunLevel();
    Frames(1);
    EXPECT_EQ(root->children().size(), 1u) << "full: nothing shown, nothing built";
    EXPECT_TRUE(root->GetComponent<engine::Canvas>()->enabled()) << "its own child may show";
    EXPECT_FALSE(bare.GetComponent<engine::Canvas>()->enabled()) << "nothing to draw while the level runs";
    bare.GetComponent<UIHpBar>()->UpdateAmount(40.f, 10.f);
    Frames(1);
    EXPECT_TRUE(bare.GetComponent<engine::Canvas>()->enabled());

    // The first damage builds the parts inside this call, and the fill must already be 10/40 =
    // 0.25.
    bar->UpdateAmount(40.f, 10.f);
    EXPECT_EQ(Shape(*root), Shape(eager));
    EXPECT_EQ(root->children()[root->children().size() - 1]->name(), "XPLabel")
        << "the parts come before the object's own children";
    EXPECT_EQ(bar->filled.get(), root->Find("Back/Fill")->GetComponent<engine::Image>());
    EXPECT_FLOAT_EQ(bar->filled->fillAmount, 0.25f) << "the fill kept while unbuilt";
    EXPECT_EQ(bar->DeadIconMax.get(), root->Find("DeadIconMax")->GetComponent<engine::Image>());
    EXPECT_EQ(bar->animLev->object().name(), "DeadIcon");

    bar->Hide();
    // Switching the object off and on again must not build the parts a second time.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Shape(*root), Shape(eager)) << "built once";
}

TEST_F(HpBarTest, TheBarLiesParallelToTheScreenWhateverItsCharacterDoes) {
    engine::SceneObject& handlerObject = scene.CreateObject("CameraHandler");
    auto& handler = handlerObject.AddComponent<PlayerCameraHanlder>();
    engine::SceneObject& camera = scene.CreateObject("Camera");
    // The camera has to be in place before Init() is called.
    handler.Camera.Reset(&camera);
    handler.Init();
    engine::SceneObject& character = scene.CreateObject("Character");
    // As a child of the character the bar would inherit its turns, which is what it has to cancel
    // out.
    root->SetParent(&character, false);
    const glm::vec3 cameras[] = {{20.f, 0.f, 0.f}, {-35.f, 160.f, 10.f}, {0.f, 90.f, 45.f}};
    for (const glm::vec3& euler : cameras) {
        camera.SetEulerAngles(euler);
        // Turns the character to an angle unlike the camera's, for example 160 * 2 + 30 = 350
        // degrees, so a bar that merely followed its parent would fail.
        character.SetEulerAngles({0.f, euler.y * 2.f + 30.f, 0.f});
        Frames(1);
        // The dot product of two unit vectors is 1 only when they point the same way. The bar must
        // face against the camera's view, and the check on up also fixes the roll, which two of
        // the cameras have.
        EXPECT_NEAR(glm::dot(root->forward(), -camera.forward()), 1.f, 1e-4f);
        EXPECT_NEAR(glm::dot(root->up(), camera.up()), 1.f, 1e-4f);
    }
}

TEST_F(HpBarTest, TheRespawnIconIsShownThenWithdrawn) {
    bar->ShowRespawnIcon(true);
    EXPECT_TRUE(root->Find("DeadIcon")->activeSelf());
    bar->ShowRespawnIcon(false);
    // The flag drops at once, while the icon itself stays until its animation has played.
    EXPECT_FALSE(bar->respawnIcon);
    Seconds(1.f);  // the withdraw animation ends
    EXPECT_FALSE(root->Find("DeadIcon")->activeSelf());
}

TEST_F(HudTest, TheProgressBarMovesOverItsUpdateTimeOrAtOnce) {
    engine::SceneObject& o = scene.CreateObject("Progress");
    auto& image = o.AddComponent<engine::Image>();
    auto& progress = o.AddComponent<UIProgressBar>();
    progress._fillImage.Reset(&image);
    // A tenth of a second is 6 frames: after 3 the fill is on its way, and after 8 it has arrived.
    progress._updateTime = 0.1f;
    Frames(1);
    EXPECT_EQ(image.fillAmount, 0.f);  // empty before its first frame
    progress.UpdateProgress(1.f, true);
    Frames(3);
    EXPECT_GT(image.fillAmount, 0.f);
    EXPECT_LT(image.fillAmount, 1.f);
    Frames(5);
    EXPECT_EQ(image.fillAmount, 1.f);
    progress.UpdateProgress(0.5f, false);
    // No frame is run in between, so the value has to be set inside the call.
    EXPECT_EQ(image.fillAmount, 0.5f);
    o.SetActive(false);
    progress.UpdateProgress(0.25f, true);  // inactive: no routine can run
    EXPECT_EQ(image.fillAmount, 0.25f);
}

}  // namespace
