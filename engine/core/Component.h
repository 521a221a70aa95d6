#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the message
// methods at fixed points of the frame; a component overrides what it needs.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class CloneMap;
class Component;

// For ReportConfiguration: appends `sentence` when `reference` is unset.
template <class R>
void ReportUnset(std::vector<std::string>& out, const R& reference, const char* sentence) {
    if (!reference) out.emplace_back(sentence);
}

namespace detail {
// Each concrete component class gets a small number the first time one is attached; a
// look-up by type then reads where that class keeps the asked-for base, found once.
uint32_t NewComponentClassIndex();
template <class T>
uint32_t ComponentClassIndex() {
    static const uint32_t index = NewComponentClassIndex();
    return index;
}

// For one asked-for type: per concrete class, the byte offset from the Component inside it
// to the asked-for part, or kNone. dynamic_cast answers once per pair; after that a look-up
// compares integers. Offsets are fixed per concrete class, virtual bases included.
struct CastTable {
    // Entries are kept biased, so the zeroes static storage starts with read as unknown:
    // a table needs no set-up and learning a class in play never allocates.
    static constexpr int32_t kBias = 1 << 30;
    static constexpr int32_t kStoredUnknown = 0;
    static constexpr int32_t kStoredNone = 1;
    static constexpr int32_t kUnknown = kStoredUnknown - kBias;
    static constexpr int32_t kNone = kStoredNone - kBias;
    static constexpr std::size_t kRoom = 256;  // class indexes held in place; later ones go to `beyond`

    // The entry as kept; an offset is the entry less kBias.
    int32_t Stored(uint32_t classIndex) const {
        if (classIndex < kRoom) return inPlace[classIndex];
        return classIndex - kRoom < beyond.size() ? beyond[classIndex - kRoom] : kStoredUnknown;
    }
    int32_t Offset(uint32_t classIndex) const { return Stored(classIndex) - kBias; }
    void Record(uint32_t classIndex, int32_t offset);

    int32_t inPlace[kRoom] = {};
    std::vector<int32_t> beyond;
};
template <class T>
inline constinit CastTable kCastTable;

// Look-ups by type since the start, for the benchmarks' figures.
inline uint64_t g_componentLookups = 0;
}  // namespace detail

// The component as a T (a base class or an interface of its class), or null; GetComponent's test.
template <class T>
T* ComponentCast(Component* c);

class Component : public Object {
public:
    Component() = default;
    // A clone starts fresh: same enabled flag and field values, no owner, no routines.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    // A view, so comparing with a literal longer than the short-string buffer allocates nothing.
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T, class Alloc>
    void GetComponentsInChildren(std::vector<T*, Alloc>& results, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Messages.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // After Instantiate: point references into the copied subtree at the copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}
    // Appends one sentence for each scene value or reference its behaviour needs and lacks,
    // naming the effect ("no obstacle templates for level 2: no obstacle is handed out"); a
    // well-made scene reports nothing.
    virtual void ReportConfiguration(std::vector<std::string>& /*out*/) const {}

    // Routines. The first step runs inside StartRoutine. A component on an inactive
    // object cannot start one (logged; the routine is dropped).
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine (a no-op on a finished or stopped one) and clears the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls in scaled time; they survive deactivation, destruction cancels them.
    template <class C>
    void Invoke(void (C::*method)(), float seconds);
    template <class C>
    void CancelInvoke(void (C::*method)());
    void CancelInvoke();
    bool IsInvoking() const { return invokeCount_ > 0; }
    template <class C>
    bool IsInvoking(void (C::*method)()) const;

    bool started() const { return started_; }

private:
    template <class T>
    friend T* ComponentCast(Component* c);
    template <class T>
    static T* SlowCast(Component* c);
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    using Thunk = void (*)(Component*, const unsigned char*);
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);
    enum FrameMessage : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t FrameMessagesOf() {
        // &T::Update names Component::Update unless T (or a base between) overrides it.
        return (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0 : kFixedUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : kLateUpdate);
    }

    void ScheduleInvoke(Thunk thunk, const unsigned char* method, float seconds);
    void CancelInvokeOf(Thunk thunk, const unsigned char* method);
    bool IsInvokingOf(Thunk thunk, const unsigned char* method) const;
    template <class C>
    static void InvokeThunk(Component* c, const unsigned char* bytes) {
        void (C::*m)();
        std::memcpy(&m, bytes, sizeof m);
        (static_cast<C*>(c)->*m)();
    }
    template <class C>
    static void PackMethod(void (C::*method)(), unsigned char (&out)[kMethodSize]) {
        static_assert(std::is_base_of_v<Component, C>, "delayed calls need a component method");
        static_assert(sizeof(method) <= kMethodSize);
        std::memset(out, 0, kMethodSize);
        std::memcpy(out, &method, sizeof method);
    }

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    uint32_t classIndex_ = 0;  // of the concrete class, from detail::ComponentClassIndex
    int routineCount_ = 0;
    int invokeCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Which per-frame messages the concrete class overrides; the frame loop walks only those.
    uint8_t frameMessages_ = 0;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    int32_t orderRank_ = -1;   // place in the frame order of the engine's last rebuild
    uint32_t orderBuild_ = 0;  // that rebuild
    bool destroyPending_ = false;
};

template <class T>
T* Component::SlowCast(Component* c) {
    T* t = dynamic_cast<T*>(c);
    const int32_t offset = t ? static_cast<int32_t>(reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c))
                             : detail::CastTable::kNone;
    detail::kCastTable<std::remove_cv_t<T>>.Record(c->classIndex_, offset);
    return t;
}

namespace detail {
template <class T>
inline int32_t KnownOffset(uint32_t classIndex) {
    return kCastTable<std::remove_cv_t<T>>.Offset(classIndex);
}
template <class T>
inline T* AtOffset(Component* c, int32_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
}  // namespace detail

template <class T>
inline T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        const int32_t offset = detail::KnownOffset<T>(c->classIndex_);
        if (offset == detail::CastTable::kNone) return nullptr;
        if (offset == detail::CastTable::kUnknown) return Component::SlowCast<T>(c);
        return detail::AtOffset<T>(c, offset);
    }
}

template <class C>
void Component::Invoke(void (C::*method)(), float seconds) {
    unsigned char bytes[kMethodSize];
    PackMethod(method, bytes);
    ScheduleInvoke(&InvokeThunk<C>, bytes, seconds);
}

template <class C>
void Component::CancelInvoke(void (C::*method)()) {
    unsigned char bytes[kMethodSize];
    PackMethod(method, bytes);
    CancelInvokeOf(&InvokeThunk<C>, bytes);
}

template <class C>
bool Component::IsInvoking(void (C::*method)()) const {
    unsigned char bytes[kMethodSize];
    PackMethod(method, bytes);
    return IsInvokingOf(&InvokeThunk<C>, bytes);
}

}  // namespace engine
