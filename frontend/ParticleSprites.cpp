#include "frontend/ParticleSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"

namespace tovrin::frontend {
namespace {

using engine::Vector3;

// The plastic-number steps of the R2 sequence: consecutive seeds cover the sphere evenly.
constexpr double kStepA = 0.7548776662466927;
constexpr double kStepB = 0.5698402909980532;

double Fraction(double v) { return v - std::floor(v); }

// A unit direction for a particle's seed: its birth in sequence steps plus its place among
// those born with it. Births are read back from the time left, so the direction holds still
// from frame to frame while older particles die around it.
Vector3 Direction(double seed) {
    const double z = 2 * Fraction(0.5 + seed * kStepA) - 1;
    const double phi = 2 * std::numbers::pi * Fraction(0.5 + seed * kStepB);
    const double r = std::sqrt(std::max(0.0, 1 - z * z));
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(z), static_cast<float>(r * std::sin(phi))};
}

// The emitter's point: the renderer its shape emits from, else its own object.
Vector3 Origin(const engine::ParticleSystem& system) {
    if (const engine::Component* bound = system.shape().enabled() ? system.shape().boundRenderer() : nullptr) {
        if (const engine::Transform* t = bound->transform()) return t->position();
    }
    return system.transform()->position();
}

}  // namespace

void CollectParticleSprites(const std::vector<engine::ParticleSystem*>& systems, engine::TimeStamp now,
                            std::vector<ParticleSprite>& sprites, const ParticleLook& look) {
    sprites.clear();
    for (const engine::ParticleSystem* system : systems) {
        if (!system || !system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        const std::span<const float> left = system->particleLifetimesLeft();
        const Vector3 origin = Origin(*system);
        const Vector3 scales = system->transform()->lossyScale();
        const float scale = std::max({std::fabs(scales.x), std::fabs(scales.y), std::fabs(scales.z)});
        const float lifetime = system->main().startLifetime();
        const engine::Color color = system->main().startColor();
        int rank = 0;  // among the particles emitted in the same step, which all have the same time left
        for (std::size_t i = 0; i < left.size(); ++i) {
            rank = i > 0 && left[i] == left[i - 1] ? rank + 1 : 0;
            const float age = std::max(0.0f, lifetime - left[i]);
            const float life = lifetime > 0 ? std::clamp(left[i] / lifetime, 0.0f, 1.0f) : 0.0f;
            const double birth = now - static_cast<double>(age);
            const Vector3 p = origin + Direction(birth * look.birthsPerSecond + rank) * (look.spreadSpeed * age * scale);
            ParticleSprite& s = sprites.emplace_back();
            s.position[0] = p.x;
            s.position[1] = p.y;
            s.position[2] = p.z;
            s.size = look.size * scale * (look.endSize + (1 - look.endSize) * life);
            s.color[0] = color.r;
            s.color[1] = color.g;
            s.color[2] = color.b;
            s.color[3] = color.a * std::min(1.0f, look.fadeFrom > 0 ? life / look.fadeFrom : 1.0f);
        }
    }
}

}  // namespace tovrin::frontend
