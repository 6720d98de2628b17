#pragma once

#include "engine/graphics/renderer.h"

namespace Plinth {

// Emits particles from its owner's place, each along a way within `coneAngle` degrees of the owner's +Z, and moves
// them in the world on the engine's scaled time until their lifetime ends. One run lasts `duration` seconds and,
// with `loop`, starts again. The ways come from a sequence that starts anew with each `Play`, so a run is the same
// every time.
class ParticleSystem final : public Behaviour {
public:
    // The most that `maxParticles` may ask for.
    static constexpr int MAX_PARTICLES = 10000;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        Color color;
    };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    // Particles a second.
    float rateOverTime = 10;
    float coneAngle = 25;
    // Units a second, each second, in the world.
    Vector3 gravity;
    int MaxParticles() const { return m_MaxParticles; }
    // Clamped to [0, MAX_PARTICLES].
    void SetMaxParticles(int count);

    // From the start of a run, keeping what is alive.
    void Play();
    // Emits no more; with `clear`, the living particles go too.
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_Playing; }
    // Moves the system on by that much time, as a frame would.
    void Simulate(float seconds);
    // Emits that many now, playing or not, up to the most it may hold.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    std::span<const Particle> Particles() const { return m_Particles; }
    // Seconds into the current run.
    float Time() const { return m_Time; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    float NextUnit();

    std::vector<Particle> m_Particles;
    int m_MaxParticles = 1000;
    float m_Time = 0;
    float m_Owed = 0;
    std::uint32_t m_Seed = 1;
    bool m_Playing = false;
};

// Shows the particles of the system on its object as squares of their size, facing along the world's -Z and tinted
// by their colour, which fades out over the last fifth of each one's life.
class ParticleSystemRenderer final : public Renderer {
public:
    // For the trails that particles leave; no trails are drawn, so it changes no pixel.
    Ref<Material> trailMaterial;

    std::optional<Bounds> WorldBounds() override;
    bool Prepare(RenderItem& item, const RenderPass::Lighting* lighting) override;

private:
    Ref<Mesh> m_Quads;
};

} // namespace Plinth
