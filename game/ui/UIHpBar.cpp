#include "ui/UIHpBar.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "animation/DOScaleAnim.h"
#include "animation/DOYLevitationLocal.h"
#include "characters/PlayerCameraHanlder.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "horde/ZombieHandler.h"
#include "ui/UIHpBarParts.h"
#include "world/Level.h"

namespace {
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) i->object().SetActive(shown);
}
}  // namespace

void UIHpBar::UpdateAmount(float max, float current) {
    amount_ = current / max;
    if (engine::Image* fill = filled.get()) fill->fillAmount = amount_;
    ShowBar();
}

void UIHpBar::Hide() {
    shown_ = false;
    SetShown(background, false);
}

void UIHpBar::Show() {
    shown_ = true;
    ShowBar();
}

void UIHpBar::BuildParts() {
    if (partsBuilt_ || !parts) return;
    partsBuilt_ = drawn_ = true;
    if (!engine::InstantiateInto(*parts, object())) return;
    const UIHpBarParts* built = GetComponent<UIHpBarParts>();
    if (!built) return;
    TakeImagesOf(*built);
    if (engine::Image* fill = filled.get()) fill->fillAmount = amount_;
    SetShown(background, BarWanted());
}

void UIHpBar::ShowBar() {
    const bool shown = BarWanted();
    if (shown) BuildParts();
    if (background && background->object().activeSelf() != shown) SetShown(background, shown);
}

void UIHpBar::ShowRespawnIcon(bool enabled) {
    respawnIcon = enabled;
    if (enabled) {
        BuildParts();
        SetShown(DeadIcon, true);
        return;
    }
    DOScaleAnim* withdraw = anim.get();
    if (!withdraw) {
        SetShown(DeadIcon, false);
        return;
    }
    engine::Ref<DOYLevitationLocal> bob = animLev;
    engine::Ref<engine::Image> icon = DeadIcon;
    withdraw->PlayAnim()
        .OnUpdate([bob, stopped = false]() mutable {
            // The first update is the sequence's start: the icon stops bobbing there.
            if (stopped) return;
            stopped = true;
            if (DOYLevitationLocal* b = bob.get()) {
                b->DOAnim.Restart();
                b->DOAnim.Pause();
            }
        })
        .OnComplete([icon] { SetShown(icon, false); });
}

void UIHpBar::Start() {
    drawn_ = drawn_ || !parts || !object().children().empty();
    ShowBar();  // a bar built full may start out of sight
}

void UIHpBar::LateUpdate() {
    // A bar whose parts wait for their first show draws nothing: its canvas stays off, so the
    // UI passes over it, and it need not turn to the camera.
    const Level* level = Level::Instance();
    if (engine::Canvas* c = canvas.get()) c->SetEnabled(drawn_ && level && level->LevelStarted());
    if (respawnIcon) {
        ZombieHandler* horde = ZombieHandler::Instance();
        const bool full = horde && horde->ZombieCount() >= horde->ZombieMax();
        SetShown(DeadIcon, !full);
        SetShown(DeadIconMax, full);
    }
    if (drawn_) FaceCamera();
}

engine::SceneObject* UIHpBar::camera() const {
    const PlayerCameraHanlder* handler = PlayerCameraHanlder::Instance();
    return handler ? handler->Camera.get() : nullptr;
}

void UIHpBar::FaceCamera() {
    const engine::SceneObject* cam = camera();
    if (!cam) return;
    // The camera's rotation turned half about its up axis: the bar's forward is the camera's
    // backward and its up the camera's up, so it lies parallel to the screen.
    static const glm::quat kHalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f));
    object().SetRotation(cam->rotation() * kHalfTurn);
}

ENGINE_COMPONENT(UIHpBar, UIHpBarImages) {
    t.Field("parts", &UIHpBar::parts);
    t.Field("canvas", &UIHpBar::canvas);
    t.Field("onlyWhenHurt", &UIHpBar::onlyWhenHurt);
}
