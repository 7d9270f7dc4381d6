/*
 * Runs the take-over of a building floor. StartAnimation checks the horde's size and lets the
 * take-over happen once; StartAnim then moves up to two zombies under the floor and joins their
 * tweens into one sequence. When that sequence completes, its callback shows the floor's own
 * figures, hides the zombies, reports them to the horde as dead and plays the particles.
 */
#include "world/BuildingFloor.h"

#include "animation/DOScaleAnim.h"
#include "characters/RagdollController.h"
#include "engine/assets/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderGroup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "horde/Zombie.h"
#include "horde/ZombieBones.h"
#include "horde/ZombieHandler.h"
#include "world/BuildingFloorZombie.h"

ENGINE_COMPONENT(BuildingFloor, InteractiveObjects) {
    t.Field("Zombies", &BuildingFloor::Zombies);
    t.Field("TextCount", &BuildingFloor::TextCount);
    t.Field("disableScale", &BuildingFloor::disableScale);
    t.Field("particles", &BuildingFloor::particles);
}

namespace {
constexpr float kBodyScaleTime = 0.5f;
}

void BuildingFloor::Init(int floorNumber) {
    InteractiveObjects::Init(floorNumber);
    for (auto& figure : Zombies) {
        if (!figure) continue;
        figure->object().SetActive(false);
        figure->Init();
    }
}

void BuildingFloor::StartAnimation() {
    ZombieHandler* horde = ZombieHandler::Instance();
    // With ZombieCount at 2, a horde of one returns here with Looted still false, so the player
    // can come back later with more.
    if (Looted || !horde || horde->ZombieCount() < ZombieCount) return;
    StartAnim();
    Looted = true;
    SetEnabled(false);
}

void BuildingFloor::StartAnim() {
    SetEnabled(false);
    std::vector<engine::Ref<Zombie>> taken;
    engine::Sequence takeOver = engine::Tweens::Sequence();
    const std::vector<Zombie*> firstTwo = ZombieHandler::Instance()->GetFirstTwoZombiesWithNumbers();
    // The horde may supply fewer than two zombies and the floor fewer figures; a zombie without a
    // figure is still taken, only without the bone tween.
    for (size_t i = 0; i < firstTwo.size() && i < 2; ++i) {
        Zombie& zombie = *firstTwo[i];
        taken.emplace_back(&zombie);
        zombie.object().SetParent(&object(), true);
        // Follows SetParent, because a local scale is relative to the new parent.
        zombie.object().SetLocalScale(glm::vec3(1.f));
        zombie.SetBuildingAnim();
        BuildingFloorZombie* figure = i < Zombies.size() ? Zombies[i].get() : nullptr;
        if (zombie.zombieBones && figure && figure->Bones)
            takeOver.Join(zombie.zombieBones->MoveBonesToBones(*figure->Bones));
        if (zombie.RagdollController) {
            takeOver.Join(engine::DOScale(zombie.RagdollController->object(), 1.f, kBodyScaleTime));
            zombie.RagdollController->SetRagdollEnabled(false);
            zombie.RagdollController->SetColliderEnabled(false);
            // Its bones jump onto the floor's figure, out of its body's culling sphere.
            if (auto* group = zombie.RagdollController->object().GetComponent<engine::RenderGroup>())
                group->SetEnabled(false);
        }
    }
    if (disableScale) disableScale->PlayAnim();
    // The callback runs later, so it holds references it can test: a floor or zombie that is gone
    // by then is skipped.
    const engine::Ref<BuildingFloor> self(this);
    takeOver.OnComplete([self, taken] {
        if (!self) return;
        for (auto& figure : self->Zombies)
            if (figure) figure->object().SetActive(true);
        ZombieHandler* horde = ZombieHandler::Instance();
        for (const auto& zombie : taken) {
            if (!zombie) continue;
            zombie->object().SetActive(false);
            if (horde) horde->ZombieDeath(*zombie);
        }
        for (auto& particle : self->particles)
            if (particle) particle->Play();
    });
}
