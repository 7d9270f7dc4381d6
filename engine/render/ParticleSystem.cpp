#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/render/internal/ComponentList.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& registry() { return Runtime::Current().State<std::vector<ParticleSystem*>>(); }

// Effects draw from their own generator so that they never shift the game's random sequence.
struct EffectRandom {
    Random random{0x5EEDF00Dull};
};
Random& effectRandom() { return Runtime::Current().State<EffectRandom>().random; }

// Particle storage is lent to a system while it emits or shows particles and taken back when
// it falls idle: a crowd whose every character carries an effect that rarely plays holds the
// buffers of the few playing, not one of maxParticles per character. Returned buffers wait
// for the next effect, so once the most ever shown at a time have played nothing is allocated.
// Never destroyed: a system in a scene that outlives static destruction still gives its back.
std::vector<std::vector<ParticleSystem::Particle>>& spareBuffers() {
    static auto* spares = new std::vector<std::vector<ParticleSystem::Particle>>();
    return *spares;
}

float Pick(const glm::vec2& range) {
    return effectRandom().Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// A unit direction within angleDegrees of +y.
glm::vec3 ConeDirection(float angleDegrees) {
    Random& r = effectRandom();
    const float cosMax = std::cos(glm::radians(std::clamp(angleDegrees, 0.f, 180.f)));
    const float cosTheta = r.Range(cosMax, 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = r.Range(0.f, glm::two_pi<float>());
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() { OnDisable(); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return registry(); }

void ParticleSystem::OnEnable() {
    ListAdd(registry(), *this, [](ParticleSystem* p) -> int& { return p->registryIndex_; });
    // Pools hand effects out by reactivating them: each activation replays.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    ListRemove(registry(), *this, [](ParticleSystem* p) -> int& { return p->registryIndex_; });
    // A pooled effect comes back somewhere else: nothing of its last showing may linger.
    emitting_ = false;
    particles_.clear();
    ReturnBufferIfIdle();
}

void ParticleSystem::Play() {
    emitting_ = true;
    elapsed_ = 0.f;
    emitDebt_ = 0.f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
    ReturnBufferIfIdle();
}

void ParticleSystem::Clear() {
    particles_.clear();
    ReturnBufferIfIdle();
}

// The most recently returned buffer that holds maxParticles, or a new one.
void ParticleSystem::BorrowBuffer() {
    auto& spares = spareBuffers();
    const size_t needed = static_cast<size_t>(std::max(0, maxParticles));
    for (size_t i = spares.size(); i-- > 0;) {
        if (spares[i].capacity() < needed) continue;
        particles_.swap(spares[i]);
        spares[i].swap(spares.back());
        spares.pop_back();
        return;
    }
    particles_.reserve(needed);
}

void ParticleSystem::ReturnBufferIfIdle() {
    if (emitting_ || !particles_.empty() || particles_.capacity() == 0) return;
    auto& spares = spareBuffers();
    spares.emplace_back();
    spares.back().swap(particles_);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const SceneObject& o = object();
    const glm::vec3 local = ConeDirection(shape == ParticleShape::Sphere ? 180.f : coneAngle);
    const glm::vec3 direction = o.TransformDirection(local);
    const glm::vec3 unit = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.f, 1.f, 0.f);
    Particle p;
    p.position = o.position() + effectRandom().InsideUnitSphere() * radius;
    p.velocity = unit * Pick(startSpeed);
    p.age = 0.f;
    p.lifetime = std::max(1e-3f, Pick(startLifetime));
    p.size = Pick(startSize);
    p.spin = effectRandom().Range(0.f, glm::two_pi<float>());
    p.tint = palette.empty() ? Color::White() : palette[effectRandom().Range(0, static_cast<int>(palette.size()))];
    if (particles_.capacity() == 0) BorrowBuffer();
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    const glm::vec3 gravity{0.f, -kGravity * gravityModifier, 0.f};
    // Ageing keeps the order of the survivors; removal is one pass.
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!emitting_) {
        ReturnBufferIfIdle();
        return;
    }
    const float before = elapsed_;
    elapsed_ += dt;
    const float emitTime = looping ? dt : std::max(0.f, std::min(elapsed_, duration) - before);
    emitDebt_ += std::max(0.f, rateOverTime) * emitTime;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (looping && duration > 0.f && elapsed_ >= duration) {
        elapsed_ = std::fmod(elapsed_, duration);
        Emit(burstCount);
    }
    if (!looping && elapsed_ >= duration) emitting_ = false;
    ReturnBufferIfIdle();
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const Color fade = Color::Lerp(startColor, endColor, p.age / p.lifetime);
    return {fade.r * p.tint.r, fade.g * p.tint.g, fade.b * p.tint.b, fade.a * p.tint.a};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.age / p.lifetime;
    return p.size * (1.f + (endSizeScale - 1.f) * t);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

ENGINE_ENUM(ParticleShape, "Cone", "Sphere");
ENGINE_ENUM(ParticleRenderMode, "Billboard", "Cube");

ENGINE_COMPONENT(ParticleSystem, engine::Component) {
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("burstCount", &ParticleSystem::burstCount);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("endSizeScale", &ParticleSystem::endSizeScale);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("endColor", &ParticleSystem::endColor);
    t.Field("palette", &ParticleSystem::palette);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("coneAngle", &ParticleSystem::coneAngle);
    t.Field("radius", &ParticleSystem::radius);
    t.Field("renderMode", &ParticleSystem::renderMode);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
}

}  // namespace engine
