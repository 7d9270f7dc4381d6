#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "ui/UIFeedbackPool.h"

namespace engine {
class Template;
}
class Character;

// Floating damage numbers: each hit shows its damage where it landed, rising and fading over
// the victim. Numbers come from a fixed pool built at creation and follow their world point as
// the camera moves. Purely a picture: nothing here touches the game's state or its randomness.
class UIDamageNumbers : public engine::Component {
public:
    engine::AssetRef<engine::Template> numberTemplate;
    int poolSize = 24;
    float lifetime = 0.8f;  // seconds on screen
    float rise = 190.f;     // reference pixels risen over the lifetime
    float height = 2.5f;    // world units above the victim's feet: clear of the health bar
    engine::Color enemyColor{1.f, 1.f, 1.f, 1.f};
    engine::Color zombieColor{0.75f, 1.f, 0.55f, 1.f};
    engine::Color playerColor{1.f, 0.3f, 0.25f, 1.f};
    float zombieScale = 0.75f;
    float playerScale = 1.3f;

    // A hit of damage on victim (health lost before clamping at zero).
    static void Show(const Character& victim, float damage);
    int Showing() const { return pool_.LiveCount(); }
    UIFeedbackPool& pool() { return pool_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Spawn(const Character& victim, float damage);
    glm::vec2 ClearOffset(glm::vec2 anchor, const UIFeedbackItem& fresh) const;

    UIFeedbackPool pool_;
    int spawned_ = 0;  // picks each number's place in the fan-out
};
