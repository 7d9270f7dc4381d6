#pragma once
#include "characters/AnimationController.h"

// The player's animation parameters: the shared set, nothing more.
class PlayerMeshController : public AnimationController {};
