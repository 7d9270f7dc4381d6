/*
 * Decides on each update where one zombie walks or climbs and passes that on as an axis to the
 * base class's moves. Moving tries, in order, an enemy on the zombie's floor, an interactive
 * object there, the way to the player's floor, and finally following the player. The first two
 * count only while the zombie shares the player's floor and is off a ladder. The targets are
 * written from outside through the setters and filtered by the getters at each read, so a stale
 * one is ignored without being cleared.
 */
#include "horde/ZombieController.h"

#include <cmath>

#include "characters/Player.h"
#include "core/ZombieSettingsContainter.h"
#include "engine/assets/Reflect.h"
#include "world/Floor.h"
#include "world/InteractiveObjects.h"
#include "world/Ladder.h"
#include "world/Level.h"
#include "world/PipeTrigger.h"
#include "horde/Zombie.h"
#include "horde/ZombieHandler.h"

ENGINE_COMPONENT(ZombieController, Controller) {}

namespace {
// No floor counts as number 0, so two characters without a floor compare as being on the same one.
float NumberOf(const ::Floor* floor) { return floor ? static_cast<float>(floor->FloorNumber) : 0.f; }
float FloorNumberOf(Character& character) { return NumberOf(character.Floor()); }
}  // namespace

// Both references name the same zombie: one for the base class, one with the full type. Moving and
// its helpers use Zombie without a check and rely on Update having tested it.
void ZombieController::Init(::Zombie& zombie) {
    character.Reset(&zombie);
    Zombie.Reset(&zombie);
}

Player* ZombieController::Player() const { return ::Player::Instance(); }
Level* ZombieController::Level() const { return ::Level::Instance(); }

Floor* ZombieController::ZombieFloor() const {
    ::Zombie* zombie = Zombie.get();
    return zombie ? zombie->Floor() : nullptr;
}

Floor* ZombieController::PlayerFloor() const {
    ::Player* player = Player();
    return player ? player->Floor() : nullptr;
}

float ZombieController::ZombieFloorNumber() const { return NumberOf(ZombieFloor()); }
float ZombieController::PlayerFloorNumber() const { return NumberOf(PlayerFloor()); }

// The stored reference stays as it is when the target is filtered out, so an inactive target that
// becomes active again counts once more.
Character* ZombieController::AITarget() const {
    Character* target = aiTarget.get();
    if (!target || target->IsDead() || !target->object().activeInHierarchy()) return nullptr;
    return target;
}

void ZombieController::AITarget(Character* value) { aiTarget.Reset(value); }
void ZombieController::InteractiveTarget(InteractiveObjects* value) { interactive.Reset(value); }

InteractiveObjects* ZombieController::InteractiveTarget() const {
    InteractiveObjects* target = interactive.get();
    return target && target->IsHaveZombies() ? target : nullptr;
}

bool ZombieController::IsHaveTaget() const { return AITarget() || InteractiveTarget(); }

PipeTrigger* ZombieController::PipeTrigger() const {
    ZombieHandler* handler = ZombieHandler::Instance();
    return handler ? handler->PipeTrigger() : nullptr;
}

// Once the level has started, a paused level or a zombie that is dead or in an animation gets no
// step at all. Before the start the zombie stands facing the camera and is taken off any ladder.
void ZombieController::Update() {
    ::Level* level = Level();
    ::Zombie* zombie = Zombie.get();
    if (!level || !zombie) return;
    if (level->LevelStarted()) {
        if (level->Pause() || zombie->IsDead() || zombie->IsOnAnim()) return;
        Moving();
        return;
    }
    LookAtCamera();
    Stay();
    if (zombie->IsOnLadder()) zombie->LadderExit();
}

void ZombieController::Moving() {
    if (!Player()) {
        Stay();
        return;
    }
    Character* enemy = AITarget();
    InteractiveObjects* object = InteractiveTarget();
    // Nothing below changes which floor the zombie is on before it has moved.
    ::Floor* floor = ZombieFloor();
    const float zombieFloor = NumberOf(floor);
    const float playerFloor = PlayerFloorNumber();
    const bool enemyHere = enemy && FloorNumberOf(*enemy) == zombieFloor;
    const bool objectHere = object && object->FloorNumber == zombieFloor;

    // A zombie away from the player's floor first rejoins the player.
    if (zombieFloor == playerFloor && (enemyHere || objectHere) && !Zombie->IsOnLadder()) {
        // An enemy goes before an object when both are on this floor.
        if (enemyHere) {
            MoveToEnemy(*enemy);
            return;
        }
        MoveToInteractive(*object);
        return;
    }
    // Reached while climbing, away from the player's floor or with no target here. The jump flag
    // may still be set from an earlier approach, so it is cleared before the zombie walks on.
    Zombie->Disablejump();
    if (MoveToFloor(playerFloor, floor)) return;
    FollowPlayerOnFloor();
}

