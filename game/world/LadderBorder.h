#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

class LadderSettingsContainer;

// A marker at one end of a ladder with the fractions (0 at the bottom border, 1 at the top)
// at which a character steps on and off there.
class LadderBorder : public engine::Component {
public:
    const LadderSettingsContainer* settings = nullptr;

    // World height of the marker.
    float VeritacalPosition() const;
    float EnterDelta() const { return enterDelta_; }
    float ExitDelta() const { return exitDelta_; }
    float EnterPosition() const { return _enterPosition; }
    float ExitPosition() const { return _exitPosition; }

    // Copies the offsets (later changes to the settings do not reach an initialised border).
    virtual void Init(const LadderSettingsContainer& ladderSettings);
    // Whether a fraction lies on the inner side of this border's enter limit.
    virtual bool InBorder(float persent) const = 0;
    virtual float GetVerticalDistanceToBorder(const glm::vec3& targetPosition) const;
    virtual float GetEnterPosition() const = 0;
    virtual float GetExitPosition() const = 0;
    // Whether a vertical joystick push enters the ladder at this border.
    virtual bool CheckAxis(float VerticalAxis) const = 0;

protected:
    float _enterPosition = 0.f;
    float _exitPosition = 0.f;

private:
    float enterDelta_ = 0.f;
    float exitDelta_ = 0.f;
};
