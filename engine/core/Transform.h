#pragma once
// Position, rotation and scale of a GameObject relative to its parent. World values
// are worked out from the parent chain when first asked for after a change, then kept.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Moves the object after its siblings: the UI draws it over them and presses reach it
    // first. Not for use while its parent's children are being walked (their activation).
    void SetAsLastSibling();
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    const Vector3& localPosition() const { return localPosition_; }
    void localPosition(const Vector3& p) {
        localPosition_ = p;
        Moved();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& q) {
        localRotation_ = q;
        Turned();
    }
    const Vector3& localScale() const { return localScale_; }
    void localScale(const Vector3& s) {
        localScale_ = s;
        Turned();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(const Vector3& e) { localRotation(Quaternion::Euler(e)); }

    // A root's world values are its local ones: read straight, they need no refresh.
    Vector3 position() const {
        if (!hasParent_) return localPosition_;
        Refresh();
        return worldPosition_;
    }
    void position(const Vector3& p);
    Quaternion rotation() const {
        if (!hasParent_) return localRotation_;
        Refresh();
        return worldRotation_;
    }
    void rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (!hasParent_) return localScale_;
        Refresh();
        return worldScale_;
    }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        position(p);
        rotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

    // Stamps of the latest change to this transform or an ancestor, from one counter shared by
    // all: any change at all, and changes to a rotation, a scale or the parent chain. A cache of
    // something worked out from the world values compares them to tell whether it still holds,
    // and whether a shift of position is all that happened.
    struct ChangeStamps {
        uint64_t any = 0;
        uint64_t turn = 0;
    };
    ChangeStamps WorldChangeStamps() const {
        if (!hasParent_) return {changed_, turned_};
        Refresh();
        return worldStamps_;
    }

private:
    friend class GameObject;
    friend class Engine;
    void CopyLocalFrom(const Transform& other) {
        localPosition_ = other.localPosition_;
        localRotation_ = other.localRotation_;
        localScale_ = other.localScale_;
        Turned();
    }
    void Moved() {
        changed_ = NextStamp();
        MarkStale();
    }
    void Turned() {
        changed_ = turned_ = NextStamp();
        MarkStale();
    }
    static uint64_t NextStamp() { return ++stampCounter_; }
    static inline uint64_t stampCounter_ = 0;
    // The world values below are kept between changes: a stale transform has stale
    // descendants, so marking stops where it meets one, and a refresh walks up only as far
    // as the first kept ancestor. They are worked out by the very steps a fresh walk of the
    // parent chain takes, so a kept value equals a fresh one to the bit.
    void MarkStale();
    // A new parent: what was kept from the old one holds no more.
    void Reparented(bool hasParent) {
        hasParent_ = hasParent;
        offsetKept_ = false;
        MarkStale();
    }
    void Refresh() const {
        if (stale_) RefreshFromParent();
    }
    void RefreshFromParent() const;

    // What a check for change and a read of the position need, together at the front: 64 bytes.
    bool hasParent_ = false;
    mutable bool stale_ = true;
    uint64_t changed_ = NextStamp();
    uint64_t turned_ = changed_;
    mutable ChangeStamps worldStamps_{};
    Vector3 localPosition_{};
    mutable Vector3 worldPosition_{};
    GameObject* owner_;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
    // The parent-space offset of the position, with the stamp of the local change it was made
    // for: a parent that only moved shifts its children by what they already hold.
    mutable bool offsetKept_ = false;
    mutable uint64_t keptChange_ = 0;
    mutable Vector3 worldOffset_{};
};

}  // namespace engine
