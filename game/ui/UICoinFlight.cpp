/*
 * Flies pooled coins along a curve from a kill's point on screen to the counter's icon and makes
 * the icon pulse on arrival. Launch passes the request to the current instance, Spawn places a
 * coin, and LateUpdate moves the live ones until Land gives them back. A coin keeps its start in
 * offset, while the end is worked out anew every frame, so coins follow an icon that moves.
 */
#include "ui/UICoinFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

UICoinFlight* gInstance = nullptr;

constexpr float kPopTime = 0.15f;   // the coin grows in over this
constexpr float kLandScale = 0.7f;  // and shrinks to this as it lands

}  // namespace

void UICoinFlight::Awake() {
    gInstance = this;
    if (coinTemplate) pool_.Build(*coinTemplate, object(), poolSize);
}

void UICoinFlight::OnDestroy() {
    // Clears the pointer only if it is still ours; a newer instance may have taken it over in its
    // Awake.
    if (gInstance == this) gInstance = nullptr;
}

void UICoinFlight::Launch(glm::vec3 worldPosition) {
    // With no instance, or a disabled or hidden one, the coin is simply dropped.
    if (gInstance && gInstance->enabled() && gInstance->object().activeInHierarchy()) gInstance->Spawn(worldPosition);
}

void UICoinFlight::Spawn(glm::vec3 worldPosition) {
    const engine::RectTransform* layer = GetComponent<engine::RectTransform>();
    // Projected before Take, so a kill that has no point on the layer doesn't use up a marker.
    const auto start = layer ? UIFeedbackPool::WorldToLayer(*layer, worldPosition) : std::nullopt;
    if (!start) return;
    UIFeedbackItem* coin = pool_.Take(worldPosition);
    if (!coin) return;
    // The flight is on the screen: it starts where the kill was seen, whatever the camera does.
    coin->offset = *start;
    if (engine::RectTransform* rect = coin->rect.get()) rect->anchoredPosition = *start;
    // Take has already made the graphic visible; zero size hides it until LateUpdate begins to
    // grow it.
    if (engine::SceneObject* o = coin->object.get()) o->SetLocalScale(glm::vec3(0.f, 0.f, 1.f));
}

std::optional<glm::vec2> UICoinFlight::TargetPoint() const {
    const engine::RectTransform* layer = GetComponent<engine::RectTransform>();
    const engine::RectTransform* icon = target.get();
    if (!layer || !icon) return std::nullopt;
    return layer->ScreenToLocal(icon->screenCenter());
}

glm::vec2 UICoinFlight::PathPoint(glm::vec2 start, glm::vec2 end, float t) const {
    // A quadratic curve bowing up over the midpoint, eased in: the coin hangs, then rushes home.
    const float s = t * t;
    // From (0, 0) to (400, 800) with an arc of 260 the bend is (200, 660). Halfway in time s is
    // 0.25, which puts the coin at (100, 297.5), only a quarter of the way across.
    const glm::vec2 bend = (start + end) * 0.5f + glm::vec2(0.f, arc);
    return (1.f - s) * (1.f - s) * start + 2.f * (1.f - s) * s * bend + s * s * end;
}

void UICoinFlight::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    const auto end = TargetPoint();
    for (UIFeedbackItem& coin : pool_.items()) {
        if (!coin.live) continue;
        coin.age += dt;
        engine::SceneObject* o = coin.object.get();
        // Without a target point the coin vanishes uncounted and causes no pulse.
        if (!end || !o) {
            pool_.Release(coin);
            continue;
        }
        // Tested before t is computed, so t stays below 1 on the path.
        if (coin.age >= duration) {
            Land(coin);
            continue;
        }
        const float t = coin.age / duration;
        if (engine::RectTransform* rect = coin.rect.get()) rect->anchoredPosition = PathPoint(coin.offset, *end, t);
        const float grow = std::min(1.f, coin.age / kPopTime);
        // Pop and shrink multiply. At 0.15 s of a 0.75 s flight grow reaches 1 and t is 0.2,
        // giving 0.94; the size then falls towards 0.7.
        const float size = grow * (1.f + (kLandScale - 1.f) * t);
        o->SetLocalScale(glm::vec3(size, size, 1.f));
    }
    engine::RectTransform* icon = target.get();
    if (pulseAge_ < 0.f || !icon) return;
    pulseAge_ += dt;
    // Half a sine wave: the icon peaks at 1.35 with the default pulse midway. The last step forces
    // k to 0, so the icon ends at exactly its normal size before the pulse is switched off.
    const float k = pulseAge_ >= pulseTime ? 0.f : std::sin(3.14159265f * pulseAge_ / pulseTime);
    icon->object().SetLocalScale(glm::vec3(1.f + pulse * k, 1.f + pulse * k, 1.f));
    if (pulseAge_ >= pulseTime) pulseAge_ = -1.f;
}

void UICoinFlight::Land(UIFeedbackItem& coin) {
    pool_.Release(coin);
    ++landed_;
    // A landing during a pulse restarts it from the beginning instead of adding to it.
    pulseAge_ = 0.f;
}

ENGINE_COMPONENT(UICoinFlight, engine::Component) {
    t.Field("coinTemplate", &UICoinFlight::coinTemplate);
    t.Field("poolSize", &UICoinFlight::poolSize);
    t.Field("target", &UICoinFlight::target);
    t.Field("duration", &UICoinFlight::duration);
    t.Field("arc", &UICoinFlight::arc);
    t.Field("pulse", &UICoinFlight::pulse);
    t.Field("pulseTime", &UICoinFlight::pulseTime);
}
