#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Raises onLongPress when a press that landed on its object's pointer-down trigger is held for
// holdSeconds of real time (a hidden gesture: the debug panel opens from the level label).
class UILongPressTrigger : public engine::Component {
public:
    float holdSeconds = 1.2f;
    engine::Event<> onLongPress;

protected:
    void Awake() override;
    void OnDisable() override { holding_ = false; }
    void Update() override;

private:
    bool holding_ = false;
    float held_ = 0.f;
};
