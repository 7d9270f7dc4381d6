/*
 * Floats a number over each hit victim. Show passes the hit to the current instance; Spawn takes a
 * marker, writes and colours its text and picks a sideways offset; LateUpdate then projects the
 * stored world point again each frame and adds offset and rise. The last placed position, at,
 * links the two: Spawn compares it across live markers to find free room. A marker goes back to
 * the pool when its life ends or its point can't be projected.
 */
#include "ui/UIDamageNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "characters/MeshHandler.h"
#include "characters/Player.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "horde/Zombie.h"

namespace {

UIDamageNumbers* gInstance = nullptr;

// Where successive numbers start beside their hit (reference pixels): hits of one moment fan out
// instead of stacking into one unreadable blot.
constexpr glm::vec2 kFanOut[] = {{0.f, 0.f},    {-85.f, 30.f}, {85.f, 15.f}, {-45.f, 60.f},
                                 {40.f, 110.f}, {-115.f, 0.f}, {115.f, 45.f}};
constexpr glm::vec2 kClearance{110.f, 62.f};  // closer than this, two numbers overlap
constexpr float kPopTime = 0.12f;             // the entry pop settles in this
constexpr float kPop = 0.6f;                  // extra scale at the entry
constexpr float kFadeFrom = 0.5f;             // fraction of the life before fading

}  // namespace

void UIDamageNumbers::Awake() {
    gInstance = this;
    // Without a template the pool stays empty, Take returns null and Spawn does nothing.
    if (numberTemplate) pool_.Build(*numberTemplate, object(), poolSize);
}

void UIDamageNumbers::OnDestroy() {
    // A newer instance may already have replaced this one, in which case its pointer must survive.
    if (gInstance == this) gInstance = nullptr;
}

void UIDamageNumbers::Show(const Character& victim, float damage) {
    if (gInstance && gInstance->enabled() && gInstance->object().activeInHierarchy()) gInstance->Spawn(victim, damage);
}

void UIDamageNumbers::Spawn(const Character& victim, float damage) {
    // Over the drawn body, which may stand apart from the character (a crowd, a climb).
    const engine::SceneObject& body = victim.meshHandler ? victim.meshHandler->object() : victim.object();
    UIFeedbackItem* item = pool_.Take(body.position() + glm::vec3(0.f, height, 0.f));
    engine::SceneObject* o = item ? item->object.get() : nullptr;
    if (!o) return;
    const bool isPlayer = dynamic_cast<const Player*>(&victim) != nullptr;
    const bool isZombie = dynamic_cast<const Zombie*>(&victim) != nullptr;
    if (engine::Text* text = o->GetComponent<engine::Text>()) {
        // Written in place: a short number fits the string's own buffer, so no hit allocates.
        char digits[16];
        // Leaves one character free in front, so the player's minus sign can be added without
        // moving the digits.
        char* begin = digits + 1;
        // Rounds to the nearest whole number but shows at least 1: 12.6 reads 13, and a scratch of
        // 0.3 still reads 1.
        const auto [end, ec] = std::to_chars(begin, std::end(digits), std::max(1L, std::lround(damage)));
        if (isPlayer) *--begin = '-';
        text->text.assign(begin, end);
        text->color = isPlayer ? playerColor : isZombie ? zombieColor : enemyColor;
    }
    // Only the base size; LateUpdate multiplies the entry pop onto it.
    item->scale = isPlayer ? playerScale : isZombie ? zombieScale : 1.f;
    const engine::RectTransform* layer = GetComponent<engine::RectTransform>();
    const auto anchor = layer ? UIFeedbackPool::WorldToLayer(*layer, item->world) : std::nullopt;
    // With no projected anchor there is nothing to compare positions against, so the turn's own
    // place is used.
    item->offset = anchor ? ClearOffset(*anchor, *item) : kFanOut[spawned_ % std::size(kFanOut)];
    // Set here and not left to LateUpdate, so that another hit in the same frame already sees this
    // number's place as taken.
    item->at = anchor.value_or(glm::vec2(0.f)) + item->offset;
    ++spawned_;
}

