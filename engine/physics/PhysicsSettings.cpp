/*
 * Reads the physics settings, checks them and passes them on to the layer table and the physics
 * world. A successful load defines the layer names; Apply defines them again, then sets the
 * collision matrix and gravity.
 */
#include "engine/physics/PhysicsSettings.h"

#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace engine {

ENGINE_ASSET(PhysicsSettings, engine::Asset) {
    t.Field("layers", &PhysicsSettings::layers);
    t.Field("collide", &PhysicsSettings::collide);
    t.Field("gravity", &PhysicsSettings::gravity);
}

void PhysicsSettings::OnLoaded(LoadContext& ctx) {
    if (layers.size() > static_cast<size_t>(Layers::kCount)) {
        ctx.Fail("layers", "at most 32 layer names");
        return;
    }
    auto known = [&](const std::string& name) {
        for (const std::string& l : layers)
            if (!name.empty() && l == name) return true;
        return false;
    };
    for (size_t i = 0; i < layers.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (!layers[i].empty() && layers[i] == layers[k]) {
                LoadContext::Scope scope(ctx, "layers"), item(ctx, i);
                ctx.Fail("a layer name not used before (\"" + layers[i] + "\" is layer " + std::to_string(k) + ")");
            }
    for (size_t i = 0; i < collide.size(); ++i)
        if (collide[i].size() != 2 || !known(collide[i][0]) || !known(collide[i][1])) {
            LoadContext::Scope scope(ctx, "collide"), item(ctx, i);
            ctx.Fail("a pair of names from \"layers\"");
        }
    // A NaN or infinity in one component makes the sum non-finite, so one test covers all three.
    if (!std::isfinite(gravity.x + gravity.y + gravity.z)) ctx.Fail("gravity", "three finite numbers");
    // Settings that failed a check leave the existing layer names alone.
    if (ctx.ok()) DefineLayers();
}

void PhysicsSettings::DefineLayers() const {
    Layers::Clear();
    for (size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].empty()) Layers::Define(static_cast<int>(i), layers[i]);
}

void PhysicsSettings::Apply() const {
    DefineLayers();
    // Everything is ignored first, then the listed pairs are enabled; the other order would wipe
    // them. Starting b at a is enough because each call sets both directions.
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b) Physics::IgnoreLayerCollision(a, b, true);
    for (const auto& pair : collide)
        Physics::IgnoreLayerCollision(Layers::NameToLayer(pair[0]), Layers::NameToLayer(pair[1]), false);
    Physics::SetGravity(gravity);
}

const PhysicsSettings* PhysicsSettings::Default() { return Assets::Get<PhysicsSettings>(kDefaultPath); }

const PhysicsSettings* PhysicsSettings::LoadDefault() {
    const PhysicsSettings* settings = Default();
    if (settings) settings->Apply();
    return settings;
}

}  // namespace engine
