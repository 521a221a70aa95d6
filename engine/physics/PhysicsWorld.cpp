/*
 * Keeps the colliders and bodies of one engine and runs the physics step: bodies move, a proxy per
 * collider is refreshed, the proxies are sorted along z and swept for touching pairs, and the
 * pairs are compared with the last step's contacts to make events. Colliders may join or leave at
 * other times, even from a handler, so each stay has its own serial, and contacts and events are
 * matched by serial. Ray and controller queries walk the same proxies but take shapes from the
 * transforms as they are at the call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct WorldTuning {
    Vector3 gravity{0, -9.81f, 0};
    float contactSlop = 0.01f;   // solid colliders closer than this touch
    int sortShiftsPerProxy = 8;  // past this many insertion-sort shifts a full sort is cheaper
    std::size_t radixSortMinContacts = 64;  // fewer contacts sort faster by comparison
    std::size_t prefetchAhead = 8;          // proxies between a memory request and its use
};
constexpr WorldTuning kTuning{};

// The serial settles ties, so equal minZ values still give one fixed order: at minZ 1.0, serial 4
// comes before serial 7.
bool ProxyLess(float az, uint64_t as, float bz, uint64_t bs) { return az < bz || (az == bz && as < bs); }

}  // namespace

std::unique_ptr<PhysicsWorld> PhysicsWorld::instance_;

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Current();
    if (instance_ && instance_->engine_ == &engine) return *instance_;
    if (instance_) {
        Debug::LogWarning("PhysicsWorld: the engine changed without the old one going away; starting afresh");
    }
    instance_.reset(new PhysicsWorld(engine));
    engine.AddModule(instance_.get());
    return *instance_;
}

// Unlike Get, this makes no world: the answer is null without an engine, without a world, or when
// the world belongs to another engine.
PhysicsWorld* PhysicsWorld::TryGet() {
    Engine* engine = Engine::TryCurrent();
    return (instance_ && engine && instance_->engine_ == engine) ? instance_.get() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), gravity_(kTuning.gravity) {}

PhysicsWorld::~PhysicsWorld() {
    // The components still around must not reach back into a world that is gone.
    for (Proxy& p : proxies_) {
        if (p.collider) {
            p.collider->serial_ = 0;
            p.collider->proxy_ = -1;
        }
    }
    for (BodySlot& s : bodies_) {
        if (s.body) s.body->slot_ = -1;
    }
    engine_->RemoveModule(this);
}

void PhysicsWorld::OnPhysicsStep() { Step(Time::deltaTime()); }

void PhysicsWorld::OnEngineDestroyed() {
    // The reset deletes this object, so no member may be used after it. The destructor still calls
    // engine_, which has to be alive at this point.
    if (instance_.get() == this) instance_.reset();
}

// ---- membership ---------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    if (c.serial_ != 0) return;
    // A new serial for each stay keeps contacts and events of an earlier stay from matching this
    // one.
    c.serial_ = nextSerial_++;
    c.proxy_ = static_cast<int>(proxies_.size());
    Proxy p;
    p.collider = &c;
    p.object = c.gameObject();
    p.transform = p.object->transform();
    p.serial = c.serial_;
    p.controller = ComponentCast<CharacterController>(&c) != nullptr;
    // Sorted in at the next step; until then nothing reads its bounds.
    p.minZ = p.maxZ = Mathf::Infinity;
    p.skip = true;
    Link(p);
    proxies_.push_back(p);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.serial_ == 0) return;
    if (Proxy* p = LiveProxy(&c)) {
        // The entry is only marked here and erased at the next RefreshProxies; erasing now would
        // shift the later proxies and make the indices held by their colliders wrong.
        p->collider = nullptr;
        ++deadProxies_;
    }
    const uint64_t serial = c.serial_;
    DropContactsOf(serial);
    // These hits hold raw pointers that AddMoveHits follows, so they must not outlast the
    // collider's stay in the world.
    std::erase_if(moveHits_, [&](const MoveHit& h) { return h.moverSerial == serial || h.otherSerial == serial; });
    c.serial_ = 0;
    c.proxy_ = -1;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    int slot;
    if (!freeBodySlots_.empty()) {
        slot = freeBodySlots_.back();
        freeBodySlots_.pop_back();
    } else {
        slot = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    // Slots are reused, so a link is a slot plus a serial. If the body in slot 3 with serial 5
    // leaves and another takes the slot with serial 9, a proxy still holding (3, 5) gets null from
    // BodyOf, not the newcomer.
    bodies_[static_cast<std::size_t>(slot)] = {&body, nextBodySerial_++};
    body.slot_ = slot;
    // Colliders below may have been linked to a body further up; this one can now be the nearest.
    RelinkBodiesUnder(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body, bool relink) {
    if (body.slot_ < 0) return;
    bodies_[static_cast<std::size_t>(body.slot_)] = {};
    freeBodySlots_.push_back(body.slot_);
    body.slot_ = -1;
    body.hasTarget_ = false;
    // Without the relink, proxies keep pointing at the cleared slot and BodyOf gives null for
    // them, even where an ancestor has a body of its own.
    if (relink) RelinkBodiesUnder(body.gameObject());
}

// Searches g itself first and then its ancestors. Bodies without a slot are passed over, so one
// that is not in the world does not hide one higher up.
Rigidbody* PhysicsWorld::FindBody(const GameObject* g) {
    for (; g; g = g->parent()) {
        for (const auto& comp : g->components()) {
            if (auto* b = ComponentCast<Rigidbody>(comp.get()); b && b->slot_ >= 0) return b;
        }
    }
    return nullptr;
}

void PhysicsWorld::Link(Proxy& p) {
    Rigidbody* b = FindBody(p.collider->gameObject());
    p.bodySlot = b ? b->slot_ : -1;
    p.bodySerial = b ? bodies_[static_cast<std::size_t>(b->slot_)].serial : 0;
}

// Visits the whole subtree, also below other bodies; Link looks for the nearest body afresh, so
// colliders under a nearer one keep it.
void PhysicsWorld::RelinkBodiesUnder(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*>& stack = relinkStack_;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (const auto& comp : g->components()) {
            if (auto* c = ComponentCast<Collider>(comp.get())) {
                if (Proxy* p = LiveProxy(c)) Link(*p);
            }
        }
        for (GameObject* child : g->children()) stack.push_back(child);
    }
}

Rigidbody* PhysicsWorld::BodyOf(const Proxy& p) const {
    if (p.bodySlot < 0) return nullptr;
    const BodySlot& s = bodies_[static_cast<std::size_t>(p.bodySlot)];
    return s.serial == p.bodySerial ? s.body : nullptr;
}

// The index in the collider is trusted only if the entry there points back to the same collider;
// otherwise the answer is null.
PhysicsWorld::Proxy* PhysicsWorld::LiveProxy(const Collider* c) {
    if (c->serial_ == 0 || c->proxy_ < 0 || static_cast<std::size_t>(c->proxy_) >= proxies_.size()) return nullptr;
    Proxy& p = proxies_[static_cast<std::size_t>(c->proxy_)];
    return p.collider == c ? &p : nullptr;
}

void PhysicsWorld::DropContactsOf(uint64_t serial) {
    std::erase_if(contacts_, [&](const Contact& k) { return k.first == serial || k.second == serial; });
}

// ---- the step -----------------------------------------------------------------------

void PhysicsWorld::Step(float deltaTime) {
    // The order matters: shapes are read after the bodies moved, the sweep needs sorted proxies,
    // and move hits come after the sweep so that its contact wins when both found the same pair.
    // Handlers run last, when the new contacts are already in place.
    MoveBodies(deltaTime);
    RefreshProxies();
    SortProxies();
    FindContacts();
    AddMoveHits();
    CollectEvents();
    Dispatch();
}

void PhysicsWorld::MoveBodies(float dt) {
    for (const BodySlot& s : bodies_) {
        Rigidbody* b = s.body;
        if (!b) continue;
        Transform* t = b->transform();
        // A target is used once and replaces gravity and velocity for this step, for kinematic
        // bodies too.
        if (b->hasTarget_) {
            b->hasTarget_ = false;
            t->position(b->target_);
            continue;
        }
        if (b->isKinematic_) continue;
        // Velocity changes before position. From rest with gravity -9.81 and dt 0.02, velocity
        // becomes -0.1962 and the body drops 0.003924 in the first step.
        if (b->useGravity_) b->velocity_ += gravity_ * dt;
        if (b->velocity_ != Vector3::zero()) t->position(t->position() + b->velocity_ * dt);
    }
}

void PhysicsWorld::RefreshShape(Proxy& p) {
    const Transform::ChangeStamps now = p.transform->WorldChangeStamps();
    const Collider* c = p.collider;
    // An unchanged turn stamp with the same settings means at most the position differs, so the
    // kept recipe still holds. If the any stamp is equal too, shape, box and finite flag all stay
    // as they are.
    if (p.recipeKept && p.settings == c->shapeSettings_ && now.turn == p.kept.turn) {
        if (now.any == p.kept.any) return;
        // Built as the collider builds a moved shape, so it is the very one it would give.
        p.shape = p.recipe.At(p.transform->position());
    } else {
        // WorldShape has to be called before keptRecipe_ is copied, since the call may rebuild
        // that recipe.
        p.shape = c->WorldShape();
        p.recipe = c->keptRecipe_;
        p.settings = c->shapeSettings_;
        p.recipeKept = true;
    }
    p.kept = now;
    p.finite = p.shape.IsFinite();
    const Bounds bb = p.shape.bounds();
    p.lo = bb.min();
    p.hi = bb.max();
}

// Makes the same choice as RefreshShape but leaves the proxy alone, so const queries can ask
// between steps, after transforms have moved.
Shape PhysicsWorld::FreshShape(const Proxy& p) {
    const Transform::ChangeStamps now = p.transform->WorldChangeStamps();
    if (p.recipeKept && p.settings == p.collider->shapeSettings_ && now.turn == p.kept.turn) {
        return now.any == p.kept.any ? p.shape : p.recipe.At(p.transform->position());
    }
    return p.collider->WorldShape();
}

void PhysicsWorld::RefreshProxies() {
    if (deadProxies_ > 0) {
        // Erasing shifts the proxies behind, so the indices in the colliders are wrong until
        // SortProxies writes them back; LiveProxy must not be relied on in between.
        std::erase_if(proxies_, [](const Proxy& p) { return p.collider == nullptr; });
        deadProxies_ = 0;
        indicesStale_ = true;
    }
    const std::size_t n = proxies_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Colliders and their objects lie scattered on the heap; each read is a cache miss
        // unless it is asked for a few proxies ahead.
        if (i + kTuning.prefetchAhead < n) {
            const Proxy& ahead = proxies_[i + kTuning.prefetchAhead];
            __builtin_prefetch(&ahead.collider->shapeSettings_);
            ahead.object->PrefetchState();
        }
        Proxy& p = proxies_[i];
        Collider* c = p.collider;
        // Start as skipped with infinite z, so each early continue below leaves the proxy at the
        // end of the sorted list and out of the sweep.
        p.skip = true;
        p.minZ = p.maxZ = Mathf::Infinity;
        if (p.object->destroyPending()) {
            // Going away at the end of the frame: its contacts end now, silently.
            DropContactsOf(p.serial);
            continue;
        }
        RefreshShape(p);
        if (!p.finite) {
            // The flag keeps the warning from being logged again at every step.
            if (!c->reportedBadShape_) {
                c->reportedBadShape_ = true;
                Debug::LogWarning("Physics: the collider on '" + c->name() +
                                  "' has a non-finite position or size; it is left out of contacts");
            }
            continue;
        }
        p.skip = false;
        p.trigger = c->isTrigger();
        p.body = BodyOf(p);
        // A controller counts as dynamic even without a Rigidbody.
        p.dynamic = p.controller || p.body;
        // Both boxes of a pair are grown, so the sweep lets through more than TestPair accepts.
        // Two solids 0.015 apart with margins of 0.01 overlap as grown boxes, but 0.015 is above
        // the larger margin and the pair is refused.
        p.margin = kTuning.contactSlop;
        if (p.controller) p.margin = std::max(p.margin, static_cast<CharacterController*>(c)->skinWidth());
        p.minX = p.lo.x - p.margin;
        p.maxX = p.hi.x + p.margin;
        p.minY = p.lo.y - p.margin;
        p.maxY = p.hi.y + p.margin;
        p.minZ = p.lo.z - p.margin;
        p.maxZ = p.hi.z + p.margin;
    }
}

void PhysicsWorld::SortProxies() {
    // Between steps most things keep their place along the track, so insertion sort does
    // nearly no work; a shuffled list (a fresh scene) falls back to a full sort.
    // Only the proxies that moved get their index written back: touching every collider
    // each step costs a cache miss apiece once the scene outgrows the cache.
    const std::size_t n = proxies_.size();
    // With 100 proxies, 864 shifts are allowed before the full sort takes over.
    long long budget = static_cast<long long>(n) * kTuning.sortShiftsPerProxy + 64;
    bool sorted = true;
    for (std::size_t i = 1; i < n && sorted; ++i) {
        if (!ProxyLess(proxies_[i].minZ, proxies_[i].serial, proxies_[i - 1].minZ, proxies_[i - 1].serial)) continue;
        Proxy moving = proxies_[i];
        std::size_t j = i;
        while (j > 0 && ProxyLess(moving.minZ, moving.serial, proxies_[j - 1].minZ, proxies_[j - 1].serial)) {
            proxies_[j] = proxies_[j - 1];
            --j;
            if (--budget < 0) {
                sorted = false;
                break;
            }
        }
        // This also runs when the budget is spent: the shifts left a duplicate at j, and without
        // the write the moving proxy would be lost before the full sort.
        proxies_[j] = moving;
        if (sorted) {
            // Only places j to i changed hands, so only these indices need writing.
            for (std::size_t k = j; k <= i; ++k) proxies_[k].collider->proxy_ = static_cast<int>(k);
        }
    }
    if (!sorted || indicesStale_) {
        if (!sorted) {
            std::sort(proxies_.begin(), proxies_.end(),
                      [](const Proxy& x, const Proxy& y) { return ProxyLess(x.minZ, x.serial, y.minZ, y.serial); });
        }
        // After a full sort or an erase any proxy may have a new place, so all indices are
        // written.
        for (std::size_t i = 0; i < n; ++i) proxies_[i].collider->proxy_ = static_cast<int>(i);
        indicesStale_ = false;
    }
}

void PhysicsWorld::FindContacts() {
    found_.clear();
    pairTests_ = 0;
    // A pair counts only with a side that has a body or is a controller, and few have: any
    // other proxy need look at just those after it, in the order the full sweep meets them.
    dynamic_.clear();
    const std::size_t n = proxies_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Indices go in ascending, so dynamic_ is in minZ order too and the loop over it may stop
        // at the first entry that starts too far away.
        if (!proxies_[i].skip && proxies_[i].dynamic) dynamic_.push_back(static_cast<uint32_t>(i));
    }
    std::size_t nextDynamic = 0;  // the first entry of dynamic_ past i
    for (std::size_t i = 0; i < n; ++i) {
        while (nextDynamic < dynamic_.size() && dynamic_[nextDynamic] <= i) ++nextDynamic;
        const Proxy& p = proxies_[i];
        if (p.skip) continue;
        // Skipped proxies sort last (their minZ is infinite), so both loops stop by themselves.
        if (p.dynamic) {
            // Looking only at later proxies meets a pair once. They start no lower than p, so minZ
            // alone decides: if p spans 0 to 2, one starting at 1.5 is tested and one at 2.3 ends
            // the loop.
            for (std::size_t j = i + 1; j < n && proxies_[j].minZ <= p.maxZ; ++j) {
                if (!proxies_[j].skip) TestPair(p, proxies_[j]);
            }
        } else {
            for (std::size_t k = nextDynamic; k < dynamic_.size(); ++k) {
                const Proxy& q = proxies_[dynamic_[k]];
                if (!(q.minZ <= p.maxZ)) break;
                TestPair(p, q);
            }
        }
    }
}

void PhysicsWorld::TestPair(const Proxy& p, const Proxy& q) {
    // Colliders of one body never touch each other. The null check keeps two colliders without a
    // body, such as a controller and a wall, from counting as one body.
    if (p.body && p.body == q.body) return;
    // Only x and y are compared, since the sweep has already settled z.
    if (p.maxX < q.minX || q.maxX < p.minX || p.maxY < q.minY || q.maxY < p.minY) return;
    ++pairTests_;
    const bool trigger = p.trigger || q.trigger;
    const ShapeGap g = MeasureGap(p.shape, q.shape);
    // Triggers need a real overlap, a negative gap, while solids touch within the larger margin: a
    // gap of 0.005 is a contact for solids and none for a trigger. The negated tests also refuse a
    // NaN gap.
    if (trigger ? !(g.gap < 0) : !(g.gap <= std::max(p.margin, q.margin))) return;
    Contact k;
    k.trigger = trigger;
    k.point = (g.pointA + g.pointB) * 0.5f;
    // The lower serial goes first, so a pair has the same key at each step whichever way the sweep
    // met it. The normal runs from second to first and is turned round when the sides swap.
    if (p.serial < q.serial) {
        k.first = p.serial, k.second = q.serial, k.a = p.collider, k.b = q.collider, k.normal = g.normal;
    } else {
        k.first = q.serial, k.second = p.serial, k.a = q.collider, k.b = p.collider, k.normal = -g.normal;
    }
    found_.push_back(k);
}

void PhysicsWorld::AddMoveHits() {
    for (const MoveHit& h : moveHits_) {
        const Proxy* pm = LiveProxy(h.mover);
        const Proxy* po = LiveProxy(h.other);
        // Either side may have changed since the move, so both are looked up again. The gap is not
        // measured: a wall touched during a move counts even if the controller has since slid
        // away.
        if (!pm || !po || pm->skip || po->skip || h.other->isTrigger()) continue;
        Contact k;
        k.point = h.point;
        if (h.moverSerial < h.otherSerial) {
            k.first = h.moverSerial, k.second = h.otherSerial, k.a = pm->collider, k.b = h.other, k.normal = h.normal;
        } else {
            k.first = h.otherSerial, k.second = h.moverSerial, k.a = h.other, k.b = pm->collider, k.normal = -h.normal;
        }
        found_.push_back(k);
    }
    moveHits_.clear();
}

// The trigger flag is part of the key. If a touching pair (3, 8) turns from solid to trigger, the
// solid contact ends silently and (3, 8, trigger) is a new one that gives an enter.
bool PhysicsWorld::ContactLess(const Contact& x, const Contact& y) {
    return std::tie(x.first, x.second, x.trigger) < std::tie(y.first, y.second, y.trigger);
}

void PhysicsWorld::SortFound() {
    // A radix sort on (first, second, trigger) keeps this step linear in the contacts; it is
    // stable, so of two equal contacts the one found first (the sweep's, not a move hit's) stays.
    const int serialBits = std::bit_width(nextSerial_);
    if (found_.size() < kTuning.radixSortMinContacts) {
        for (std::size_t i = 1; i < found_.size(); ++i) {
            const Contact k = found_[i];
            std::size_t j = i;
            // The strict comparison never moves a contact past an equal one, which keeps this
            // short sort stable as well.
            for (; j > 0 && ContactLess(k, found_[j - 1]); --j) found_[j] = found_[j - 1];
            found_[j] = k;
        }
        return;
    }
    // The key holds two serials and the trigger bit, so serials of up to 31 bits fit (63 in all);
    // at 32 bits it would need 65.
    if (2 * serialBits + 1 > 64) {
        std::stable_sort(found_.begin(), found_.end(), ContactLess);
        return;
    }
    sortKeys_.resize(found_.size());
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const Contact& k = found_[i];
        // Comparing keys as numbers gives the order of ContactLess. With 4 serial bits, (3, 8,
        // trigger) packs to 96 + 16 + 1 = 113.
        sortKeys_[i] = {(k.first << (serialBits + 1)) | (k.second << 1) | (k.trigger ? 1u : 0u),
                        static_cast<uint32_t>(i)};
    }
    sortKeysScratch_.resize(sortKeys_.size());
    constexpr int kDigitBits = 8;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    // Passes go from the lowest digit up, each keeping the order of the one before among equal
    // digits. Serials of 10 bits make a 21-bit key and take three passes.
    for (int shift = 0; shift < 2 * serialBits + 1; shift += kDigitBits) {
        std::size_t start[kBuckets] = {};
        for (const SortKey& e : sortKeys_) ++start[(e.key >> shift) & (kBuckets - 1)];
        std::size_t sum = 0;
        // Turns the counts into the first output place of each bucket: 2, 0, 3 becomes 0, 2, 2.
        for (std::size_t& c : start) sum += std::exchange(c, sum);
        for (const SortKey& e : sortKeys_) sortKeysScratch_[start[(e.key >> shift) & (kBuckets - 1)]++] = e;
        sortKeys_.swap(sortKeysScratch_);
    }
    sortedScratch_.clear();
    // The passes moved only small keys; each contact is copied once, here, through its index.
    for (const SortKey& e : sortKeys_) sortedScratch_.push_back(found_[e.index]);
    found_.swap(sortedScratch_);
}

void PhysicsWorld::CollectEvents() {
    SortFound();
    // Equal contacts are neighbours after the sort, and unique keeps the first of them.
    found_.erase(
        std::unique(found_.begin(), found_.end(),
                    [](const Contact& x, const Contact& y) { return !ContactLess(x, y) && !ContactLess(y, x); }),
        found_.end());
    events_.clear();
    enterEvents_.clear();
    auto event = [](EventKind kind, const Contact& k) {
        // The event carries Refs and both serials, so Deliver can tell whether each collider is
        // still in the same stay.
        return Event{kind, Ref<Collider>(k.a), Ref<Collider>(k.b), k.first, k.second, k.point, k.normal};
    };
    std::size_t i = 0, j = 0;
    // Walks two sorted lists side by side. With old triggers (1,2), (1,5) and new ones (1,5),
    // (2,3), pair (1,2) gives an exit, (1,5) nothing and (2,3) an enter.
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && ContactLess(contacts_[i], found_[j]))) {
            // A solid contact that ends makes no event.
            if (contacts_[i].trigger) events_.push_back(event(EventKind::TriggerExit, contacts_[i]));
            ++i;
        } else if (i == contacts_.size() || ContactLess(found_[j], contacts_[i])) {
            const Contact& k = found_[j];
            enterEvents_.push_back(event(k.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, k));
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // All exits are delivered before the first enter.
    events_.insert(events_.end(), enterEvents_.begin(), enterEvents_.end());
    // From here on, leaving the world takes a collider's contacts out of this list.
    contacts_.swap(found_);
}

void PhysicsWorld::Dispatch() {
    if (events_.empty()) return;
    engine_->RunPendingStarts();
    // Deliver holds a reference into events_, so the list must not grow or be cleared until this
    // loop is over.
    for (std::size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
    events_.clear();
}

void PhysicsWorld::Deliver(const Event& e) {
    auto live = [](const Ref<Collider>& r, uint64_t serial) {
        const Collider* c = r.get();
        // The serial check also turns away a collider that left and rejoined during this dispatch.
        return c && c->serial_ == serial && !c->gameObject()->destroyPending();
    };
    // First a's object is told about b, then the other way round. If a handler takes either
    // collider out of the world, the remaining calls for this event are dropped.
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? e.a.get() : e.b.get();
        Collider* other = side == 0 ? e.b.get() : e.a.get();
        if (!live(e.a, e.serialA) || !live(e.b, e.serialB)) return;
        Collision collision;
        if (e.kind == EventKind::CollisionEnter) {
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.rigidbody = other->attachedRigidbody();
            collision.point = e.point;
            // The stored normal points towards a, so b's side gets it reversed.
            collision.normal = side == 0 ? e.normal : -e.normal;
        }
        GameObject* g = self->gameObject();
        // Handlers may add components or switch things off; both are re-read before each call.
        for (std::size_t k = 0; k < g->components().size(); ++k) {
            if (!live(e.a, e.serialA) || !live(e.b, e.serialB)) return;
            Component* c = g->components()[k].get();
            switch (e.kind) {
                case EventKind::TriggerEnter:
                    c->OnTriggerEnter(*other);
                    break;
                case EventKind::TriggerExit:
                    c->OnTriggerExit(*other);
                    break;
                case EventKind::CollisionEnter:
                    c->OnCollisionEnter(collision);
                    break;
            }
        }
    }
}

// ---- queries ------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) const {
    bool found = false;
    uint64_t bestSerial = 0;
    // Shrinks with each accepted hit, so later shapes are cast only as far as the nearest one so
    // far.
    float best = maxDistance;
    // Every proxy is looked at, since the sorted bounds date from the last step and objects may
    // have moved since.
    for (const Proxy& p : proxies_) {
        const Collider* c = p.collider;
        if (!c || (c->isTrigger() && !hitTriggers)) continue;
        const GameObject* g = c->gameObject();
        const int layer = g->layer();
        // Layers outside 0 to 31 have no bit in the mask and are not hit; shifting by them would
        // be undefined.
        if (layer < 0 || layer > 31 || !((static_cast<uint32_t>(layerMask) >> layer) & 1u)) continue;
        if (g->destroyPending()) continue;
        const Shape s = FreshShape(p);
        if (!s.IsFinite()) continue;
        ShapeRayHit h;
        if (!RaycastShape(s, ray, best, h)) continue;
        // At equal distance the lower serial wins, so the result does not depend on proxy order:
        // serials 4 and 9 both at 5.0 give 4.
        if (found && h.distance == best && c->serial_ > bestSerial) continue;
        found = true;
        best = h.distance;
        bestSerial = c->serial_;
        // hit is written only for an accepted shape, so a miss leaves the caller's value as it
        // was.
        hit.collider = const_cast<Collider*>(c);
        hit.distance = h.distance;
        hit.point = h.point;
        hit.normal = h.normal;
    }
    return found;
}

void PhysicsWorld::CollectSolids(const Bounds& area, const CharacterController& mover, std::vector<Solid>& out) const {
    out.clear();
    const Transform* own = mover.transform();
    for (const Proxy& p : proxies_) {
        Collider* c = p.collider;
        if (!c || c == &mover || c->isTrigger()) continue;
        // Colliders under the mover's own transform are left out, or a controller would be blocked
        // by parts it carries along.
        if (p.object->destroyPending() || p.transform->IsChildOf(own)) continue;
        const Shape s = FreshShape(p);
        if (!s.IsFinite() || !s.bounds().Intersects(area)) continue;
        out.push_back({c, s});
    }
}

void PhysicsWorld::RecordMoveHit(const CharacterController& mover, Collider& other, const Vector3& point,
                                 const Vector3& normal) {
    // A zero serial means outside the world, where no proxy could be found for the hit at the next
    // step.
    if (mover.serial_ == 0 || other.serial_ == 0) return;
    moveHits_.push_back({&mover, mover.serial_, &other, other.serial_, point, normal});
}

}  // namespace engine
