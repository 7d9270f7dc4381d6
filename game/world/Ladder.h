#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine
class LadderBorder;
class LadderBottomBorder;
class LadderSettingsContainer;
class LadderTopBorder;
class LadderTrigger;

// A vertical climb between a bottom border on the lower floor and a top border at the upper
// one. Heights along it are fractions: 0 at the bottom border, 1 at the top border.
class Ladder : public engine::Component {
public:
    engine::Ref<LadderTrigger> trigger;
    engine::Ref<LadderTopBorder> _topBorder;
    engine::Ref<LadderBottomBorder> _bottomBorder;
    engine::Ref<engine::Collider> topCollider;
    // Where a climber's body is drawn, from where it climbs (LadderBodyOffset): in front of the
    // floor slab above, through which it would otherwise push its head.
    glm::vec3 climbOffset{0.f};

    // With the game's ladder settings.
    void Init();
    void Init(const LadderSettingsContainer& ladderSettings);

    const LadderSettingsContainer& Settings() const;
    LadderTopBorder* TopBorder() const { return _topBorder.get(); }
    LadderBottomBorder* BottomBorder() const { return _bottomBorder.get(); }

    // Mean x of the two borders.
    float HorizontalPosition() const;
    // The fraction of a world height, snapped to 0 at or below the bottom enter limit and to 1
    // at or above the top enter limit.
    float GetVerticalPersent(float verticalPosition) const;
    // Strictly between the two enter limits.
    bool InBorder(float position) const;
    float GetLadderEnteringPersent(const engine::SceneObject& target) const;
    float GetLadderExitingPersent(const engine::SceneObject& target) const;
    // The world height of a fraction, clamped to the borders.
    float GetYInterpolatedPosition(float persent) const;
    bool IsEnteringAxis(float VerticalAxis, const engine::SceneObject& transform) const;
    // The top collider stays on whichever way a character uses the ladder.
    void EnabledCollider(bool enabled);
    // Whether target has moved sideways beyond the distance at which it leaves the ladder.
    bool DistanceHorizontalToPlayer(const engine::SceneObject& target) const;

private:
    // The top border when it is at least as near in height as the bottom one.
    const LadderBorder& NearestBorder(const engine::SceneObject& target) const;

    const LadderSettingsContainer* settings_ = nullptr;
};
