/*
 * Recomputes the body's local position on every late update from the position recorded in Awake,
 * so offsets do not add up over time.
 */
#include "world/LadderBodyOffset.h"

#include "characters/Character.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "world/Ladder.h"

ENGINE_COMPONENT(LadderBodyOffset, engine::Component) { t.Field("character", &LadderBodyOffset::character); }

void LadderBodyOffset::Awake() { rest_ = object().localPosition(); }

void LadderBodyOffset::LateUpdate() {
    const ::Character* owner = character.get();
    const bool climbing = owner && owner->IsOnLadder() && !owner->IsDead() && owner->Ladder;
    const glm::vec3 wanted = climbing ? rest_ + owner->Ladder->climbOffset : rest_ + spread;
    // Writes only when the position differs, leaving the transform of a body already in place
    // untouched.
    if (object().localPosition() != wanted) object().SetLocalPosition(wanted);
}
