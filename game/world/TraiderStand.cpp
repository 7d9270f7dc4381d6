/*
 * Prepares the trader's ragdoll and then switches it off; a stand without a ragdoll controller is
 * left alone.
 */
#include "world/TraiderStand.h"

#include "characters/RagdollController.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(TraiderStand, engine::Component) { t.Field("ragdollController", &TraiderStand::ragdollController); }

void TraiderStand::Init() {
    if (!ragdollController) return;
    ragdollController->Init();
    ragdollController->SetRagdollEnabled(false);
}
