/*
 * Keeps the list of the player's zombies, numbers them and gives them their targets. Zombies made
 * or found go into known_; UpdateZombieCount filters the living, active ones into Zombies,
 * renumbers them, updates the counter and asks for a pipe check. Zombies still rising are held in
 * Spawning and count towards the horde size, but get no targets until Spawned moves them over. Any
 * change to who is alive or active must be followed by UpdateZombieCount, or the numbers and the
 * counter go stale.
 */
#include "horde/ZombieHandler.h"

#include <algorithm>
#include <cmath>

#include "audio/GameAudio.h"
#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "horde/Zombie.h"
#include "horde/ZombieController.h"
#include "horde/ZombieCrowdSpread.h"
#include "horde/ZombieSpawnAnimation.h"
#include "ui/UIZombieCount.h"
#include "upgrades/Grade.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/OnLevelGrades.h"
#include "util/SaturatingMath.h"
#include "world/Floor.h"
#include "world/Level.h"
#include "world/PipeTrigger.h"
#include "world/PlayerPipeList.h"

ENGINE_COMPONENT(ZombieHandler, engine::Component) {
    t.Field("zombieSpawnAnimation", &ZombieHandler::zombieSpawnAnimation);
}

namespace {
// Set by Init and not by the constructor, so Instance returns null until then; a later Init of
// another handler replaces it.
engine::Ref<ZombieHandler> instance;

const OnLevelGrades* CurrentGrades() {
    GradeHandler* grades = GradeHandler::Instance();
    return grades ? &grades->OnLevelGrades : nullptr;
}

template <class T>
void EraseRef(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& entry) { return entry.get() == item; });
}
}  // namespace

ZombieHandler::ZombieHandler() : PlayerPipeList(std::make_unique<::PlayerPipeList>()) {}
ZombieHandler::~ZombieHandler() = default;

ZombieHandler* ZombieHandler::Instance() { return instance.get(); }

void ZombieHandler::Init(engine::AssetRef<engine::Template> zombieTemplateAsset) {
    zombieTemplate = zombieTemplateAsset;
    instance.Reset(this);
    // Must come before zombieCount is assigned, since the listener is removed through the old
    // pointer.
    Unsubscribe();
    if (GradeHandler* grades = GradeHandler::Instance()) {
        zombieCount = grades->ZombieCount();
        if (zombieCount) upgradeListener_ = zombieCount->onUpgrade.AddListener(handle(), [this] { UpgradeCount(); });
    }
    // The template's zombies, inactive ones too: they join the horde once they are active.
    known_.clear();
    for (Zombie* zombie : object().GetComponentsInChildren<Zombie>(true)) {
        // made_ is not reset with known_, so place numbers keep rising across repeated Init calls.
        ZombieCrowdSpread::Apply(*zombie, made_++);
        known_.emplace_back(zombie);
    }
    // Counts the inactive zombies too, so the limit shown covers them before they wake.
    levelZombies_ = static_cast<int>(known_.size());
    UpdateZombieCount();
    Refresh();
    PlayerPipeList = std::make_unique<::PlayerPipeList>();
    Spawning.clear();
}

int ZombieHandler::ZombieCount() {
    Refresh();
    return HordeSize();
}

// Rising zombies are included, so several enemies rising together cannot each claim the same free
// place.
int ZombieHandler::HordeSize() const { return static_cast<int>(Zombies.size() + Spawning.size()); }

int ZombieHandler::ZombieMax() const {
    const float track = zombieCount ? zombieCount->GetValue() : 0.f;
    const OnLevelGrades* grades = CurrentGrades();
    // The bonus is added before rounding: a track value of 3.5 with a bonus of 1 gives 4.5 and so
    // 4, while 5.5 gives 6.
    const int bonus = grades ? grades->MaxZombieCount : 0;
    // Halves go to the even neighbour (the default rounding mode).
    return SaturatingMath::ToInt(std::nearbyint(static_cast<double>(track) + bonus));
}

// Used for the counter only. A level that begins with 6 zombies under a maximum of 4 shows a limit
// of 6, yet RespawnEnemy and IsMaxZombie still compare with 4.
int ZombieHandler::HordeLimit() const { return std::max(ZombieMax(), levelZombies_); }