void ZombieController::MoveToEnemy(Character& target) {
    const float targetX = target.object().position().x;
    // Within attack range the zombie takes no step, and the axis and jump flag keep their last
    // values.
    if (std::abs(object().position().x - targetX) <= Zombie->NearAttack()) return;
    AxisTowards(targetX);
    OnFloorMove();
    Zombie->JumpForce(target.object());
}

void ZombieController::MoveToInteractive(InteractiveObjects& target) {
    // No stopping distance: the object's own volume takes the zombie.
    AxisTowards(target.object().position().x);
    OnFloorMove();
    Zombie->JumpForce(target.object());
}

bool ZombieController::MoveToFloor(float floorNumber, ::Floor* zombieFloor) {
    // A climb under way goes first, even if the floor number already matches; otherwise the zombie
    // would start walking in the middle of a ladder.
    if (Zombie->IsOnLadder()) {
        LadderStep(TargetLadder(floorNumber, zombieFloor));
        return true;
    }
    if (NumberOf(zombieFloor) == floorNumber) return false;
    // While the handler still lists a pipe, the zombie heads for it and ladders are not
    // considered. The list empties once the whole horde has reached the player's floor.
    if (::PipeTrigger* pipe = PipeTrigger()) {
        AxisTowards(pipe->object().position().x);
        OnFloorMove();
        return true;
    }
    // With no ladder the zombie stands still until the situation changes.
    if (::Ladder* ladder = TargetLadder(floorNumber, zombieFloor)) LadderStep(ladder);
    return true;
}

void ZombieController::FollowPlayerOnFloor() {
    const float playerX = Player()->object().position().x;
    AxisTowards(playerX);
    // The stopping distance grows with the zombie's number, which strings the horde out behind the
    // player. The axis is already set towards the player even if the zombie then stands.
    if (std::abs(object().position().x - playerX) > Zombie->NearPosition()) FloorChangePosition(HorizontalAxis);
    else Stay();
}

// Plans one floor at a time. From floor 1 to floor 3 it takes the nearest ladder of floor 1; from
// floor 3 to floor 1 it takes one of floor 2, whose top is on floor 3. The next stretch is chosen
// after arrival.
Ladder* ZombieController::TargetLadder(float floorNumber, ::Floor* zombieFloor) const {
    const float zombieNumber = NumberOf(zombieFloor);
    // The ladders of a floor rise from it to the next floor up.
    ::Floor* from = nullptr;
    if (floorNumber > zombieNumber) {
        from = zombieFloor;
    } else if (::Level* level = Level()) {
        from = level->GetFloorForNumber(zombieNumber - 1.f);
    }
    return from ? from->GetNearestLadder(object()) : nullptr;
}

// Covers three stages over successive frames: walking to the ladder, entering it once the zombie's
// own Ladder is the chosen one, and climbing. While climbing the argument is not used.
void ZombieController::LadderStep(::Ladder* targetLadder) {
    if (Zombie->IsOnLadder()) {
        OnLadderMove();
        return;
    }
    if (targetLadder && Zombie->Ladder.get() == targetLadder) {
        Zombie->LadderEnter();
        Character* enemy = AITarget();
        const float destination = enemy ? FloorNumberOf(*enemy) : PlayerFloorNumber();
        // Set before the first climbing step, because OnLadderMove only reads it. From floor 1 to
        // floor 2 it is 1, from floor 2 to floor 1 it is -1.
        VerticalAxis = ZombieFloorNumber() < destination ? 1.f : -1.f;
        return;
    }
    if (!targetLadder) {  // not reachable from Moving; stand rather than guess
        Stay();
        return;
    }
    AxisTowards(targetLadder->HorizontalPosition());
    OnFloorMove();
}

void ZombieController::OnLadderMove() {
    // Outside the ladder's borders the zombie leaves it, and the next Moving call chooses again
    // from the floor it is then on.
    if (Zombie->InLadderBorder()) LadderChangePosition(VerticalAxis);
    else Zombie->LadderExit();
}

void ZombieController::OnFloorMove() { FloorChangePosition(HorizontalAxis); }

void ZombieController::AxisTowards(float targetX) {
    const float dx = targetX - object().position().x;
    // Exactly 0 when the positions are equal, so the zombie is not pushed to either side.
    HorizontalAxis = dx > 0.f ? 1.f : dx < 0.f ? -1.f : 0.f;
}

bool ZombieController::AITargetOnZombieFloor() const {
    Character* enemy = AITarget();
    return enemy && FloorNumberOf(*enemy) == ZombieFloorNumber();
}

// SpeedToEnemy is used as it is, without the cap at the player's speed that Speed applies. It
// holds as soon as the enemy is on the zombie's floor, whatever the distance.
float ZombieController::GetOnFloorSpeed() { return AITargetOnZombieFloor() ? Zombie->SpeedToEnemy() : Zombie->Speed(); }

float ZombieController::GetOnLadderSpeed() { return Zombie->ZombieSettings().LadderSpeed; }
