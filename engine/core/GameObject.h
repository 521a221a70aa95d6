#pragma once
// A named, tagged node of the scene with a transform, children and an ordered list
// of components. The engine owns every GameObject; game code holds raw pointers
// only within a frame and Refs across frames.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Created in the scene being built or the active scene. Use Create, not new.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // An inactive object that Instantiate copies; copies come out active.
    static GameObject* CreateTemplate(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return *name_; }
    void name(std::string n);
    const std::string& tag() const { return *tag_; }
    void tag(std::string_view t);
    bool CompareTag(std::string_view t) const { return *tag_ == t; }
    int layer() const { return layer_; }
    void layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable of the affected components inside the call.
    void SetActive(bool active);
    bool isTemplate() const { return isTemplate_; }
    bool destroyPending() const { return destroyPending_; }
    // Asks for the cache lines of the flags and the transform's stamps and position, for a loop
    // over many objects that reads them a few turns later.
    void PrefetchState() const {
        __builtin_prefetch(&destroyPending_);
        __builtin_prefetch(reinterpret_cast<const char*>(&transform_) + 63);
    }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    GameObject* parent() const { return parent_; }
    // Names and tags are shared, never changed in place: a copy takes its original's.
    using SharedText = std::shared_ptr<const std::string>;
    using ChildList = std::vector<GameObject*, PoolAllocator<GameObject*>>;
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ChildList& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Into a list the caller keeps (emptied first), as with GetComponentsInChildren below.
    template <class T, class Alloc>
    void GetComponents(std::vector<T*, Alloc>& results) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into a list the caller keeps (it is emptied first), so a pooled or reused one
    // spares the heap.
    template <class T, class Alloc>
    void GetComponentsInChildren(std::vector<T*, Alloc>& results, bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const ComponentList& components() const { return components_; }

    // Look-ups by type made so far (GetComponent and its family, FindObjectsOfType), for benchmarks.
    static uint64_t lookupCount() { return detail::g_componentLookups; }

    // Only active objects are found, as game code expects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    static SharedText MakeText(std::string_view text);
    GameObject(SharedText name, Scene* scene);
    // "<name>(Clone)", made once per original.
    const SharedText& CloneName() const;

    Component* AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner, uint8_t frameMessages,
                               uint32_t classIndex);
    void RefreshActiveInHierarchy(bool parentActive);
    template <class T>
    T* FirstOwn() const;
    template <class T, class Alloc>
    void AppendOwn(std::vector<T*, Alloc>& out) const;
    template <class T>
    T* FirstInChildren(bool includeInactive) const;
    template <class T, class Alloc>
    void CollectInChildren(std::vector<T*, Alloc>& out, bool includeInactive) const;

    SharedText name_;
    mutable SharedText cloneName_;
    SharedText tag_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::size_t ownerSlot_ = 0;  // its place in the engine's list of objects
    ChildList children_;
    ComponentList components_;
    std::vector<uint32_t, PoolAllocator<uint32_t>> componentClasses_;  // each component's class number, in order
    // Just before the transform, whose stamps and position lead it: loops over many objects
    // find what they check first in one or two cache lines.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyPending_ = false;
    Transform transform_{this};
};

// Maps originals to copies during Instantiate, so components can re-point references.
class CloneMap {
public:
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        const Object* copy = Find(detail::AsObject(original));
        if (!copy) return original;
        return dynamic_cast<T*>(const_cast<Object*>(copy));
    }
    // A transform is part of its object, so it maps with it.
    Transform* Map(Transform* original) const {
        if (!original) return nullptr;
        GameObject* copy = Map(original->gameObject());
        return copy ? copy->transform() : nullptr;
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.get()));
    }
    // Re-points each reference to its copy: map.MapAll(target, camera, spawner).
    template <class... Refs>
    void MapAll(Refs&... refs) const {
        ((refs = Map(refs)), ...);
    }
    void Add(const Object* original, const Object* copy);

private:
    friend class Engine;
    const Object* Find(const Object* original) const;
    // Sorted by original once the copy is made; the engine reuses one map, so it keeps its room.
    void Seal();
    void Clear();

    struct Entry {
        const Object* original;
        const Object* copy;
    };
    std::vector<Entry, PoolAllocator<Entry>> entries_;
    bool sorted_ = true;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), cloner,
                                         Component::FrameMessagesOf<T>(), detail::ComponentClassIndex<T>()));
}

// The class numbers sit in their own array beside the components, so a look-up reads one
// compact row and touches a component only when its class matches.
template <class T>
T* GameObject::FirstOwn() const {
    const std::size_t n = componentClasses_.size();
    if constexpr (std::is_base_of_v<T, Component>) {
        for (std::size_t k = 0; k < n; ++k) {
            if (!components_[k]->destroyPending_) return components_[k].get();
        }
    } else {
        const detail::CastTable& table = detail::kCastTable<std::remove_cv_t<T>>;
        for (std::size_t k = 0; k < n; ++k) {
            const int32_t stored = table.Stored(componentClasses_[k]);
            if (stored == detail::CastTable::kStoredNone) continue;
            Component* c = components_[k].get();
            if (c->destroyPending_) continue;
            if (stored != detail::CastTable::kStoredUnknown) {
                return detail::AtOffset<T>(c, stored - detail::CastTable::kBias);
            }
            if (T* t = Component::SlowCast<T>(c)) return t;
        }
    }
    return nullptr;
}

template <class T, class Alloc>
void GameObject::AppendOwn(std::vector<T*, Alloc>& out) const {
    for (auto& c : components_) {
        if (c->destroyPending_) continue;
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    ++detail::g_componentLookups;
    return FirstOwn<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    ++detail::g_componentLookups;
    std::vector<T*> out;
    AppendOwn(out);
    return out;
}

template <class T, class Alloc>
void GameObject::GetComponents(std::vector<T*, Alloc>& results) const {
    ++detail::g_componentLookups;
    results.clear();
    AppendOwn(results);
}

template <class T>
T* GameObject::FirstInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = FirstOwn<T>()) return t;
    for (auto* child : children_) {
        if (T* t = child->FirstInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T, class Alloc>
void GameObject::CollectInChildren(std::vector<T*, Alloc>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendOwn(out);
    for (auto* child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    ++detail::g_componentLookups;
    return FirstInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    ++detail::g_componentLookups;
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T, class Alloc>
void GameObject::GetComponentsInChildren(std::vector<T*, Alloc>& results, bool includeInactive) const {
    ++detail::g_componentLookups;
    results.clear();
    CollectInChildren(results, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    ++detail::g_componentLookups;
    for (const GameObject* g = this; g; g = g->parent_) {
        if (T* t = g->FirstOwn<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T, class Alloc>
void Component::GetComponentsInChildren(std::vector<T*, Alloc>& results, bool includeInactive) const {
    if (gameObject_) {
        gameObject_->GetComponentsInChildren(results, includeInactive);
    } else {
        results.clear();
    }
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
