#pragma once
// A capsule that moves only when told: Move stops against solid colliders (triggers are
// passed through and reported), slides along what it meets axis by axis, and records
// whether it ended the move standing on something. The capsule stays upright whatever the
// transform's rotation. Its position may also be set through the transform directly.
#include <cstdint>

#include "engine/physics/CapsuleShapedCollider.h"

namespace engine {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

class CharacterController : public CapsuleShapedCollider {
public:
    CharacterController() = default;
    // A copy takes the settings; it has not moved yet.
    CharacterController(const CharacterController& other);

    // Moves by motion, stopping against solid colliders. A disabled or inactive controller
    // is not moved (logged once) and reports no flags.
    CollisionFlags Move(const Vector3& motion);
    // Whether the last Move ended pressed against something below.
    bool isGrounded() const { return Any(flags_ & CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // What the last Move achieved, per second of that frame.
    const Vector3& velocity() const { return velocity_; }

    // Solid colliders this close count as touched (grounded checks and collision contacts).
    float skinWidth() const { return skinWidth_; }
    void skinWidth(float w) {
        if (AcceptSize(w, "skinWidth")) skinWidth_ = w;
    }

    void OnEnable() override;

protected:
    ShapeRecipe Recipe(const WorldFrame& f) const override { return CapsuleRecipe(f, 1, true); }

private:
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    bool reportedInactive_ = false;
};

}  // namespace engine
