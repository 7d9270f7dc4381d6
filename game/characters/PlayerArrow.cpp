/*
 * Each Update asks the level for the closest enemy, projects its chest to the screen and, when
 * that point lies outside, clamps the arrow to the edge and turns it towards the enemy. A missing
 * player, target or camera hides the arrow and ends the frame's work. The arrow's place is worked
 * out in screen pixels, but its angle comes from world positions.
 */
#include "characters/PlayerArrow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "world/Level.h"

ENGINE_COMPONENT(PlayerArrow, engine::Component) {
    t.Field("arrowRectTransform", &PlayerArrow::arrowRectTransform);
    t.Field("chelIcon", &PlayerArrow::chelIcon);
    t.Field("rotationSpeed", &PlayerArrow::rotationSpeed);
    t.Field("arrowOffset", &PlayerArrow::arrowOffset);
    t.Field("rotationOffset", &PlayerArrow::rotationOffset);
}

engine::Ref<PlayerArrow> PlayerArrow::instance_;

namespace {
// Normalised linear blend along the shorter arc.
glm::quat NLerp(const glm::quat& from, glm::quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
    // product picks the shorter way round.
    if (glm::dot(from, to) < 0.f) to = -to;
    return glm::normalize(glm::quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                    from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

// Puts the rectangle's pivot at a screen point by moving it inside its parent.
void PlaceAtScreenPoint(engine::RectTransform& rect, glm::vec2 screenPoint) {
    const engine::SceneObject* parent = rect.object().parent();
    const engine::RectTransform* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // The 1 in z makes the matrix apply its translation, so the local origin, the pivot, comes out
    // as a screen point.
    const glm::vec2 current = rect.localToScreen() * glm::vec3(0.f, 0.f, 1.f);
    if (!parentRect) {
        rect.anchoredPosition += screenPoint - current;
        return;
    }
    // Both points are converted first, so the difference is in the parent's units: under a parent
    // scaled by 2, a gap of 100 pixels becomes a move of 50.
    rect.anchoredPosition += parentRect->ScreenToLocal(screenPoint) - parentRect->ScreenToLocal(current);
}
}  // namespace

void PlayerArrow::OnEnable() { instance_.Reset(this); }

void PlayerArrow::SetArrowShown(bool shown) {
    if (!arrowRectTransform) return;
    engine::SceneObject& arrow = arrowRectTransform->object();
    // Update asks for this every frame, so SetActive is called only on a real change.
    if (arrow.activeSelf() != shown) arrow.SetActive(shown);
}

void PlayerArrow::Update() {
    Player* player = Player::Instance();
    const Level* level = Level::Instance();
    Enemy* closest = player && level ? level->GetClosestObject(*player) : nullptr;
    target.Reset(closest ? &closest->object() : nullptr);
    const engine::Camera* camera = engine::Camera::main();
    if (!player || !target || !camera) {
        SetArrowShown(false);
        return;
    }
    if (chelIcon) chelIcon->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));

    // Pointed at the target's chest: at its feet the arrow would sit on the floor line above,
    // over the counter a wall shows just below that line.
    const glm::vec3 targetPosition = closest->ChestPosition();
    const glm::vec3 screen = camera->WorldToScreenPoint(targetPosition);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The edges count as on screen: at a width of 1080, x = 1080 hides the arrow and x = 1081
    // shows it.
    const bool onScreen = screen.x >= 0.f && screen.x <= width && screen.y >= 0.f && screen.y <= height;
    SetArrowShown(!onScreen);
    if (onScreen || !arrowRectTransform) return;

    // Each axis is clamped on its own: at width 1080 and offset 10, x = 1300 becomes 1070 while a
    // y already in range stays. The screen must be at least twice arrowOffset in both directions,
    // or the clamp's bounds cross.
    const glm::vec2 placed(std::clamp(screen.x, arrowOffset, width - arrowOffset),
                           std::clamp(screen.y, arrowOffset, height - arrowOffset));
    PlaceAtScreenPoint(*arrowRectTransform, placed);

    const glm::vec3 toTarget = targetPosition - player->object().position();
    // A zero vector has no direction and can't be normalised; the arrow keeps its last rotation.
    if (glm::dot(toTarget, toTarget) == 0.f) return;
    const glm::vec3 d = glm::normalize(toTarget);
    // Only world x and y count. With an offset of 90, a target straight to the right gives 0 + 90
    // = 90 degrees and one straight above gives 180.
    const float angle = glm::radians(glm::degrees(std::atan2(d.y, d.x)) + rotationOffset);
    const glm::quat wanted = glm::angleAxis(angle, glm::vec3(0.f, 0.f, 1.f));
    engine::SceneObject& arrow = arrowRectTransform->object();
    // The cap at 1 stops a long frame from overshooting: speed 5 at 0.02 s blends a tenth of the
    // way, at 0.5 s it lands on the wanted rotation.
    arrow.SetRotation(NLerp(arrow.rotation(), wanted, std::min(rotationSpeed * engine::Time::deltaTime(), 1.f)));
}
