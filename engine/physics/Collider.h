#pragma once
// Base of every collider. A collider is in the physics world while it is enabled on an
// active object; leaving (disable, deactivation, destruction) ends its contacts without
// exit messages, and coming back inside a volume gives a fresh enter.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Ray.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

class Collider : public Component {
public:
    Collider() = default;
    // A copy takes the settings only; it joins the world when its own object wakes.
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool on) { isTrigger_ = on; }
    // World-space box around the collider as its transform is now.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The nearest enabled Rigidbody on this object or one of its ancestors.
    Rigidbody* attachedRigidbody() const;
    // Casts against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The collider as the physics world tests it, from the transform as it is now. Kept from
    // the last call while neither the transform chain nor a shape setting changed; a change of
    // position alone moves the kept shape without working out rotation and scale again.
    Shape WorldShape() const {
        if (shapeKept_ && gameObject()->transform()->WorldChangeStamps().any == keptStamps_.any) return keptShape_;
        return RebuildShape();
    }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The transform's world values, read once for a shape.
    struct WorldFrame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 Point(const Vector3& local) const { return position + rotation * Vector3::Scale(scale, local); }
    };
    WorldFrame frame() const;
    // How the world shape is made from the transform's world position: the centre at position
    // + offset, the two ends at centre -/+ extent (a box's corners, a capsule's core ends, a
    // sphere's centre twice), swollen by radius. Built in this order, a shape made again at a
    // new position is the very one a fresh computation gives.
    struct ShapeRecipe {
        Shape::Kind kind = Shape::Kind::Box;
        Vector3 offset;
        Vector3 extent;
        float radius = 0;
        Shape At(const Vector3& position) const {
            const Vector3 c = position + offset;
            if (kind == Shape::Kind::Sphere) return Shape::Sphere(c, radius);
            return {kind, c - extent, c + extent, radius};
        }
    };
    virtual ShapeRecipe Recipe(const WorldFrame& f) const = 0;
    // World box around a local box; rotated boxes are tested by that box.
    static ShapeRecipe BoxRecipe(const WorldFrame& f, const Vector3& center, const Vector3& size);
    // The offset of a local point from the transform's world position.
    static Vector3 Offset(const WorldFrame& f, const Vector3& local) { return f.rotation * Vector3::Scale(f.scale, local); }
    // Subclasses call this from every setting that changes the shape.
    void ShapeChanged() {
        shapeKept_ = false;
        ++shapeSettings_;
    }
    // Logs and refuses a negative or non-finite size setting.
    bool AcceptSize(float value, std::string_view what) const;

private:
    friend class PhysicsWorld;
    Shape RebuildShape() const;
    uint64_t serial_ = 0;  // non-zero while in the world; a new one each time it joins
    int proxy_ = -1;
    bool isTrigger_ = false;
    bool reportedBadShape_ = false;
    // Counts the shape settings' changes: the physics world keeps its own copy of the recipe.
    uint32_t shapeSettings_ = 0;
    // The last world shape, what it was made from, and the transform stamps it holds for.
    mutable bool shapeKept_ = false;
    mutable ShapeRecipe keptRecipe_;
    mutable Shape keptShape_;
    mutable Transform::ChangeStamps keptStamps_;
};

}  // namespace engine
