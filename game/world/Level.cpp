/*
 * Builds a level and runs it until it is won or lost. Initialize validates the level, collects and
 * initialises its parts, then switches the screens and starts the game core. It also sets
 * levelStarted_, which LevelWin and SetLose both require and clear, so a started level has a
 * single outcome. EnemyDeath turns a kill into money and experience and wins the level once no
 * living enemy is left. The remaining queries look up floors and enemies in the lists collected at
 * the start.
 */
#include "world/Level.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "audio/GameAudio.h"
#include "characters/KamrigGameCamera.h"
#include "characters/Player.h"
#include "characters/PlayerCameraHanlder.h"
#include "core/GameCore.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "horde/ZombieHandler.h"
#include "ui/GameUI.h"
#include "ui/UICoinFlight.h"
#include "ui/UIGameScreen.h"
#include "ui/UIGradeCards.h"
#include "ui/UIGradeScreen.h"
#include "ui/UILoseScreen.h"
#include "ui/UIWinScreen.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/UpgradeDataSO.h"
#include "util/SaturatingMath.h"
#include "world/CollectBelow.h"
#include "world/Floor.h"
#include "world/LevelValidator.h"
#include "world/Pipe.h"
#include "world/TraiderStand.h"
#include "world/XPHandler.h"

ENGINE_COMPONENT(Level, engine::Component) {
    t.Field("skybox", &Level::skybox);
    t.Field("fogColor", &Level::fogColor);
    t.Field("ZombieTemplate", &Level::ZombieTemplate);
}

namespace {
engine::Ref<Level> instance;

// Screens are shown and hidden by the active flag of their objects.
template <class Screen>
void SetScreenActive(const engine::Ref<Screen>& screen, bool active) {
    if (screen) screen->object().SetActive(active);
}

}  // namespace

Level* Level::Instance() { return instance.get(); }

void Level::Initialize() {
    engine::LoadContext check{object().Path()};
    LevelValidator::Check(object(), check);
    for (const std::string& warning : check.warnings()) engine::Log::Warning(warning);
    // Returning here leaves instance and levelStarted_ untouched, so a rejected level does not
    // become the current one.
    if (!check.ok()) {
        engine::Assets::LogErrors(check);
        return;
    }
    // Required parts that are missing are skipped so that the level still runs; the log says which.
    auto missing = [this](const char* what) { engine::Log::Error("Level \"" + object().Path() + "\": no " + what); };
    // Set before the parts are initialised, so that Level::Instance() already returns this level
    // if their Init methods ask for it.
    instance = this;
    engine::RenderSettings::Current().skybox = skybox.get();
    engine::RenderSettings::Current().fogColor = fogColor;

    CollectBelow(object(), characters);
    for (auto& character : characters) character->Init();
    CollectBelow(object(), Floors);
    for (auto& floor : Floors) floor->Init();
    // Numbering compares surface heights, which Floor::Init computes, so it has to wait until
    // every floor has been initialised.
    NumerateFloors();
    // Takes just the enemies active at this moment; AliveEnemies, and with it the win after the
    // last kill, counts from this list.
    CollectBelow(object(), enemies);

    zombieHandler = object().GetComponent<ZombieHandler>();
    if (zombieHandler) zombieHandler->Init(ZombieTemplate);
    else missing("ZombieHandler on its root");
    playerCamera = object().GetComponentInChildren<KamrigGameCamera>();
    if (playerCamera) {
        playerCamera->SetTarget(Player::Instance() ? &Player::Instance()->object() : nullptr);
        playerCamera->StartFollowing();
    } else {
        missing("KamrigGameCamera below it");
    }
    traiderStand = object().GetComponentInChildren<TraiderStand>();
    if (traiderStand) traiderStand->Init();
    xPHandler = object().GetComponent<XPHandler>();
    if (xPHandler) xPHandler->Init();
    else missing("XPHandler on its root");
    CollectBelow(object(), Pipes);
    for (auto& pipe : Pipes) pipe->Init();
    PlayerCameraHanlder = object().GetComponentInChildren<::PlayerCameraHanlder>();
    if (PlayerCameraHanlder) PlayerCameraHanlder->Init();
    else missing("PlayerCameraHanlder below it");

    if (GradeHandler* grades = GradeHandler::Instance()) grades->StartLevel();
    // LevelWin and SetLose return at once while this is false.
    levelStarted_ = true;
    if (UIGradeCards* cards = UIGradeCards::Instance()) cards->NewLevel();
    if (GameUI* ui = GameUI::Instance()) {
        SetScreenActive(ui->GameScreen, true);
        SetScreenActive(ui->LoseScreen, false);
        SetScreenActive(ui->GradeScreen, false);
    }
    if (GameCore* core = GameCore::Instance()) core->StartLevel();
}

