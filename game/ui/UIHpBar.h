#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class Image;
class SceneObject;
}  // namespace engine
class DOScaleAnim;
class DOYLevitationLocal;

// The health bar over a character, on a small world-space canvas in the character's template.
// Shown only while a level runs, always parallel to the screen; a dead enemy shows a respawn
// icon that tells whether the horde has room for it. With onlyWhenHurt (the horde's bars) a full
// bar stays out of sight, so a bunched horde does not draw one long bar over its heads.
class UIHpBar : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> filled;
    engine::Ref<engine::Image> DeadIcon;
    engine::Ref<engine::Image> DeadIconMax;
    engine::Ref<DOScaleAnim> anim;
    engine::Ref<DOYLevitationLocal> animLev;
    engine::Ref<engine::Canvas> canvas;
    bool respawnIcon = false;
    bool onlyWhenHurt = false;

    // Fill := current / max (max is expected positive).
    void UpdateAmount(float max, float current);
    void Hide();
    void Show();
    void ShowRespawnIcon(bool enabled);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool shown_ = true;  // between Hide and Show

    bool Hurt() const;
    void ShowBar();
    // The player camera handler's camera object, or null.
    engine::SceneObject* camera() const;
    void FaceCamera();
};