PipeTrigger* ZombieHandler::PipeTrigger() const {
    if (!PlayerPipeList || PlayerPipeList->pipes.empty()) return nullptr;
    return PlayerPipeList->pipes.front().get();
}

const std::vector<engine::Ref<Zombie>>& ZombieHandler::Horde() {
    Refresh();
    return Zombies;
}

// The list is rebuilt first because both the numbers and the counter are taken from it. The pipe
// check is only marked as due and runs at the next Refresh, from a frame update or a query.
void ZombieHandler::UpdateZombieCount() {
    RebuildZombies();
    NumerateZombies();
    UpgradeCount();
    pipeCheckDue_ = true;
}

void ZombieHandler::Refresh() {
    if (pipeCheckDue_) UpdatePipeList();
}

void ZombieHandler::RebuildZombies() {
    Zombies.clear();
    // Destroyed zombies go first, since the loop below uses each entry without a check. The order
    // of known_ is kept, so numbers follow the order in which zombies were added.
    std::erase_if(known_, [](const engine::Ref<Zombie>& zombie) { return !zombie; });
    for (const engine::Ref<Zombie>& zombie : known_)
        if (zombie->object().activeInHierarchy() && !zombie->IsDead()) Zombies.push_back(zombie);
}

void ZombieHandler::NumerateZombies() {
    // Numbers stay without gaps: when zombie 2 of 3 is gone, the former 3 becomes 2 and moves
    // closer to the player.
    for (size_t i = 0; i < Zombies.size(); ++i)
        if (Zombie* zombie = Zombies[i].get()) zombie->Number = static_cast<int>(i) + 1;
}

void ZombieHandler::UpgradeCount() {
    if (UIZombieCount* counter = UIZombieCount::Instance()) counter->UpgradeCount(HordeSize(), HordeLimit());
}

void ZombieHandler::Update() { UpdateTarget(); }

void ZombieHandler::LateUpdate() { Refresh(); }

void ZombieHandler::UpdateTarget() {
    Refresh();
    Player* player = Player::Instance();
    Character* enemy = player ? player->GetTarget() : nullptr;
    InteractiveObjects* interactive = player ? player->GetInteractiveObjects() : nullptr;
    // A zombie may have been destroyed since the last rebuild, and the loop uses each entry
    // without a check.
    std::erase_if(Zombies, [](const engine::Ref<Zombie>& zombie) { return !zombie; });
    for (const engine::Ref<Zombie>& zombie : Zombies) {
        ::ZombieController* controller = zombie->ZombieController.get();
        if (!controller) continue;
        // Null is passed on as well: when the player has no target, the zombies lose theirs in the
        // same update.
        controller->AITarget(enemy);
        controller->InteractiveTarget(interactive);
    }
}

void ZombieHandler::SpawnZombieAnim(Enemy& enemy) {
    if (!zombieSpawnAnimation) return;
    engine::SceneObject* body = engine::Instantiate(*zombieSpawnAnimation, &object());
    if (!body) return;
    body->SetPosition(enemy.object().position());
    GameAudio::Play(SFXType::Rise, GameEffect::RiseDust, enemy.object().position());
    if (ZombieSpawnAnimation* spawn = body->GetComponentInChildren<ZombieSpawnAnimation>())
        if (Zombie* zombie = spawn->Init(enemy)) Spawning.emplace_back(zombie);
    // Comes after the zombie has entered Spawning, so the counter already includes it while it
    // rises.
    UpdateZombieCount();
    body->SetRotation(enemy.CopyRotation());
}

// Makes the zombie that will replace an enemy, at its position and rotation, and returns it
// inactive. Being inactive, it is left out of Zombies, so the caller has to track it until it is
// released.
Zombie* ZombieHandler::SpawnZombie(Enemy& enemy) {
    if (!zombieTemplate) return nullptr;
    engine::SceneObject* body = engine::Instantiate(*zombieTemplate, &object());
    Zombie* zombie = body ? body->GetComponent<Zombie>() : nullptr;
    if (!zombie) return nullptr;
    known_.emplace_back(zombie);
    ZombieCrowdSpread::Reserve(*zombie, made_++);  // drawn at the enemy until released
    body->SetPosition(enemy.object().position());
    zombie->Init();
    zombie->SetRotation(enemy.CopyRotation());
    const OnLevelGrades* grades = CurrentGrades();
    // After Init, which sets up the HP that this adds to.
    if (grades) zombie->AddHP(grades->ZombieHealth);
    body->SetActive(false);
    zombie->SetBigZombie(grades ? grades->BigZombieChanse : 0.f);
    return zombie;
}