void Level::SetPause(bool paused) {
    // Stored before the event fires, so a listener that reads pause sees the new value.
    pause = paused;
    OnPause.Invoke(paused);
}

// Takes the lowest remaining floor out of the list again and again, counting from 1: surfaces at
// 4, 0 and 8 get the numbers 2, 1 and 3. On equal heights the floor listed first gets the lower
// number.
void Level::NumerateFloors() {
    std::vector<Floor*> remaining;
    for (auto& floor : Floors)
        if (floor) remaining.push_back(floor.get());
    for (int number = 1; !remaining.empty(); ++number) {
        auto lowest = remaining.begin();
        for (auto it = remaining.begin(); it != remaining.end(); ++it)
            if ((*it)->SurfacePosition() < (*lowest)->SurfacePosition()) lowest = it;
        (*lowest)->Numerate(number);
        remaining.erase(lowest);
    }
}

// With surfaces at 0, 4 and 8, a character at y = 5 is 5, 1 and 3 away, so the floor at 4 is
// returned. At y = 3 the floor at 4 is chosen as well, and the loop then stops because 3 lies
// below it. Null only when the list is empty or the chosen entry is.
Floor* Level::GetNearestFloor(const Character& character) const {
    if (Floors.empty()) return nullptr;
    const float y = character.object().position().y;
    Floor* chosen = Floors.front().get();
    float chosenSurface = chosen->SurfacePosition();
    float chosenDistance = std::fabs(chosenSurface - y);
    // Compared with the floor chosen so far: once it lies above the character no later floor
    // replaces it (the walk ends there), so with floors authored bottom to top this is the
    // nearest one, lower on ties.
    for (size_t i = 1; i < Floors.size() && !(y < chosenSurface); ++i) {
        Floor* floor = Floors[i].get();
        const float surface = floor->SurfacePosition();
        const float distance = std::fabs(surface - y);
        if (distance < chosenDistance) {
            chosen = floor;
            chosenSurface = surface;
            chosenDistance = distance;
        }
    }
    return chosen;
}

Floor* Level::GetFloorForNumber(float number) const {
    // With three floors, 0 becomes 1 and 7 becomes 3. The inner max keeps the upper bound at 1 or
    // more when there are no floors, since std::clamp requires the bounds to be in order. A
    // fraction such as 1.5 is not rounded, so it matches no floor and gives null.
    const float clamped = std::clamp(number, 1.f, static_cast<float>(std::max<size_t>(Floors.size(), 1)));
    for (const auto& floor : Floors)
        if (static_cast<float>(floor->FloorNumber) == clamped) return floor.get();
    return nullptr;
}

// Compares squared distances, which order enemies just as real distances do without a square root.
// Dead and inactive enemies are passed over, the first listed wins a tie, and null means that none
// qualifies.
Enemy* Level::GetClosestObject(const Player& targetObject) const {
    Enemy* closest = nullptr;
    float best = 0.f;
    for (const auto& ref : enemies) {
        Enemy* enemy = ref.get();
        if (!enemy || enemy->IsDead() || !enemy->object().activeInHierarchy()) continue;
        const float d = DistanceSquared(*enemy, targetObject);
        if (!closest || d < best) {
            closest = enemy;
            best = d;
        }
    }
    return closest;
}

// Strict, so two objects equally far from the target give false.
bool Level::IsFirstObjectCloser(const engine::SceneObject& object1, const engine::SceneObject& object2,
                                const engine::SceneObject& target) {
    return glm::distance(object1.position(), target.position()) < glm::distance(object2.position(), target.position());
}

