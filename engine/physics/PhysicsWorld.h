#pragma once
// The physics world of one engine. Colliders and bodies join it while enabled. Each fixed
// step it moves the bodies, finds contacts with a sweep and prune along z (the track
// axis, so the work grows with the objects near each other, not with all pairs), and
// sends the enter and exit messages to the components of each collider's own object.
//
// Which pairs count: at least one side must have a Rigidbody (kinematic or not) or be a
// CharacterController, as in Unity; colliders sharing one body never meet. A pair with a
// trigger on either side is a trigger contact while the shapes overlap (OnTriggerEnter,
// then OnTriggerExit when they part); two solid colliders make a collision contact while
// they touch (OnCollisionEnter once per touch).
//
// Messages of a step go out after all contacts are found: exits, then enters, each in the
// order the pairs' colliders joined the world (the earlier collider's object first). A
// contact whose collider left the world or whose object went inactive or is being
// destroyed earlier in the same dispatch is skipped. As in Unity, disabled components
// still get contact messages; Start runs first for those about to start.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorld : public IEngineModule {
public:
    // The current engine's world, made and registered on first use; it goes away with that engine.
    static PhysicsWorld& Get();
    // Null when no engine runs or nothing has used physics yet.
    static PhysicsWorld* TryGet();

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnPhysicsStep() override;
    void OnEngineDestroyed() override;
    // One fixed step of deltaTime seconds: bodies move, contacts are found, messages sent.
    void Step(float deltaTime);

    const Vector3& gravity() const { return gravity_; }
    void gravity(const Vector3& g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void queriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // The nearest hit; ties go to the collider that joined first. Shapes are read fresh.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) const;

    std::size_t colliderCount() const { return proxies_.size() - deadProxies_; }
    std::size_t contactCount() const { return contacts_.size(); }
    // Shape tests the last step made after the broad phase: what sweep and prune let through.
    std::size_t pairTestsLastStep() const { return pairTests_; }

    // For the physics components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    // relink re-reads which body the colliders below belong to; not while objects are torn down.
    void Remove(Rigidbody& body, bool relink);
    struct Solid {
        Collider* collider;
        Shape shape;
    };
    // Solid colliders whose shapes reach into area, leaving out the mover's own object and its children.
    void CollectSolids(const Bounds& area, const CharacterController& mover, std::vector<Solid>& out) const;
    // A Move stopped against other: a collision contact at the next step even if they part before it.
    void RecordMoveHit(const CharacterController& mover, Collider& other, const Vector3& point, const Vector3& normal);
    // The nearest registered body on the object or its ancestors.
    static Rigidbody* FindBody(const GameObject* object);

private:
    struct Proxy {
        // What the sweep reads, first.
        float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;  // bounds grown by margin
        uint64_t serial = 0;
        float margin = 0;
        bool controller = false;
        bool trigger = false;
        bool dynamic = false;
        bool skip = false;  // being destroyed or a broken shape: takes part in nothing
        Rigidbody* body = nullptr;  // resolved each step
        Collider* collider = nullptr;  // null once it left; compacted at the next step
        GameObject* object = nullptr;  // the collider's, kept here to fetch it early
        const Transform* transform = nullptr;  // the object's
        int bodySlot = -1;  // with bodySerial: the body it belongs to, if that is still registered
        uint64_t bodySerial = 0;
        // The world shape as of the stamps below, with its bounds before the margin and what it
        // is made from: most colliders only move between steps, and then the shape is made
        // afresh from the recipe here without reading the collider.
        Shape shape;
        Vector3 lo, hi;
        Collider::ShapeRecipe recipe;
        Transform::ChangeStamps kept;
        uint32_t settings = 0;  // the collider's shape settings the recipe is for
        bool recipeKept = false;
        bool finite = false;
    };
    struct Contact {
        uint64_t first = 0;  // serials, first < second
        uint64_t second = 0;
        Collider* a = nullptr;  // the one with serial first
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point;
        Vector3 normal;  // from b towards a
    };
    enum class EventKind : uint8_t { TriggerExit, TriggerEnter, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        uint64_t serialA;
        uint64_t serialB;
        Vector3 point;
        Vector3 normal;
    };
    struct MoveHit {
        const Collider* mover;
        uint64_t moverSerial;
        Collider* other;
        uint64_t otherSerial;
        Vector3 point;
        Vector3 normal;  // from other towards the mover
    };
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };
    struct BodySlot {
        Rigidbody* body = nullptr;
        uint64_t serial = 0;
    };

    explicit PhysicsWorld(Engine& engine);
    static bool ContactLess(const Contact& x, const Contact& y);
    void SortFound();
    void MoveBodies(float deltaTime);
    void RefreshProxies();
    // Brings the proxy's shape up to its transform and its collider's settings.
    static void RefreshShape(Proxy& p);
    // The collider's shape as its transform is now, as Collider::WorldShape gives it.
    static Shape FreshShape(const Proxy& p);
    void SortProxies();
    void FindContacts();
    // Shapes of a pair the broad phase let through (p before q in the sweep); adds the contact.
    void TestPair(const Proxy& p, const Proxy& q);
    void AddMoveHits();
    void CollectEvents();
    void Dispatch();
    void Deliver(const Event& e);
    void DropContactsOf(uint64_t serial);
    void Link(Proxy& p);
    void RelinkBodiesUnder(GameObject* root);
    Rigidbody* BodyOf(const Proxy& p) const;
    Proxy* LiveProxy(const Collider* c);

    static std::unique_ptr<PhysicsWorld> instance_;

    Engine* engine_;
    Vector3 gravity_;
    bool queriesHitTriggers_ = true;
    uint64_t nextSerial_ = 1;
    uint64_t nextBodySerial_ = 1;
    std::vector<Proxy> proxies_;  // sorted by (minZ, serial) after each step
    std::size_t deadProxies_ = 0;
    bool indicesStale_ = false;  // proxies were dropped: every collider's index needs rewriting
    std::vector<BodySlot> bodies_;
    std::vector<int> freeBodySlots_;
    std::vector<Contact> contacts_;  // the last step's, sorted
    std::vector<Contact> found_;     // this step's, while they are being found
    std::vector<uint32_t> dynamic_;  // this step's proxies with a body or a controller, in sweep order
    std::vector<Contact> sortedScratch_;
    std::vector<SortKey> sortKeys_;
    std::vector<SortKey> sortKeysScratch_;
    std::vector<MoveHit> moveHits_;
    std::vector<Event> events_;
    std::vector<Event> enterEvents_;
    std::vector<GameObject*> relinkStack_;  // RelinkBodiesUnder's walk; kept for its room
    std::size_t pairTests_ = 0;
};

}  // namespace engine