void ZombieHandler::Spawned(Zombie& zombie) {
    GameAudio::PlayGrowl(zombie.object().position());
    // Win reaches only zombies in the active list; one that was still rising when the level was
    // won catches up here.
    if (Level* level = Level::Instance(); level && level->Win) zombie.Win();
    // Removed before the count is taken, or an active zombie would be counted both here and in
    // Zombies.
    EraseRef(Spawning, &zombie);
    UpdateZombieCount();
}

void ZombieHandler::RespawnEnemy(Enemy& enemy) {
    // With a maximum of 5, four active zombies and one rising already fill the horde, so the enemy
    // stays down.
    if (ZombieCount() < ZombieMax()) enemy.StartRespawnAnimation();
}

// The argument is not needed: the rebuild finds the dead zombie by its state.
void ZombieHandler::ZombieDeath(Zombie&) { UpdateZombieCount(); }

void ZombieHandler::UpdatePipeList() {
    // Lowered before the early returns, so a check that stops there is not repeated each frame;
    // the next count update or the end of a zombie's pipe trip brings it back.
    pipeCheckDue_ = false;
    Level* level = Level::Instance();
    Player* player = Player::Instance();
    if (!level || !player || !PlayerPipeList) return;
    // Rising zombies are not in Zombies, so the floor test below would miss them; the pipes stay
    // listed until they have joined.
    if (level->IsOnRespawnAnim() || !Spawning.empty() || player->IsOnPipe()) return;
    if (IsWholeHordeOnPlayerFloor()) PlayerPipeList->ClearList();
}

// The caller must have made sure that a player exists. Each zombie's floor is refreshed before it
// is compared, and the loop stops at the first one elsewhere. An empty horde counts as arrived,
// and no floor counts as 0 on both sides.
bool ZombieHandler::IsWholeHordeOnPlayerFloor() {
    Player* player = Player::Instance();
    const Floor* playerFloor = player->Floor();
    const int playerNumber = playerFloor ? playerFloor->FloorNumber : 0;
    for (const engine::Ref<Zombie>& zombie : Zombies) {
        if (!zombie) continue;
        zombie->UpdateFloor();
        const Floor* floor = zombie->Floor();
        if ((floor ? floor->FloorNumber : 0) != playerNumber) return false;
    }
    return true;
}

void ZombieHandler::PlayerGoToPipe(::PipeTrigger& pipe) {
    if (PlayerPipeList) PlayerPipeList->ThrowTube(pipe);
}

void ZombieHandler::ZombiePipeEnd() { UpdatePipeList(); }

void ZombieHandler::AddHP(float hp) {
    // Reaches active zombies only; one still rising had the health grade added when it was made.
    for (const engine::Ref<Zombie>& zombie : Horde())
        if (zombie) zombie->AddHP(hp);
}

void ZombieHandler::Win() {
    for (const engine::Ref<Zombie>& zombie : Horde())
        if (zombie) zombie->Win();
}

bool ZombieHandler::IsMaxZombie() { return ZombieCount() >= ZombieMax(); }

// Returns fewer than two when the horde is that small. The list is numbered in order, so the
// search ends early.
std::vector<Zombie*> ZombieHandler::GetFirstTwoZombiesWithNumbers() {
    std::vector<Zombie*> firstTwo;
    for (const engine::Ref<Zombie>& zombie : Horde()) {
        if (zombie && (zombie->Number == 1 || zombie->Number == 2)) firstTwo.push_back(zombie.get());
        if (firstTwo.size() == 2) break;
    }
    return firstTwo;
}

void ZombieHandler::OnDestroy() { Unsubscribe(); }

void ZombieHandler::Unsubscribe() {
    if (zombieCount && upgradeListener_) zombieCount->onUpgrade.RemoveListener(upgradeListener_);
    // 0 stands for no subscription, which lets both Init and OnDestroy call this without removing
    // a listener twice.
    upgradeListener_ = 0;
}
