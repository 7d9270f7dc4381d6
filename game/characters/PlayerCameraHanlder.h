#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Makes the main camera's object known to the world-space health bars, which copy its rotation.
class PlayerCameraHanlder : public engine::Component {
public:
    static PlayerCameraHanlder* Instance() { return instance_.get(); }

    engine::Ref<engine::SceneObject> Camera;

    void Init() { instance_.Reset(this); }

private:
    static engine::Ref<PlayerCameraHanlder> instance_;
};
