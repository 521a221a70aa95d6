#pragma once
// A particle emitter as a model: playing, paused or stopped, emission on or off, how many
// particles are alive, and which renderer's surface it emits from. The window draws it.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"

namespace engine {

enum class ParticleSystemShapeType { Cone, Sphere, Box, MeshRenderer, SkinnedMeshRenderer };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    class MainModule {
    public:
        // Seconds of one cycle; a system that does not loop stops playing after one.
        float duration() const { return duration_; }
        void duration(float seconds);
        bool loop() const { return loop_; }
        void loop(bool on) { loop_ = on; }
        bool playOnAwake() const { return playOnAwake_; }
        void playOnAwake(bool on) { playOnAwake_ = on; }
        float startLifetime() const { return startLifetime_; }
        void startLifetime(float seconds);
        int maxParticles() const { return maxParticles_; }
        void maxParticles(int count);
        // The colour every particle is born with; the window fades its opacity with age.
        Color startColor() const { return startColor_; }
        void startColor(const Color& color) { startColor_ = color; }

    private:
        float duration_ = 5;
        bool loop_ = true;
        bool playOnAwake_ = true;
        float startLifetime_ = 5;
        int maxParticles_ = 1000;
        Color startColor_{1.0f, 0.95f, 0.60f, 1};  // pale warm sparks
    };

    class EmissionModule {
    public:
        bool enabled() const { return enabled_; }
        void enabled(bool on) { enabled_ = on; }
        float rateOverTime() const { return rateOverTime_; }
        void rateOverTime(float perSecond);

    private:
        bool enabled_ = true;
        float rateOverTime_ = 10;
    };

    // The renderers are held weakly as plain components, whichever renderer type they are.
    class ShapeModule {
    public:
        bool enabled() const { return enabled_; }
        void enabled(bool on) { enabled_ = on; }
        ParticleSystemShapeType shapeType() const { return shapeType_; }
        void shapeType(ParticleSystemShapeType type) { shapeType_ = type; }
        Component* meshRenderer() const { return meshRenderer_.get(); }
        void meshRenderer(Component* renderer) { meshRenderer_ = renderer; }
        Component* skinnedMeshRenderer() const { return skinnedMeshRenderer_.get(); }
        void skinnedMeshRenderer(Component* renderer) { skinnedMeshRenderer_ = renderer; }
        // The renderer the current shape type emits from, if it has one.
        Component* boundRenderer() const;

    private:
        friend class ParticleSystem;
        bool enabled_ = true;
        ParticleSystemShapeType shapeType_ = ParticleSystemShapeType::Cone;
        Ref<Component> meshRenderer_;
        Ref<Component> skinnedMeshRenderer_;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    float duration() const { return main_.duration(); }
    void duration(float seconds) { main_.duration(seconds); }
    bool loop() const { return main_.loop(); }
    void loop(bool on) { main_.loop(on); }
    bool playOnAwake() const { return main_.playOnAwake(); }
    void playOnAwake(bool on) { main_.playOnAwake(on); }

    // Children are the particle systems below this object. Playing a playing system does
    // nothing; playing a paused one resumes it.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emission_.enabled(); }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds each alive particle has left, oldest first; particles emitted together are neighbours.
    std::span<const float> particleLifetimesLeft() const { return particles_; }

    // Runs the system on by this much scaled time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float emitDebt_ = 0;           // fractional particles owed by the emission rate
    PooledVector<float> particles_;  // seconds each alive particle has left; pooled, as copies come and go
};

}  // namespace engine
