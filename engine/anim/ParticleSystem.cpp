/*
 * Simulates particle systems as lists of remaining lifetimes, one float per particle, with no
 * positions or drawing here. Update passes the frame time to Advance, which ages the particles,
 * turns the emission rate into whole new ones and moves the cycle on. Play, Pause and Stop set the
 * two flags that Advance obeys, for one system or its children as well. Stopping ends emission,
 * while particles already out live on unless they are cleared.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct ParticleLimits {
    float minDuration = 0.05f;     // shorter cycles are taken as this
    int maxParticlesCap = 100000;  // a larger maxParticles is held to this
    float emitSlack = 1e-4f;       // float sums of frame times fall a hair short of whole particles
    int firstRoom = 64;            // particles room is made for at the first emission, at most maxParticles
};
constexpr ParticleLimits kLimits{};

}  // namespace

void ParticleSystem::MainModule::duration(float seconds) {
    // NaN and infinity also become the minimum. A duration above zero matters because Advance uses
    // it as the divisor of fmod.
    if (!std::isfinite(seconds) || seconds < kLimits.minDuration) {
        Debug::LogWarning("ParticleSystem: duration " + std::to_string(seconds) + " s raised to " +
                          std::to_string(kLimits.minDuration) + " s");
        seconds = kLimits.minDuration;
    }
    duration_ = seconds;
}

void ParticleSystem::MainModule::startLifetime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Debug::LogWarning("ParticleSystem: ignoring start lifetime " + std::to_string(seconds));
        return;
    }
    // Emit copies this into each new particle, so a change leaves living ones alone.
    startLifetime_ = seconds;
}

void ParticleSystem::MainModule::maxParticles(int count) {
    if (count < 0 || count > kLimits.maxParticlesCap) {
        Debug::LogWarning("ParticleSystem: max particles " + std::to_string(count) + " clamped");
        count = std::clamp(count, 0, kLimits.maxParticlesCap);
    }
    maxParticles_ = count;
}

void ParticleSystem::EmissionModule::rateOverTime(float perSecond) {
    if (!std::isfinite(perSecond) || perSecond < 0) {
        Debug::LogWarning("ParticleSystem: ignoring emission rate " + std::to_string(perSecond));
        return;
    }
    rateOverTime_ = perSecond;
}

Component* ParticleSystem::ShapeModule::boundRenderer() const {
    // Both renderer references can be held at once; the shape type decides which one counts.
    switch (shapeType_) {
        case ParticleSystemShapeType::MeshRenderer: return meshRenderer();
        case ParticleSystemShapeType::SkinnedMeshRenderer: return skinnedMeshRenderer();
        default: return nullptr;
    }
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    // Pooled, so a play or stop in steady play takes nothing from the heap.
    PooledVector<ParticleSystem*> systems;
    // The function is not called on this system separately, so the search has to include its own
    // object.
    GetComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Resuming keeps the cycle time and the emission debt, so the effect goes on where it was
        // held.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        // Playing a running system does not restart it.
        if (ps.playing_) return;
        ps.playing_ = true;
        ps.time_ = 0;
        ps.emitDebt_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Only a playing system can be paused. Otherwise a stopped one would freeze its leftover
        // particles, and the next Play would merely lift the pause without starting it.
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = false;
        // Cleared as well, so leftover particles keep ageing and the next Play begins a new cycle.
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const int room = main_.maxParticles() - particleCount();
    // Room made once rather than doubled up through every size, each a new block the first time.
    if (particles_.capacity() == 0 && count > 0) {
        particles_.reserve(static_cast<std::size_t>(std::min(main_.maxParticles(), kLimits.firstRoom)));
    }
    // With no room left, or a count of zero or less, nothing is added.
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(main_.startLifetime());
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (paused_ || !(seconds > 0)) return;
    // Ageing comes before emission, so new particles keep their full lifetime until the next step.
    // It also runs for stopped systems.
    std::erase_if(particles_, [&](float& left) { return (left -= seconds) <= 0; });
    if (!playing_) return;

    const float duration = main_.duration();
    // A system that does not loop emits only up to the end of its cycle.
    const float emitting = main_.loop() ? seconds : std::min(seconds, duration - time_);
    if (emission_.enabled()) {
        // Fractions carry over: 10 per second over 0.25 s gives 2.5, so two particles come out and
        // 0.5 waits.
        emitDebt_ += emission_.rateOverTime() * emitting;
        const float whole = std::floor(emitDebt_ + kLimits.emitSlack);
        // The slack can round a debt of 0.99995 up to 1, which would leave it slightly negative
        // without the max. Particles refused for lack of room are not owed later.
        emitDebt_ = std::max(0.0f, emitDebt_ - whole);
        Emit(static_cast<int>(whole));
    }
    time_ += seconds;
    if (main_.loop()) {
        // Keeps the overshoot: 5.15 s in a 5 s cycle becomes 0.15 s.
        time_ = std::fmod(time_, duration);
    } else if (time_ >= duration) {
        time_ = duration;
        playing_ = false;
    }
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake()) Play(false);
}

// Clearing the flags here makes a later Play from OnEnable start at time 0 rather than resume.
void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

void ParticleSystem::RemapReferences(const CloneMap& map) {
    // Both references are passed on whatever the shape type, since boundRenderer may pick either
    // after the type changes.
    map.MapAll(shape_.meshRenderer_, shape_.skinnedMeshRenderer_);
}

}  // namespace engine
