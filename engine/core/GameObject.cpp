/*
 * Implements scene objects and the table that maps originals to their copies during cloning.
 * Creation goes through the current engine, which owns the result, and attaching a component or
 * changing the active flag calls back into it so that lifecycle messages run inside the call.
 * Active state flows from parent to child: each object caches the combined result, and a change
 * walks down the tree until it meets an object whose result stays the same. The clone table is
 * filled first, then sealed by sorting, then searched.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const GameObject::SharedText& Untagged() {
    // Never destroyed: objects may outlive the end of main in a test that leaks its engine.
    static const auto* untagged = new GameObject::SharedText(std::make_shared<const std::string>("Untagged"));
    return *untagged;
}
}  // namespace

GameObject::SharedText GameObject::MakeText(std::string_view text) {
    return std::make_shared<const std::string>(text);
}

GameObject::GameObject(SharedText name, Scene* scene) : name_(std::move(name)), tag_(Untagged()), scene_(scene) {}

void GameObject::name(std::string n) {
    name_ = std::make_shared<const std::string>(std::move(n));
    // The cached clone text was built from the old name, so later copies would carry it if it
    // stayed.
    cloneName_.reset();
}

void GameObject::tag(std::string_view t) {
    // Swaps the pointer rather than editing the text, which other objects may share; an equal tag
    // allocates nothing.
    if (*tag_ != t) tag_ = MakeText(t);
}

const GameObject::SharedText& GameObject::CloneName() const {
    if (!cloneName_) cloneName_ = MakeText(*name_ + "(Clone)");
    return cloneName_;
}

void CloneMap::Add(const Object* original, const Object* copy) {
    // Originals added in ascending address order keep the flag true, so Seal can skip the sort.
    if (!entries_.empty() && entries_.back().original > original) sorted_ = false;
    entries_.push_back({original, copy});
}

void CloneMap::Seal() {
    if (sorted_) return;
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.original < b.original; });
    sorted_ = true;
}

void CloneMap::Clear() {
    entries_.clear();
    sorted_ = true;
}

const Object* CloneMap::Find(const Object* original) const {
    // Before Seal the entries may be out of order, where a binary search could miss one.
    if (!sorted_) {
        for (const Entry& e : entries_) {
            if (e.original == original) return e.copy;
        }
        return nullptr;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), original,
                               [](const Entry& e, const Object* o) { return e.original < o; });
    // The search stops at the first entry not below the key: with originals at 10, 20 and 30,
    // looking up 25 lands on 30, so equality must be checked.
    return (it != entries_.end() && it->original == original) ? it->copy : nullptr;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().NewObject(std::make_shared<const std::string>(std::move(name)), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name, GameObject* parent) {
    return Engine::Current().NewObject(std::make_shared<const std::string>(std::move(name)), parent, true);
}

void GameObject::SetActive(bool active) {
    if (isTemplate_ && active) {
        Debug::LogWarning("GameObject: template '" + *name_ + "' stays inactive; Instantiate it instead");
        return;
    }
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(!parent_ || parent_->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !isTemplate_;
    if (now == activeInHierarchy_) return;
    // Stored before any callback runs, so a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    Engine& e = Engine::Current();
    if (now) {
        // A callback may add components or flip this object again; indexing survives growth of the
        // list, and the flag test ends a pass that the nested call has overtaken.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            e.ActivateComponent(components_[i].get());
        }
    } else {
        for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
            e.DeactivateComponent(components_[i].get());
        }
    }
    // Children follow what this object is now, even if a callback flipped it again.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    transform_.SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner,
                                       uint8_t frameMessages, uint32_t classIndex) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    raw->frameMessages_ = frameMessages;
    raw->classIndex_ = classIndex;
    components_.push_back(std::move(c));
    // Must stay parallel to components_: FirstOwn reads both lists with one index.
    componentClasses_.push_back(classIndex);
    Engine& e = Engine::Current();
    e.MarkOrderDirty();
    // On an inactive object the component waits until RefreshActiveInHierarchy turns the object
    // on.
    if (activeInHierarchy_) e.ActivateComponent(raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    // With duplicate names the first in depth-first order wins, persistent scene before active
    // scene; null if none matches.
    return Engine::Current().FindFirstObject([&](const GameObject& g) { return *g.name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::Current().FindFirstObject([&](const GameObject& g) { return *g.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachObject([&](GameObject& g) {
        if (*g.tag_ == tag) out.push_back(&g);
    });
    return out;
}

}  // namespace engine
