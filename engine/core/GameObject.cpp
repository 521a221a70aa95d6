#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name, GameObject* parent) {
    return Engine::Current().NewObject(std::move(name), parent, true);
}

void GameObject::SetActive(bool active) {
    if (isTemplate_ && active) {
        Debug::LogWarning("GameObject: template '" + name_ + "' stays inactive; Instantiate it instead");
        return;
    }
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(!parent_ || parent_->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !isTemplate_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& e = Engine::Current();
    if (now) {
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
    componentClasses_.push_back(classIndex);
    Engine& e = Engine::Current();
    e.MarkOrderDirty();
    if (activeInHierarchy_) e.ActivateComponent(raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& g) {
        if (!found && g.name_ == name) found = &g;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& g) {
        if (!found && g.tag_ == tag) found = &g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachObject([&](GameObject& g) {
        if (g.tag_ == tag) out.push_back(&g);
    });
    return out;
}

}  // namespace engine
