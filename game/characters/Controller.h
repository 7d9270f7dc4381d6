#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Character;

// Moves its own object (the character's root) by setting the world position each frame. The
// per-frame gate runs Moving() only while the level runs unpaused and the character is free;
// once the level has ended it turns the body to the camera and steps off any ladder.
class Controller : public engine::Component {
public:
    engine::Ref<Character> character;

    virtual void Moving() = 0;
    virtual void OnFloorMove() = 0;
    virtual void OnLadderMove() = 0;
    virtual float GetOnFloorSpeed() = 0;
    virtual float GetOnLadderHorizontalSpeed();
    virtual float GetOnLadderSpeed() = 0;
    virtual void LadderChangePosition(float axis);
    virtual void FloorChangePosition(float axis);
    virtual void Stay();
    virtual void LadderHorizontalMove(float axis);
    virtual glm::vec3 GetHorizontalMove(float axis);
    virtual glm::vec3 GetVerticalMove(float axis);
    virtual glm::vec3 GetHorizotnalLadderMove(float axis);
    virtual void LookAtCamera();

protected:
    void Update() override;
    void Translate(const glm::vec3& delta);
};