float Level::DistanceSquared(const engine::Component& a, const engine::Component& b) {
    const glm::vec3 d = a.object().position() - b.object().position();
    return glm::dot(d, d);
}

void Level::SpawnZombie(Enemy& enemy) {
    if (zombieHandler) zombieHandler->SpawnZombieAnim(enemy);
}

void Level::EnemyDeath(Enemy& enemy) {
    if (GradeHandler* grades = GradeHandler::Instance()) {
        // The fraction of the income is dropped before the sum: with MoneyPerUnit at 10 and an
        // income of 2.7, the pay is 10 + 2 = 12.
        const float income = grades->InCome() ? grades->InCome()->GetValue() : 0.f;
        const int pay =
            SaturatingMath::Add(GameCore::UpgradeData().MoneyPerUnit, SaturatingMath::ToInt(std::trunc(income)));
        grades->SetMoney(SaturatingMath::Add(grades->Money(), pay));
        moneyEarned_ = SaturatingMath::Add(moneyEarned_, pay);
        GameAudio::Play(SFXType::Coin, GameEffect::CoinBurst, enemy.ChestPosition() + glm::vec3(0.f, 1.f, 0.f));
        UICoinFlight::Launch(enemy.ChestPosition());
    }
    if (XPHandler* xp = XPHandler::Instance()) xp->EnemyDeath(enemy.XPPerUnit);
    // The enemy must already report IsDead when this method is called, or the last kill would
    // still count it as alive and not win the level.
    if (AliveEnemies() == 0) LevelWin();
}

int Level::AliveEnemies() const {
    int alive = 0;
    // The condition adds 1 or 0; an empty reference counts as not alive.
    for (const auto& enemy : enemies) alive += enemy && !enemy->IsDead();
    return alive;
}

// Both conditions must hold. With 10 enemies, 3 alive pass the share test (15 < 20) but fail the
// second, while 2 alive pass both. With 5 enemies, 2 alive give 10 < 10, which is false.
bool Level::IsNeedArrow() const {
    const int alive = AliveEnemies();
    // alive / count < 40 %, in integers so that exactly 40 % is not "fewer".
    return alive * 5 < static_cast<int>(enemies.size()) * 2 && alive < 3;
}

bool Level::IsOnRespawnAnim() const {
    for (const auto& enemy : enemies)
        if (enemy && enemy->IsDeadAnimation()) return true;
    return false;
}

void Level::LevelWin() {
    // The exit trigger and the last enemy's death can both lead here; whichever comes second finds
    // the flag cleared and does nothing.
    if (!levelStarted_) return;
    Win = true;
    // Cleared before the screens, camera, player and horde are told, so a call back into LevelWin
    // or SetLose from any of them returns at the guard.
    levelStarted_ = false;
    if (GameUI* ui = GameUI::Instance()) {
        SetScreenActive(ui->WinScreen, true);
        SetScreenActive(ui->GameScreen, false);
    }
    if (playerCamera) playerCamera->SetWin();
    GameAudio::PlayFlat(SFXType::Win);
    if (Player* player = Player::Instance()) {
        GameAudio::ShowEffect(GameEffect::Confetti, player->ChestPosition() + glm::vec3(0.f, 2.f, 0.f));
        player->Win();
    }
    if (zombieHandler) zombieHandler->Win();
    if (GameCore* core = GameCore::Instance()) core->LevelWin();
}

void Level::SetLose() {
    if (!levelStarted_) return;
    if (GameCore* core = GameCore::Instance()) core->LevelLose();
    GameAudio::PlayFlat(SFXType::Lose);
    if (GameUI* ui = GameUI::Instance()) {
        SetScreenActive(ui->LoseScreen, true);
        SetScreenActive(ui->GameScreen, false);
    }
    // Cleared before the enemies are told, so an enemy that triggers a win or a loss in response
    // no longer has any effect.
    levelStarted_ = false;
    for (auto& enemy : enemies)
        if (enemy) enemy->SetLose();
}
