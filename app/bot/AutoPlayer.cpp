#include "AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/HPController.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerJoystickHandler.h"
#include "game/core/GameCore.h"
#include "game/core/GameData.h"
#include "game/enemies/Enemy.h"
#include "game/horde/ZombieHandler.h"
#include "game/upgrades/Grade.h"
#include "game/upgrades/GradeHandler.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIGradeScreen.h"
#include "game/world/ExitTrigger.h"
#include "game/world/Floor.h"
#include "game/world/Level.h"
#include "game/world/TraiderStand.h"

namespace {

constexpr float kFightDistance = 1.2f;     // stop this close to an enemy
constexpr float kArriveDistance = 0.15f;   // close enough to a ladder or the trader
constexpr double kTapInterval = 0.35;      // seconds between two taps
constexpr double kStuckAfter = 2.0;        // seconds without progress
constexpr double kStuckWait = 3.0;         // then stand while the horde breaks through
constexpr float kRunForExitBelow = 0.35f;  // health fraction at which the exit beats the next fight

// The cards in the order the bot wants them: a bigger, harder-hitting horde first, then the
// player's own survival; the big-zombie chance and speeds help least.
constexpr std::string_view kCardPreference[] = {
    "Card_MaxZombieCount", "Card_PlayerHealth",    "Card_ZombieDamage", "Card_ZombieHealth",
    "Card_PlayerDamage",   "Card_BigZombieChange", "Card_ZombieSpeed",  "Card_PlayerSpeed",
};

int CardRank(std::string_view name) {
    const auto* found = std::find(std::begin(kCardPreference), std::end(kCardPreference), name);
    return int(found - std::begin(kCardPreference));
}

bool Alive(const Enemy& e) {
    return e.CharacterMovingState != CharacterMovingState::Dead && e.object().activeInHierarchy();
}

}  // namespace

void AutoPlayer::Drive() {
    if (releasePending_) {
        engine::Input::SetPointer(false, tapAt_);
        releasePending_ = false;
        return;
    }
    Level* level = Level::Instance();
    WatchLevel(level);
    const double now = engine::Time::unscaledTime();
    if (now < nextTapAt_) return;

    // Screens first: a result, the start screen, a card offer, the trader's grade screen.
    if (TapNamed("NextButton") || TapNamed("RetryButton") || TapNamed("StartButton")) return;
    if (!level || !level->LevelStarted()) return;
    if (level->Pause() && TapFirstButton("Card_", false)) return;

    Player* player = Player::Instance();
    if (!player || mode_ == Mode::StandStill) {
        if (player) SetStick(*player, {0.f, 0.f});
        return;
    }
    if (routeOf_ != level) {
        route_.Build(*level);
        routeOf_ = level;
        exit_.reset();
        if (const ExitTrigger* exit = level->object().GetComponentInChildren<ExitTrigger>()) {
            const glm::vec3 at = exit->object().position();
            exit_ = Goal{at.x, route_.FloorAt(at), false};
        }
    }
    if (mode_ == Mode::Novice) {
        // A new player walks past the trader's offers and only follows the arrow.
        const auto goal = ChooseNoviceGoal(*level, *player);
        SetStick(*player, goal ? Steer(*level, *player, *goal) : glm::vec2(0.f));
        return;
    }
    if (GameUI* ui = GameUI::Instance(); ui && ui->GradeScreen && ui->GradeScreen->object().activeInHierarchy()) {
        if (TapFirstButton("Grade_", true)) return;
        shoppingDone_ = true;
    }
    const auto goal = ChooseGoal(*level, *player);
    SetStick(*player, goal ? Steer(*level, *player, *goal) : glm::vec2(0.f));
}

void AutoPlayer::WatchLevel(Level* level) {
    if (level != watched_) {
        watched_ = level;
        running_ = false;
        routeOf_ = nullptr;
    }
    if (!level) return;
    const GameData* data = GameData::Instance();
    if (!running_ && level->LevelStarted()) {
        running_ = true;
        startedAt_ = engine::Time::time();
        const GameCore* core = GameCore::Instance();
        levelNumber_ = core && core->DebugLevel ? core->debugLevelNumber : data ? data->Level() : 0;
        shoppingDone_ = false;
        waitUntil_ = 0.0;
        lastProgressAt_ = startedAt_;
    } else if (running_ && !level->LevelStarted()) {
        running_ = false;
        PrintResult(*level);
        ++results_;
    }
}

void AutoPlayer::PrintResult(const Level& level) {
    ZombieHandler* horde = ZombieHandler::Instance();
    const GameData* data = GameData::Instance();
    const Player* player = Player::Instance();
    const HPController* hp = player ? player->HPController.get() : nullptr;
    const double health = hp && hp->maxHP > 0.f ? std::max(0.0, 100.0 * hp->HP / hp->maxHP) : 0.0;
    std::printf("level %d: %s in %.0f s, horde %d/%d, money %d, health %.0f%%\n", levelNumber_,
                level.Win ? "won" : "lost", engine::Time::time() - startedAt_, horde ? horde->ZombieCount() : 0,
                horde ? horde->ZombieMax() : 0, data ? data->Money() : 0, health);
    std::fflush(stdout);
}

