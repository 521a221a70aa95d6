/*
 * Ties transforms into a tree through their owning GameObjects and works out world values lazily.
 * A setter stores a local value, takes a new stamp and marks the subtree stale; the next world
 * read goes to RefreshFromParent, which refreshes the parent first and then combines its values
 * with the local ones. World setters convert through the parent and store only local values, so
 * the world fields are no more than a cache. SetParent relinks through the engine's Detach and
 * Attach, then restores the world pose if asked.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

const Object* detail::OwnerOf(const Transform* transform) { return transform->gameObject(); }

Transform* Transform::parent() const { return owner_->parent_ ? owner_->parent_->transform() : nullptr; }

void Transform::SetAsLastSibling() {
    Engine& e = Engine::Current();
    GameObject* p = owner_->parent_;
    e.Detach(owner_);
    e.Attach(owner_, p);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* p = newParent ? newParent->owner_ : nullptr;
    if (p == owner_->parent_) return;
    for (GameObject* a = p; a; a = a->parent_) {
        if (a == owner_) return;  // would make a cycle
    }
    // Read while the old parent chain still stands; after Attach the same calls would answer for
    // the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Engine& e = Engine::Current();
    e.Detach(owner_);
    // The scene pointer is kept per object, so a move to another scene rewrites the whole subtree.
    // With no new parent the scene stays as it was.
    if (p && p->scene_ != owner_->scene_) {
        std::vector<GameObject*> stack{owner_};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = p->scene_;
            for (GameObject* c : g->children_) stack.push_back(c);
        }
    }
    e.Attach(owner_, p);
    Turned();
    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        Vector3 ps = p ? p->transform()->lossyScale() : Vector3::one();
        // Per axis, local is world over parent: a world scale of 2 under a parent scale of 4
        // stores 0.5. Where the parent has 0 there is no quotient, and the world value is stored
        // as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        Turned();
    }
    owner_->RefreshActiveInHierarchy(!p || p->activeInHierarchy_);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return owner_->children_[static_cast<std::size_t>(index)]->transform();
}

// Searches direct children only, one level per path part, and takes the first sibling with a
// matching name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* c : at->owner_->children_) {
            if (*c->name_ == part) {
                next = c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return t;
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

void Transform::position(const Vector3& world) {
    const Transform* p = hasParent_ ? parent() : nullptr;
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Moved();
}

void Transform::rotation(const Quaternion& world) {
    const Transform* p = parent();
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
    Turned();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    // Undoes TransformPoint in reverse order. With position 10, scale 2 and no rotation, local 3
    // maps to 16, and 16 comes back as (16 - 10) / 2 = 3. An axis scaled to 0 has lost its
    // coordinate and reads 0.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (!hasParent_) {
        // A root's world values are its local ones: the same sums, without the parent look-ups.
        localPosition_ = localPosition_ + (space == Space::World ? delta : localRotation_ * delta);
        Moved();
        return;
    }
    if (space == Space::World) {
        position(position() + delta);
    } else {
        position(position() + rotation() * delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        localRotation_ = localRotation_ * q;
        Turned();
    } else {
        rotation(q * rotation());
    }
}

void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (GameObject* c : owner_->children_) c->transform_.MarkStale();
}

void Transform::RefreshFromParent() const {
    const GameObject* up = owner_->parent_;
    if (!up) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldStamps_ = {changed_, turned_};
    } else {
        const Transform& p = up->transform_;
        p.Refresh();
        // Stamps only grow, so a later turn anywhere above raises this maximum. Say this child
        // last changed and turned at 7 and its parent, turned at 5, moves at 9: turn stays 7 and
        // keptChange_ is still 7, so the kept offset is reused and only the sum below is redone,
        // while the any stamp becomes 9.
        const uint64_t turn = std::max(turned_, p.worldStamps_.turn);
        if (!offsetKept_ || turn != worldStamps_.turn || changed_ != keptChange_) {
            worldRotation_ = p.worldRotation_ * localRotation_;
            worldScale_ = Vector3::Scale(p.worldScale_, localScale_);
            worldOffset_ = p.worldRotation_ * Vector3::Scale(p.worldScale_, localPosition_);
            offsetKept_ = true;
            keptChange_ = changed_;
        }
        worldPosition_ = p.worldPosition_ + worldOffset_;
        worldStamps_ = {std::max(changed_, p.worldStamps_.any), turn};
    }
    stale_ = false;
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left alone.
    if (dir.SqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
