/*
 * Moves particles on the processor and shows them as one mesh of squares, built anew for each
 * draw. Play starts a run and asks for updates; each update calls Simulate, which ages, moves and
 * drops particles, then passes the number now due to Emit. Updates end once the run is over and no
 * particle lives. The renderer looks up the system on its own object and only reads its particles.
 */
#include "engine/graphics/particle_system.h"

#include "engine/clock.h"
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Plinth {

void ParticleSystem::SetMaxParticles(int count) {
    m_MaxParticles = std::clamp(count, 0, MAX_PARTICLES);
    // New particles are added at the end, so the newest are the ones cut.
    if (m_Particles.size() > static_cast<std::size_t>(m_MaxParticles))
        m_Particles.resize(static_cast<std::size_t>(m_MaxParticles));
}

void ParticleSystem::Play() {
    m_Playing = true;
    m_Time = 0;
    // A fraction owed from the last run would shift the first particles of this one.
    m_Owed = 0;
    m_Seed = 1;
    SetWantsUpdate(true);
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(Clock::DeltaTime());
    // Nothing left to move and nothing to emit costs no more frames.
    if (!m_Playing && m_Particles.empty())
        SetWantsUpdate(false);
}

// A number in [0, 1) from a small generator of its own, so that each run repeats.
float ParticleSystem::NextUnit() {
    m_Seed = m_Seed * 1664525U + 1013904223U;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never rounds
    // up to 1.
    return static_cast<float>(m_Seed >> 8) / static_cast<float>(1U << 24);
}

void ParticleSystem::Emit(int count) {
    const Quaternion turn = Owner().Rotation();
    const Vector3 from = Owner().Position();
    const float spread = std::clamp(coneAngle, 0.0F, 180.0F) * std::numbers::pi_v<float> / 180;
    // Particles that find the system full are dropped, not put off.
    for (int i = 0; i < count && m_Particles.size() < static_cast<std::size_t>(m_MaxParticles); ++i) {
        // Evenly over the cap of the cone.
        const float around = NextUnit() * 2 * std::numbers::pi_v<float>;
        // Equal steps of height cut equal areas from a sphere, which an even choice of angle would
        // not. At 90 degrees the height runs from 1 to 0, half the sphere; at 0 degrees it stays
        // 1, straight ahead.
        const float height = 1 - NextUnit() * (1 - std::cos(spread));
        const float across = std::sqrt(std::fmax(1 - height * height, 0.0F));
        const Vector3 way = turn * Vector3{across * std::cos(around), across * std::sin(around), height};
        m_Particles.push_back({from, way * startSpeed, 0, std::fmax(startLifetime, 0.0F), startSize, startColor});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // A step of 0 neither ages nor emits, and an infinite or NaN one would spoil every position.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // Exact under constant gravity, so that long frames and short ones agree.
        particle.position = particle.position + particle.velocity * seconds + gravity * (seconds * seconds / 2);
        // The velocity changes after the position has used its old value. With gravity -10, one
        // second from rest falls 5 units; in the other order it would fall 15.
        particle.velocity = particle.velocity + gravity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_Playing)
        return;
    const float length = std::fmax(duration, 0.0F);
    // Without `loop`, only the rest of the run emits: at 4.9 of 5 seconds, a step of 0.3 emits for
    // 0.1.
    float emitting = seconds;
    if (!loop)
        emitting = std::fmin(seconds, std::fmax(length - m_Time, 0.0F));
    // The fraction is carried over: at 10 a second, steps of 0.25 emit 2, then 3.
    m_Owed += emitting * std::fmax(rateOverTime, 0.0F);
    // The owed share stays bounded even when the system is full.
    const auto due = static_cast<int>(std::fmin(std::floor(m_Owed), static_cast<float>(MAX_PARTICLES)));
    m_Owed -= std::floor(m_Owed);
    Emit(due);
    m_Time += seconds;
    // A looping run of 5 seconds that reaches 5.2 goes on at 0.2. One of length 0 stops instead,
    // as the remainder by 0 would be NaN.
    if (m_Time >= length) {
        if (loop && length > 0)
            m_Time = std::fmod(m_Time, length);
        else
            m_Playing = false;
    }
}

std::optional<Bounds> ParticleSystemRenderer::WorldBounds() {
    const auto* system = Owner().GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0)
        return std::nullopt;
    std::vector<Vector3> corners;
    // These corners match the squares that Prepare builds, so a change to their shape belongs in
    // both.
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const float half = particle.size / 2;
        corners.push_back(particle.position - Vector3{half, half, 0});
        corners.push_back(particle.position + Vector3{half, half, 0});
    }
    return Bounds::Around(corners);
}

bool ParticleSystemRenderer::Prepare(RenderItem& item, const RenderPass::Lighting*) {
    const auto* system = Owner().GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0)
        return false;
    if (!m_Quads)
        m_Quads = New<Mesh>();
    Geometry& geometry = m_Quads->Edit();
    geometry.Clear();
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        Color color = particle.color;
        // With a lifetime of 5 the fade takes the last second: at 0.25 left, alpha is a quarter.
        const float left = particle.lifetime - particle.age;
        if (particle.lifetime > 0 && left < particle.lifetime / 5)
            color.a *= left / (particle.lifetime / 5);
        const float half = particle.size / 2;
        const std::uint32_t first = geometry.NextIndex();
        const Pixel tint = Pixel::From(color);
        for (const auto [x, y] : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
            geometry.vertices.push_back(
                {particle.position + Vector3{x * half, y * half, 0}, {(x + 1) / 2, (y + 1) / 2}, tint});
        geometry.AddQuad(first, first + 1, first + 2, first + 3);
    }
    item.mesh = m_Quads.Get();
    item.material = &MaterialOrDefault();
    // The positions are in the world already; the owner's transform would move them twice.
    item.localToWorld = Matrix4();
    return true;
}

} // namespace Plinth