void AutoPlayer::Tap(engine::SceneObject& button) {
    tapAt_ = engine::UiSystem::ScreenCenterOf(button);
    engine::Input::SetPointer(true, tapAt_);
    releasePending_ = true;
    nextTapAt_ = engine::Time::unscaledTime() + kTapInterval;
}

bool AutoPlayer::TapNamed(const char* name) {
    if (done()) return false;  // the run ends on this result; leave the screen as it is
    engine::SceneObject* button = engine::UiSystem::FindByName(name);
    if (!button || !button->activeInHierarchy()) return false;
    Tap(*button);
    return true;
}

bool AutoPlayer::TapFirstButton(const char* prefix, bool affordableOnly) {
    std::vector<engine::Button*> buttons;
    for (engine::SceneObject* root : engine::Scene::Current().roots()) root->GetComponentsInChildren(buttons);
    std::vector<engine::Button*> candidates;
    for (engine::Button* b : buttons)
        if (std::string_view(b->object().name()).starts_with(prefix) && (!affordableOnly || b->IsInteractable()))
            candidates.push_back(b);
    if (candidates.empty()) return false;
    // Grades: the first the player can afford (horde, then health, then income); cards: the one
    // ranked best, or for a novice the first on screen.
    engine::Button* pick = candidates.front();
    if (!affordableOnly && mode_ != Mode::Novice)
        pick = *std::min_element(candidates.begin(), candidates.end(), [](engine::Button* a, engine::Button* b) {
            return CardRank(a->object().name()) < CardRank(b->object().name());
        });
    Tap(pick->object());
    return true;
}

std::optional<AutoPlayer::Goal> AutoPlayer::ChooseGoal(Level& level, Player& player) {
    const int here = route_.FloorAt(player.object().position());
    const float x = player.object().position().x;
    if (TraiderStand* trader = level.traiderStand.get(); trader && !shoppingDone_) {
        const GradeHandler* grades = GradeHandler::Instance();
        bool affordable = false;
        if (grades)
            for (const Grade* g : grades->Grades()) affordable |= g && g->Cost() <= float(grades->Money());
        if (affordable) return Goal{trader->object().position().x, route_.FloorAt(trader->object().position()), false};
        shoppingDone_ = true;
    }
    // The exit wins at once, but the guards left behind pay nothing: take it when nearly dead.
    if (exit_) {
        const HPController* hp = player.HPController.get();
        if (hp && hp->HP < hp->maxHP * kRunForExitBelow) return exit_;
    }
    std::optional<Goal> best;
    float bestCost = 0.f;
    for (const auto& ref : level.enemies) {
        const Enemy* e = ref.get();
        if (!e || !Alive(*e)) continue;
        const glm::vec3 p = e->object().position();
        const int floor = route_.FloorAt(p);
        const float cost = std::abs(float(floor - here)) * 25.f + std::abs(p.x - x);
        if (!best || cost < bestCost) {
            best = Goal{p.x, floor, true};
            bestCost = cost;
        }
    }
    return best ? best : exit_;
}

// The enemy the target arrow points at (the nearest living one, floors apart or not); with none
// left, the exit.
std::optional<AutoPlayer::Goal> AutoPlayer::ChooseNoviceGoal(Level& level, Player& player) {
    if (const Enemy* e = level.GetClosestObject(player)) {
        const glm::vec3 p = e->object().position();
        return Goal{p.x, route_.FloorAt(p), true};
    }
    return exit_;
}

glm::vec2 AutoPlayer::Steer(Level&, Player& player, const Goal& goal) {
    const glm::vec3 at = player.object().position();
    const double now = engine::Time::time();
    if (player.MoveState == CharacterLadderMoveState::OnLadder) {
        // Keep climbing the way we got on until the ladder lets go.
        return {0.f, climbDir_};
    }
    if (now < waitUntil_) return {0.f, 0.f};

    const int here = route_.FloorAt(at);
    float targetX = goal.x;
    float climb = 0.f;
    bool stopShort = goal.stopShort;
    if (goal.floor != here) {
        const auto step = route_.NextStep(here, goal.floor);
        if (!step) return {0.f, 0.f};  // nothing leads there (yet): let the horde work
        targetX = step->x;
        climb = step->climb;
        stopShort = false;
        if (step->ladder && std::abs(at.x - targetX) < kArriveDistance * 2.f &&
            player.MoveState == CharacterLadderMoveState::NearLadder) {
            climbDir_ = climb;
            return {0.f, climb};
        }
    }
    const float dx = targetX - at.x;
    const float arrive = stopShort ? kFightDistance : kArriveDistance;
    if (std::abs(dx) <= arrive) {
        lastProgressAt_ = now;
        return {0.f, climb};
    }
    if (std::abs(at.x - lastX_) > 0.05f) {
        lastX_ = at.x;
        lastProgressAt_ = now;
    } else if (now - lastProgressAt_ > kStuckAfter) {
        waitUntil_ = now + kStuckWait;
        lastProgressAt_ = waitUntil_;
        return {0.f, 0.f};
    }
    return {dx > 0.f ? 1.f : -1.f, 0.f};
}

void AutoPlayer::SetStick(Player& player, glm::vec2 axes) {
    if (player.joystickHandler && player.joystickHandler->joystick) player.joystickHandler->joystick->SetAxes(axes);
}
