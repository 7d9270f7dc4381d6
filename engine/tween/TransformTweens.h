#pragma once
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

// How a rotation tween turns: the shortest way to the end rotation, or through the full Euler
// angles (an end of 720 degrees turns twice).
enum class RotateMode { Fast, FastBeyond360 };

// Tweens of a scene object's transform. Each takes its start value when it starts (after its
// delay) and targets the object, so it dies silently with it.
Tween DOMove(SceneObject& object, glm::vec3 to, float duration);
Tween DOMoveX(SceneObject& object, float to, float duration);
Tween DOMoveY(SceneObject& object, float to, float duration);
Tween DOMoveZ(SceneObject& object, float to, float duration);
Tween DOLocalMove(SceneObject& object, glm::vec3 to, float duration);
Tween DOLocalMoveX(SceneObject& object, float to, float duration);
Tween DOLocalMoveY(SceneObject& object, float to, float duration);
Tween DOLocalMoveZ(SceneObject& object, float to, float duration);
Tween DORotate(SceneObject& object, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(SceneObject& object, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOScale(SceneObject& object, glm::vec3 to, float duration);
Tween DOScale(SceneObject& object, float to, float duration);
// An arc to endPosition (world): numJumps hops of height jumpPower above the straight path.
Tween DOJump(SceneObject& object, glm::vec3 endPosition, float jumpPower, int numJumps, float duration);
// A shake that swings around the start value and settles back on it. vibrato: swings over the
// duration; elasticity 0..1: how far it swings past the start on the way back.
Tween DOPunchScale(SceneObject& object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchPosition(SceneObject& object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchRotation(SceneObject& object, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                      float elasticity = 1.f);

}  // namespace engine
