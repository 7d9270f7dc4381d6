/*
 * Converts between world heights and fractions of a climb, and tells where and with which push a
 * character gets on or off. Questions about entering and exiting go to whichever border is nearer
 * in height. Init hands the same settings to both borders; the height and border queries need both
 * of them assigned.
 */
#include "world/Ladder.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "core/LadderSettingsContainer.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "world/LadderBottomBorder.h"
#include "world/LadderTopBorder.h"
#include "world/LadderTrigger.h"

ENGINE_COMPONENT(Ladder, engine::Component) {
    t.Field("_topBorder", &Ladder::_topBorder);
    t.Field("_bottomBorder", &Ladder::_bottomBorder);
    t.Field("topCollider", &Ladder::topCollider);
    t.Field("climbOffset", &Ladder::climbOffset);
}

void Ladder::Init() { Init(GameCore::LadderSettings()); }

void Ladder::Init(const LadderSettingsContainer& ladderSettings) {
    // Kept as a pointer, so the settings object must outlive the ladder's use of it.
    settings_ = &ladderSettings;
    trigger = object().GetComponentInChildren<LadderTrigger>();
    if (trigger) trigger->Init(*this);
    if (TopBorder()) TopBorder()->Init(ladderSettings);
    if (BottomBorder()) BottomBorder()->Init(ladderSettings);
}

const LadderSettingsContainer& Ladder::Settings() const { return settings_ ? *settings_ : GameCore::LadderSettings(); }

float Ladder::HorizontalPosition() const {
    return (TopBorder()->object().position().x + BottomBorder()->object().position().x) * 0.5f;
}

// With borders at heights 2 and 6, height 3 gives (3 - 2) / (6 - 2) = 0.25, returned unchanged
// only if it lies strictly between the two enter limits.
float Ladder::GetVerticalPersent(float verticalPosition) const {
    const float bottom = BottomBorder()->VeritacalPosition();
    const float p = (verticalPosition - bottom) / (TopBorder()->VeritacalPosition() - bottom);
    // The negated comparison also sends NaN to 1, which arises as 0 / 0 when both borders and the
    // given height coincide.
    if (!(p < TopBorder()->EnterPosition())) return 1.f;
    return p > BottomBorder()->EnterPosition() ? p : 0.f;
}

bool Ladder::InBorder(float position) const {
    return TopBorder()->InBorder(position) && BottomBorder()->InBorder(position);
}

const LadderBorder& Ladder::NearestBorder(const engine::SceneObject& target) const {
    const glm::vec3 p = target.position();
    const LadderBorder& top = *TopBorder();
    const LadderBorder& bottom = *BottomBorder();
    return top.GetVerticalDistanceToBorder(p) <= bottom.GetVerticalDistanceToBorder(p) ? top : bottom;
}

float Ladder::GetLadderEnteringPersent(const engine::SceneObject& target) const {
    return NearestBorder(target).GetEnterPosition();
}

float Ladder::GetLadderExitingPersent(const engine::SceneObject& target) const {
    return NearestBorder(target).GetExitPosition();
}

float Ladder::GetYInterpolatedPosition(float persent) const {
    const float bottom = BottomBorder()->VeritacalPosition();
    return bottom + (TopBorder()->VeritacalPosition() - bottom) * std::clamp(persent, 0.f, 1.f);
}

bool Ladder::IsEnteringAxis(float VerticalAxis, const engine::SceneObject& transform) const {
    return NearestBorder(transform).CheckAxis(VerticalAxis);
}

void Ladder::EnabledCollider(bool) {
    if (topCollider) topCollider->SetEnabled(true);
}

// Uses the ladder object's own x, not HorizontalPosition, and treats both sides alike; a target
// exactly at the limit has not left yet.
bool Ladder::DistanceHorizontalToPlayer(const engine::SceneObject& target) const {
    return std::fabs(object().position().x - target.position().x) > Settings().DistanceHorizontalToLeave;
}
