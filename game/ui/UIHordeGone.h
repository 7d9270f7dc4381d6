#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}
class Level;

// Says plainly how to go on once the horde of a running level is gone: the level can still be
// won (an enemy the player beats alone rises as a new zombie, the exit still counts), and the
// message offers a restart beside that. It shows while the counter stands at 0 after the level
// had zombies and no fallen enemy is about to rise.
class UIHordeGone : public engine::Component {
public:
    engine::Ref<engine::SceneObject> message;

protected:
    void Update() override;

private:
    engine::Ref<Level> level_;
    bool hadHorde_ = false;
};
