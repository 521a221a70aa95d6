#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct ControllerTuning {
    float touchDistance = 1e-4f;   // a sweep this close to an obstacle has reached it
    float closingEpsilon = 1e-6f;  // closing slower than this per unit moved is sliding along
    float minimumMotion = 1e-6f;   // shorter remainders are dropped
    float groundNormalY = 0.5f;    // contact normals steeper than this are ground (or ceiling)
    int maxSweepSteps = 24;
    int maxSlides = 4;
};
constexpr ControllerTuning kTuning{};
constexpr std::size_t kSolidsRoom = 64;  // obstacles within one move's reach that fit without growing

struct SweepResult {
    float travel = 0;
    const PhysicsWorld::Solid* hit = nullptr;
    Vector3 point;
    Vector3 normal;
};

// Moves the shape along unit direction u for up to distance. The gap to a convex obstacle
// along a straight move is convex in the distance moved, so a Newton step on it never
// passes the obstacle, and an obstacle the move does not close on never gets in the way.
SweepResult Sweep(const Shape& self, const Vector3& u, float distance, const std::vector<PhysicsWorld::Solid>& solids,
                  std::vector<char>& ignored) {
    ignored.assign(solids.size(), 0);
    SweepResult r;
    float t = 0;
    for (int step = 0; step < kTuning.maxSweepSteps; ++step) {
        const Shape at = self.Translated(u * t);
        float advance = distance - t;
        int nearest = -1;
        for (std::size_t k = 0; k < solids.size(); ++k) {
            if (ignored[k]) continue;
            const ShapeGap g = MeasureGap(at, solids[k].shape);
            const float closing = -Vector3::Dot(u, g.normal);
            if (closing <= kTuning.closingEpsilon) {
                ignored[k] = 1;
                continue;
            }
            if (g.gap <= kTuning.touchDistance) {
                r.travel = t;
                r.hit = &solids[k];
                r.point = (g.pointA + g.pointB) * 0.5f;
                r.normal = g.normal;
                return r;
            }
            const float s = g.gap / closing;
            if (s < advance) {
                advance = s;
                nearest = static_cast<int>(k);
            }
        }
        t += advance;
        if (nearest < 0 || t >= distance) {
            r.travel = std::min(t, distance);
            return r;
        }
    }
    // Still closing in after every step (a grazing approach): stop where it is safe.
    r.travel = t;
    return r;
}

CollisionFlags FlagFor(const Vector3& normal) {
    if (normal.y > kTuning.groundNormalY) return CollisionFlags::Below;
    if (normal.y < -kTuning.groundNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

CharacterController::CharacterController(const CharacterController& other)
    : CapsuleShapedCollider(other), skinWidth_(other.skinWidth_) {}

void CharacterController::OnEnable() {
    reportedInactive_ = false;
    Collider::OnEnable();
}


CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        if (!reportedInactive_) {
            reportedInactive_ = true;
            Debug::LogWarning("CharacterController on '" + name() +
                              "': Move on a disabled or inactive controller does nothing");
        }
        return CollisionFlags::None;
    }
    if (!Finite(motion)) {
        Debug::LogWarning("CharacterController on '" + name() + "': a non-finite motion is ignored");
        return flags_ = CollisionFlags::None;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    Transform* t = transform();
    const Vector3 start = t->position();
    const Shape self = WorldShape();
    if (!self.IsFinite()) {
        Debug::LogWarning("CharacterController on '" + name() + "': its position or size is not finite; not moved");
        return flags_ = CollisionFlags::None;
    }

    // Whatever a slide can reach lies within the motion's length of where the move starts.
    Bounds reach = self.bounds();
    reach.Expand(2 * (motion.Magnitude() + skinWidth_));
    // Reused between moves so a steady frame allocates nothing; Move never runs inside another.
    static thread_local std::vector<PhysicsWorld::Solid> solids;
    static thread_local std::vector<char> ignored;
    if (solids.capacity() < kSolidsRoom) {
        solids.reserve(kSolidsRoom);
        ignored.reserve(kSolidsRoom);
    }
    world.CollectSolids(reach, *this, solids);

    CollisionFlags flags = CollisionFlags::None;
    Vector3 offset;
    Vector3 remaining = motion;
    for (int slide = 0; slide < kTuning.maxSlides; ++slide) {
        const float length = remaining.Magnitude();
        if (length < kTuning.minimumMotion) break;
        const Vector3 u = remaining / length;
        const SweepResult r = Sweep(self.Translated(offset), u, length, solids, ignored);
        offset += u * r.travel;
        if (!r.hit) break;
        flags |= FlagFor(r.normal);
        world.RecordMoveHit(*this, *r.hit->collider, r.point, r.normal);
        // Slide: what is left of the move, less the part pressing into the obstacle.
        const Vector3 rest = u * (length - r.travel);
        remaining = rest - r.normal * Vector3::Dot(rest, r.normal);
    }
    t->position(start + offset);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? offset / dt : Vector3::zero();
    flags_ = flags;
    return flags;
}

}  // namespace engine
