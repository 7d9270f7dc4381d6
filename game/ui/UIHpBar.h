#pragma once
#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "ui/UIHpBarImages.h"

namespace engine {
class Canvas;
class SceneObject;
class Template;
}  // namespace engine

// The health bar over a character, on a small world-space canvas in the character's template.
// Shown only while a level runs, always parallel to the screen; a dead enemy shows a respawn
// icon that tells whether the horde has room for it. With onlyWhenHurt (the horde's bars) a full
// bar stays out of sight, so a bunched horde does not draw one long bar over its heads.
// The images are authored below it, or come from the parts template (UIHpBarParts at its root),
// built onto its object the first time the bar or the icon shows: most of a horde's bars never do.
class UIHpBar : public UIHpBarImages {
public:
    engine::AssetRef<engine::Template> parts;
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
    bool shown_ = true;   // between Hide and Show
    float amount_ = 1.f;  // the fill, kept while the parts are not built
    bool partsBuilt_ = false;
    // Anything to draw: parts built or authored in place, or children of its own at Start.
    bool drawn_ = false;

    bool Hurt() const { return amount_ < 1.f; }
    bool BarWanted() const { return shown_ && (!onlyWhenHurt || Hurt()); }
    void BuildParts();
    void ShowBar();
    // The player camera handler's camera object, or null.
    engine::SceneObject* camera() const;
    void FaceCamera();
};
