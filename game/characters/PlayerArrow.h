#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

// A screen-edge arrow that points at the nearest living enemy while that enemy is off screen.
class PlayerArrow : public engine::Component {
public:
    static PlayerArrow* Instance() { return instance_.get(); }

    engine::Ref<engine::RectTransform> arrowRectTransform;
    engine::Ref<engine::SceneObject> chelIcon;
    engine::Ref<engine::SceneObject> target;
    float rotationSpeed = 5.f;
    float arrowOffset = 10.f;     // screen pixels from the edges
    float rotationOffset = 90.f;  // degrees, to match the graphic's drawn direction

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetArrowShown(bool shown);

    static engine::Ref<PlayerArrow> instance_;
};
