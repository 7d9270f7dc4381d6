#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleShape : uint8_t { Cone, Sphere };
enum class ParticleRenderMode : uint8_t { Billboard, Cube };

// A CPU particle emitter with world-space particles. Play() emits `burstCount` at once and
// `rateOverTime` per second for `duration` seconds (for ever when looping); particles fly from
// the emitter with a speed along the shape (a cone around the object's up, or every direction),
// fall with `gravityModifier` times standard gravity, grow from `startSize` to
// `startSize * endSizeScale` and fade from `startColor` to `endColor` over their lifetime, tinted
// by one colour of `palette` picked per particle when it has any (confetti). Drawn as
// camera-facing soft discs or as small cubes. Ranges are (min, max) picked per particle.
class ParticleSystem : public Component {
public:
    static constexpr float kGravity = 9.81f;

    float duration = 1.f;
    bool looping = false;
    bool playOnAwake = false;  // plays on every activation; deactivating clears the particles
    int maxParticles = 256;
    int burstCount = 20;
    float rateOverTime = 0.f;
    glm::vec2 startLifetime{0.5f, 1.f};
    glm::vec2 startSpeed{2.f, 4.f};
    glm::vec2 startSize{0.15f, 0.3f};
    float endSizeScale = 0.f;
    Color startColor = Color::White();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    std::vector<Color> palette;
    float gravityModifier = 1.f;
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25.f;  // degrees from the axis
    float radius = 0.1f;     // particles start within this distance of the emitter
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    bool useUnscaledTime = false;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float spin;
        Color tint;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Restarts emission from the beginning (keeping particles already alive).
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    void Emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Colour and size of a live particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Moves the simulation on by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    // Every enabled system on an active object.
    static const std::vector<ParticleSystem*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void BorrowBuffer();
    void ReturnBufferIfIdle();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0.f;
    float emitDebt_ = 0.f;
    int registryIndex_ = -1;
};

}  // namespace engine
