/*
 * Builds a pipe ride as one tween sequence and lets it run on its own. StartAnimation marks the
 * rider as animated, tells the horde if it is the player, then queues three phases: shrinking into
 * the entry, the flow along the material, and growing out of the exit. Callbacks between the
 * phases disable the character, move it while it has no size and enable it again. Completion gives
 * control back and must undo each state set at the start.
 */
#include "world/PipeAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include "animation/DOAnimationsHandler.h"
#include "audio/GameAudio.h"
#include "characters/Player.h"
#include "engine/assets/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "horde/Zombie.h"
#include "horde/ZombieHandler.h"
#include "world/PipeTrigger.h"

ENGINE_COMPONENT(PipeAnimation, engine::Component) {
    t.Field("meshRenderer", &PipeAnimation::meshRenderer);
    t.Field("topBorder", &PipeAnimation::topBorder);
    t.Field("bottomBorder", &PipeAnimation::bottomBorder);
    t.Field("time", &PipeAnimation::time);
}

namespace {

// The property id is looked up once and kept for later calls. A pipe without a renderer still
// carries riders, just without the visible flow.
void SetPanner(const engine::Ref<engine::MeshRenderer>& renderer, float value) {
    static const int panner = engine::Material::PropertyToID("_Panner");
    if (renderer) renderer->material().SetFloat(panner, value);
}

}  // namespace

void PipeAnimation::StartAnimation(Pipe::PipeAnimationType pipeAnimationType, Character& target,
                                   PipeTrigger& endPosition, PipeTrigger& startPosition) {
    engine::SceneObject& rider = target.object();
    // The callbacks run long after this method returns, and the rider may be gone by then, so they
    // hold references they can test instead of plain pointers.
    const engine::Ref<engine::SceneObject> riderRef(&rider);
    const engine::Ref<Character> character(&target);
    auto* player = dynamic_cast<Player*>(&target);
    const bool isZombie = dynamic_cast<Zombie*>(&target) != nullptr;
    const float z0 = rider.position().z;
    // The player's size is its upgrade look's; everyone else rides at (1, 1, 1).
    const glm::vec3 fullScale = player ? player->GetScale() : glm::vec3(1.f);
    // With a flow time of 1 second the player's ride takes 0.5 + 1 + 0.5 = 2 seconds, another
    // rider's 0.15 + 1 + 0.15 = 1.3.
    const float phase = player ? kPlayerPhase : kOtherPhase;

    const glm::vec3 exitStart = endPosition.object().position();
    glm::vec3 exitPoint = exitStart;
    if (endPosition.ExitPosition) exitPoint = endPosition.ExitPosition->position();
    // The step out ends at the depth the rider had before the ride, whatever depth the pipe end or
    // exit point has. Without an exit point the rider only returns to that depth.
    exitPoint.z = z0;
    // Coming out, the rider faces along the pipe's negative right axis.
    const glm::quat exitFacing = glm::quatLookAtLH(-object().right(), glm::vec3(0.f, 1.f, 0.f));
    const bool up = pipeAnimationType == Pipe::PipeAnimationType::Up;
    // The flow runs from the entry's border value to the exit's: with borders 1 (top) and -1
    // (bottom), going up runs from -1 to 1.
    const float pannerFrom = up ? bottomBorder : topBorder;
    const float pannerTo = up ? topBorder : bottomBorder;

    auto move = [riderRef](glm::vec3 p) {
        if (riderRef) riderRef->SetPosition(p);
    };
    // A local copy, so that the tweens capture the reference and not this component.
    const engine::Ref<engine::MeshRenderer> renderer = meshRenderer;

    // Entry starts now: the horde learns where the player went in.
    if (player) {
        if (ZombieHandler* horde = ZombieHandler::Instance()) horde->PlayerGoToPipe(startPosition);
        GameAudio::Play(SFXType::PipeEnter, rider.position());
        player->IsOnPipe(true);
    }
    target.SetAnimStateEnabled(true);

    engine::Sequence ride = engine::Tweens::Sequence();
    ride.Append(DOAnimationsHandler::DOSpawnScale(rider, fullScale, glm::vec3(0.f), phase, engine::Ease::Linear));
    ride.Join(DOAnimationsHandler::DOMoveObjectToObject(rider, startPosition.object(), phase, engine::Ease::Linear));
    ride.AppendCallback([character] {
        if (character) character->SetCharacterEnabled(false);
    });
    ride.Append(engine::Tweens::To([renderer](float v) { SetPanner(renderer, v); }, pannerFrom, pannerTo, time));
    ride.AppendCallback([character, renderer, riderRef, exitStart, exitFacing] {
        // Reset before the rider is tested, so the material returns to 0 even if the rider
        // vanished on the way.
        SetPanner(renderer, 0.f);
        if (!character) return;
        character->SetCharacterEnabled(true);
        character->SetRotation(exitFacing);
        // The rider was shrunk to zero by the entry phase, so the jump to the other end isn't
        // seen.
        riderRef->SetPosition(exitStart);
    });
    ride.Append(DOAnimationsHandler::DOSpawnScale(rider, glm::vec3(0.f), fullScale, phase, engine::Ease::Linear));
    ride.Join(engine::Tweens::To(move, exitStart, exitPoint, phase));
    const engine::Ref<PipeTrigger> exitEnd(&endPosition);
    ride.OnComplete([character, isZombie, exitEnd] {
        if (!character) return;
        if (auto* p = dynamic_cast<Player*>(character.get())) {
            p->IsOnPipe(false);
            // The exit end must hold the player back before the animation state is cleared below;
            // otherwise its trigger could send the player straight in again.
            if (exitEnd) exitEnd->LetOut(*p);
        }
        character->SetAnimStateEnabled(false);
        character->SetCharacterEnabled(true);
        if (isZombie)
            if (ZombieHandler* horde = ZombieHandler::Instance()) horde->ZombiePipeEnd();
    });
    ride.SetTarget(rider.handle());
    rider.SetLocalScale(fullScale);  // building the exit phase showed its own start
}
