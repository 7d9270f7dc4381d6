#include "engine/render/internal/MaterialTweens.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A tween of one property of the renderer's own material, from its value now; get and set
// read and write the property with the given id.
template <class V, class Get, class Set>
Tween PropertyTween(MeshRenderer& renderer, std::string_view property, V to, float duration, Get get, Set set) {
    const int id = Material::PropertyToID(property);
    Ref<MeshRenderer> target(&renderer);
    return Tweens::To(std::function<void(V)>([target, id, set](V value) {
                          if (MeshRenderer* r = target.get()) set(r->material(), id, value);
                      }),
                      get(renderer.material(), id), to, duration)
        .SetTarget(renderer.handle());
}

}  // namespace

Tween DOColor(MeshRenderer& renderer, Color to, float duration) { return DOColor(renderer, "_Color", to, duration); }

Tween DOColor(MeshRenderer& renderer, std::string_view property, Color to, float duration) {
    return PropertyTween(
        renderer, property, to, duration, [](const Material& m, int id) { return m.GetColor(id); },
        [](Material& m, int id, Color c) { m.SetColor(id, c); });
}

Tween DOFloat(MeshRenderer& renderer, std::string_view property, float to, float duration) {
    return PropertyTween(
        renderer, property, to, duration, [](const Material& m, int id) { return m.GetFloat(id); },
        [](Material& m, int id, float v) { m.SetFloat(id, v); });
}

}  // namespace engine
