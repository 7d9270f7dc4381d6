/*
 * Registers the player's mesh controller for reflection, adding no fields of its own.
 */
#include "characters/PlayerMeshController.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(PlayerMeshController, AnimationController) {}