glm::vec2 UIDamageNumbers::ClearOffset(glm::vec2 anchor, const UIFeedbackItem& fresh) const {
    // The next place of the fan-out that no number on screen covers; the turn's own when all do.
    for (size_t tried = 0; tried < std::size(kFanOut); ++tried) {
        // Starts at the current turn and wraps around: with spawned_ at 5 the places are tried in
        // the order 5, 6, 0, 1, 2, 3, 4.
        const glm::vec2 offset = kFanOut[(static_cast<size_t>(spawned_) + tried) % std::size(kFanOut)];
        bool clear = true;
        for (const UIFeedbackItem& other : pool_.items()) {
            const glm::vec2 apart = glm::abs(other.at - (anchor + offset));
            // Numbers collide only when they are close on both axes. With one still at the anchor,
            // a second hit there with spawned_ at 1 rejects (-85, 30), (85, 15) and (-45, 60),
            // then takes (40, 110), which is more than 62 away vertically. The fresh marker is
            // left out because Take has already made it live while its position dates from its
            // previous use.
            if (other.live && &other != &fresh && apart.x < kClearance.x && apart.y < kClearance.y) {
                clear = false;
                break;
            }
        }
        if (clear) return offset;
    }
    return kFanOut[static_cast<size_t>(spawned_) % std::size(kFanOut)];
}

void UIDamageNumbers::LateUpdate() {
    const engine::RectTransform* layer = GetComponent<engine::RectTransform>();
    const float dt = engine::Time::deltaTime();
    for (UIFeedbackItem& item : pool_.items()) {
        if (!item.live) continue;
        item.age += dt;
        const auto at = layer ? UIFeedbackPool::WorldToLayer(*layer, item.world) : std::nullopt;
        engine::SceneObject* o = item.object.get();
        // A point that falls behind the camera ends the number for good; it doesn't return if the
        // camera turns back.
        if (item.age >= lifetime || !at || !o) {
            pool_.Release(item);
            continue;
        }
        const float life = item.age / lifetime;
        // Rises fast and slows down: at half its life a number has covered three quarters of the
        // way, 142.5 of the default 190.
        const float up = rise * (1.f - (1.f - life) * (1.f - life));
        item.at = *at + item.offset + glm::vec2(0.f, up);
        if (engine::RectTransform* rect = item.rect.get()) rect->anchoredPosition = item.at;
        // Starts at 1.6 times the base size, is at 1.3 after 0.06 s and settles at 1 from 0.12 s
        // on.
        const float size = item.scale * (1.f + kPop * std::max(0.f, 1.f - item.age / kPopTime));
        o->SetLocalScale(glm::vec3(size, size, 1.f));
        // Opaque for the first half of its life, then fades evenly: at three quarters alpha is
        // 0.5.
        if (engine::CanvasGroup* group = item.group.get())
            group->alpha = life < kFadeFrom ? 1.f : 1.f - (life - kFadeFrom) / (1.f - kFadeFrom);
    }
}

ENGINE_COMPONENT(UIDamageNumbers, engine::Component) {
    t.Field("numberTemplate", &UIDamageNumbers::numberTemplate);
    t.Field("poolSize", &UIDamageNumbers::poolSize);
    t.Field("lifetime", &UIDamageNumbers::lifetime);
    t.Field("rise", &UIDamageNumbers::rise);
    t.Field("height", &UIDamageNumbers::height);
    t.Field("enemyColor", &UIDamageNumbers::enemyColor);
    t.Field("zombieColor", &UIDamageNumbers::zombieColor);
    t.Field("playerColor", &UIDamageNumbers::playerColor);
    t.Field("zombieScale", &UIDamageNumbers::zombieScale);
    t.Field("playerScale", &UIDamageNumbers::playerScale);
}
