#pragma once
// The engine: owns every object, runs the frame loop and the object lifecycle.
//
// Frame order: advance clocks; poll input (modules); pending starts; 0..n fixed steps
// (FixedUpdate, then the modules' physics step, which moves bodies and sends contacts);
// pending starts again; Update; due delayed calls, then routines; LateUpdate;
// end-of-frame destroys, then scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// Services hooked into the frame: input polls at frame start, physics steps after FixedUpdate.
class IEngineModule {
public:
    virtual ~IEngineModule() = default;
    virtual void OnFrameBegin() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrameEnd() {}
    // The engine is going away (its objects already are); a module made for it lets go here.
    virtual void OnEngineDestroyed() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    void Frame(double unscaledDelta);
    void Frame(FrameClock& clock) { Frame(clock.NextDelta()); }
    // Steps frames of the clock until this much unscaled time has passed.
    int RunFor(FrameClock& clock, double seconds);
    // Time spent outside the frame loop (a blocking platform call): every clock moves on by
    // it at once, game time scaled; no frame is counted and no fixed step runs for it.
    void PassTime(double unscaledSeconds);
    // Each engine is a launch of its own; state kept per launch compares this number.
    uint64_t launchNumber() const { return launchNumber_; }

    // While a build scope is open, new components wait; when the outermost scope
    // closes every Awake runs (then OnEnable), before any Start.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    bool building() const { return buildDepth_ > 0; }

    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                            GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    void AddModule(IEngineModule* module);
    void RemoveModule(IEngineModule* module);
    // Runs the Starts that are due; a module calls it before sending messages, so every
    // component gets its Start before anything else.
    void RunPendingStarts();

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    std::size_t objectCount() const { return objects_.size(); }
    // What every component of every object, templates included, says it lacks: one line each,
    // "<object path>: <Class> on "<name>": <sentence>". Empty for a well-made scene.
    std::vector<std::string> ConfigurationReport() const;

    // Depth first over the persistent scene, then the active scene; templates are skipped.
    template <class F>
    void ForEachObject(F&& f, bool includeInactive = false);
    // The first object in that order for which match(object) holds; the walk stops there.
    template <class F>
    GameObject* FindFirstObject(F&& match, bool includeInactive = false);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same into a list the caller keeps (emptied first), so a per-frame search spares the heap.
    template <class T, class Alloc>
    void FindObjectsOfType(std::vector<T*, Alloc>& out, bool includeInactive = false);

    // Scene loading (used by SceneManager).
    void RequestLoad(std::string name, std::shared_ptr<AsyncOperation> op);
    // Loads a scene at once; for the first scene of a run and for tests.
    void LoadSceneNow(std::string_view name);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    struct CloneScratch {
        CloneMap map;
        std::vector<Component*> clones;
    };
    GameObject* NewObject(GameObject::SharedText name, GameObject* parent, bool asTemplate);
    void Attach(GameObject* object, GameObject* parent);
    void Detach(GameObject* object);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void AwakenSubtree(GameObject* object);
    void AwakenAll();
    void MarkOrderDirty() { orderDirty_ = true; }
    void RefreshOrder();
    void CollectOrder(GameObject* object);
    void QueueStart(Component* c);
    void EndOfFrame();
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void DeleteSubtree(GameObject* object);
    GameObject* InstantiateWith(const GameObject* original, GameObject* parent, const Pose* pose);
    GameObject* CloneRecursive(const GameObject* original, GameObject* parent, CloneScratch& scratch, bool isRoot);
    template <class F>
    void Walk(GameObject* object, F& f, bool includeInactive);
    template <class F>
    GameObject* FindFirst(GameObject* object, F& match, bool includeInactive);

    std::vector<GameObject*> objects_;  // owned; each knows its place (ownerSlot_)
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    // The per-frame lists hold live components only, in lifecycle order (scene, depth first,
    // component order, numbered by each rebuild). A component that goes live or stops being
    // live between rebuilds is put in or taken out at its place; a walk in progress keeps its
    // position, so nothing is told twice or missed.
    struct FrameList {
        uint8_t message = 0;
        std::vector<Component*> entries;
        std::ptrdiff_t cursor = 0;
        bool walking = false;
    };
    template <class F>
    void Walk(FrameList& list, F&& call);
    void BecameLive(Component* c);
    void LeftLive(Component* c);
    // Calls change(list, place) for each per-frame list c belongs in, with c's place by rank.
    template <class F>
    void ForEachListOf(Component* c, F&& change);
    FrameList updateOrder_{Component::kUpdate};
    FrameList fixedUpdateOrder_{Component::kFixedUpdate};
    FrameList lateUpdateOrder_{Component::kLateUpdate};
    uint32_t orderBuild_ = 0;  // which rebuild the components' order numbers come from
    int32_t nextOrderRank_ = 0;
    bool orderDirty_ = true;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Ref<GameObject>> flushObjects_;
    std::vector<Ref<Component>> flushComponents_;
    bool flushing_ = false;
    std::vector<std::vector<GameObject*>> subtreeScratch_;
    std::size_t destroyDepth_ = 0;
    std::vector<std::unique_ptr<CloneScratch>> cloneScratch_;
    std::size_t cloneDepth_ = 0;
    std::vector<IEngineModule*> modules_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    double accumulator_ = 0;
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    uint64_t launchNumber_ = 0;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingLoadOps_;
};

template <class F>
void Engine::Walk(GameObject* object, F& f, bool includeInactive) {
    if (object->isTemplate() || (!includeInactive && !object->activeInHierarchy())) return;
    f(*object);
    for (std::size_t i = 0; i < object->children().size(); ++i) Walk(object->children()[i], f, includeInactive);
}

template <class F>
void Engine::ForEachObject(F&& f, bool includeInactive) {
    for (Scene* s : {persistentScene_.get(), activeScene_.get()}) {
        for (std::size_t i = 0; i < s->roots_.size(); ++i) Walk(s->roots_[i], f, includeInactive);
    }
}

template <class F>
GameObject* Engine::FindFirst(GameObject* object, F& match, bool includeInactive) {
    if (object->isTemplate() || (!includeInactive && !object->activeInHierarchy())) return nullptr;
    if (match(*object)) return object;
    for (std::size_t i = 0; i < object->children().size(); ++i) {
        if (GameObject* found = FindFirst(object->children()[i], match, includeInactive)) return found;
    }
    return nullptr;
}

template <class F>
GameObject* Engine::FindFirstObject(F&& match, bool includeInactive) {
    for (Scene* s : {persistentScene_.get(), activeScene_.get()}) {
        for (std::size_t i = 0; i < s->roots_.size(); ++i) {
            if (GameObject* found = FindFirst(s->roots_[i], match, includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ++detail::g_componentLookups;
    FindFirstObject([&](GameObject& g) { return (found = g.FirstOwn<T>()) != nullptr; }, includeInactive);
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <class T, class Alloc>
void Engine::FindObjectsOfType(std::vector<T*, Alloc>& out, bool includeInactive) {
    out.clear();
    ++detail::g_componentLookups;
    ForEachObject([&](GameObject& g) { g.AppendOwn(out); }, includeInactive);
}

// Unity-style free helpers for game code.
inline GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr) {
    return Engine::Current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                               GameObject* parent = nullptr) {
    return Engine::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
