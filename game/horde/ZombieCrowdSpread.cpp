#include "horde/ZombieCrowdSpread.h"

#include <cmath>

#include "engine/render/BlobShadow.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "horde/Zombie.h"
#include "ui/UIHpBar.h"
#include "world/LadderBodyOffset.h"

namespace {
// Fractional parts of place x 1/phi and place x 1/rho (the plastic number): two low-discrepancy
// sequences that do not line up, so neither depth nor x repeats among near places.
constexpr double kDepthStep = 0.6180339887498949;
constexpr double kWidthStep = 0.7548776662466927;

float Centred(int place, double step) {
    const double u = std::fmod(static_cast<double>(place) * step, 1.0);
    return static_cast<float>(2.0 * u - 1.0);
}
}  // namespace

namespace ZombieCrowdSpread {

glm::vec3 Offset(int place) {
    return {Centred(place, kWidthStep) * kHalfWidth, 0.f, Centred(place, kDepthStep) * kHalfDepth};
}

namespace {
// Moves the body, the shadow and the bar so that they are drawn at drawn from the zombie.
void Draw(Zombie& zombie, const glm::vec3& drawn) {
    const glm::vec3 step = drawn - zombie.crowdDrawn;
    zombie.crowdDrawn = drawn;
    engine::SceneObject& self = zombie.object();
    if (auto* body = self.GetComponentInChildren<LadderBodyOffset>(true)) body->spread = drawn;
    if (auto* shadow = self.GetComponent<engine::BlobShadow>()) shadow->offset += step;
    if (auto* bar = self.GetComponentInChildren<UIHpBar>(true))
        bar->object().SetLocalPosition(bar->object().localPosition() + step);
}
}  // namespace

void Reserve(Zombie& zombie, int place) {
    if (zombie.crowdPlace < 0) zombie.crowdPlace = place;  // once: the drawing keeps to it
}

void Apply(Zombie& zombie, int place) {
    if (zombie.crowdPlace >= 0) return;
    Reserve(zombie, place);
    Draw(zombie, Offset(place));
}

void EaseIn(Zombie& zombie) {
    if (zombie.crowdPlace < 0) return;
    engine::Ref<Zombie> target(&zombie);
    engine::Tweens::To(
        [target](glm::vec3 drawn) {
            if (Zombie* z = target.get()) Draw(*z, drawn);
        },
        zombie.crowdDrawn, Offset(zombie.crowdPlace), kEaseInTime)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(zombie.handle());
}

}  // namespace ZombieCrowdSpread
