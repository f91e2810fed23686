/*
 * Turns Box2D's contact callbacks and the noted trigger overlaps into one sorted list of collider
 * pairs. Touching fixtures are counted per pair, so shapes of several pieces make one contact, and
 * a count of 0 leaves the pair in place until delivery. Keys are made of serials, so a collider
 * that stops, restarts or changes kind no longer matches its old pairs. The solver is also kept
 * from pushing at cuts inside polygons.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/triggers.h"

namespace crumple {
namespace {

std::uint64_t keyOf(const ColliderProxy& a, const ColliderProxy& b) {
    // The same for either order, with the older collider in the high half: serials 7 and 3 both
    // ways give 3 << 32 | 7.
    return std::uint64_t{std::min(a.serial(), b.serial())} << 32 | std::max(a.serial(), b.serial());
}

ColliderProxy& proxyOf(b2Fixture* fixture) {
    return ownerOf<ColliderProxy>(*fixture);
}

/// Whether the whole contact is on a cut inside a polygon. `outwards` turns the normal away from the fixture.
bool isOnSeam(b2Contact& contact, b2Fixture* fixture, float outwards) {
    const Geometry& geometry = proxyOf(fixture).built();
    if (!geometry.hasSeams()) return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Body& body = *fixture->GetBody();
    // Built geometry is in the rig's frame, so normal and points are brought into the body's.
    // Box2D's normal runs from fixture A to B, hence 1 for A and -1 for B.
    const Vec2 normal = outwards * fromBox2d(body.GetLocalVector(manifold.normal));
    // A single point on the real outline keeps the contact solid.
    return std::all_of(manifold.points, manifold.points + contact.GetManifold()->pointCount,
                       [&](b2Vec2 point) { return geometry.isSeam(fromBox2d(body.GetLocalPoint(point)), normal); });
}

}  // namespace

bool Contacts::Pair::running() {
    // Reading both colliders costs each step what little else a pair costs, and their serials seldom change.
    if (runningAt == ColliderProxy::pairingRevision()) return true;
    // The key holds the serials from when they met; a collider that has stopped has serial 0 and
    // cannot match.
    if (key != keyOf(ColliderProxy::of(*first), ColliderProxy::of(*second))) return false;
    runningAt = ColliderProxy::pairingRevision();
    return true;
}

void Contacts::Pair::measure() {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // With one point both indices are 0 and the middle is that point. The contact must exist and
    // have at least one.
    const b2Vec2 middle = 0.5f * (manifold.points[0] + manifold.points[contact->GetManifold()->pointCount - 1]);
    const auto velocityOf = [&](b2Fixture* fixture) {
        return fromBox2d(fixture->GetBody()->GetLinearVelocityFromWorldPoint(middle));
    };
    // Box2D's normal points from A to B. If the first collider is A it is flipped to point towards
    // the first, and B's velocity less A's is already the second's less the first's.
    const float sign = firstIsA ? 1 : -1;
    point = fromBox2d(middle);
    normal = -sign * fromBox2d(manifold.normal);
    relativeVelocity = sign * (velocityOf(contact->GetFixtureB()) - velocityOf(contact->GetFixtureA()));
}

Contacts::Pair* Contacts::find(const ColliderProxy& a, const ColliderProxy& b) {
    const std::uint64_t key = keyOf(a, b);
    const auto found = std::ranges::lower_bound(pairs_, key, {}, &Pair::key);
    return found != pairs_.end() && found->key == key ? &*found : nullptr;
}

Contacts::Pair& Contacts::findOrAdd(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.serial() > b.serial()) return findOrAdd(b, a);
    if (Pair* known = find(a, b)) return *known;
    const Pair pair{keyOf(a, b), a.collider(), b.collider(), a.isTrigger() || b.isTrigger()};
    // Inserting at the lower bound keeps the list sorted for `find`, but may move other pairs, so
    // earlier pointers into it no longer hold.
    return *pairs_.insert(std::ranges::lower_bound(pairs_, pair.key, {}, &Pair::key), pair);
}

void Contacts::BeginContact(b2Contact* contact) {
    Pair& pair = findOrAdd(proxyOf(contact->GetFixtureA()), proxyOf(contact->GetFixtureB()));
    ++pair.touches;
    pair.contact = contact;
    pair.firstIsA = &proxyOf(contact->GetFixtureA()).collider() == pair.first.get();
    // Later touches only raise the count, so the point and velocity measured at the first one are
    // not overwritten here.
    if (pair.hit.count > 0) return;
    pair.hit = nextHit_;
    pair.measure();
}

// Box2D also calls this while fixtures are destroyed, so from inside `deliver` too.
void Contacts::EndContact(b2Contact* contact) {
    Pair* pair = find(proxyOf(contact->GetFixtureA()), proxyOf(contact->GetFixtureB()));
    if (!pair) return;
    --pair->touches;
    // Other fixtures may still touch, so the pair can have touches but no contact to measure.
    if (pair->contact == contact) pair->contact = nullptr;
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (isOnSeam(*contact, contact->GetFixtureA(), 1) || isOnSeam(*contact, contact->GetFixtureB(), -1)) {
        // Box2D enables a contact again at its next update, so this is decided anew each time, and
        // touches are still counted.
        contact->SetEnabled(false);
    }
}

bool Contacts::knows(const ColliderProxy& a, const ColliderProxy& b) {
    return find(a, b) != nullptr;
}

void Contacts::doubtStirredOverlaps() {
    const auto stirred = [](const Ref<Collider>& collider) {
        return Triggers::isStirred(ColliderProxy::of(*collider));
    };
    for (Pair& pair : pairs_) {
        // The pair stays, so noting the overlap again before delivery restores the count and no
        // exit is told.
        if (pair.overlap && (stirred(pair.first) || stirred(pair.second))) pair.touches = 0;
    }
}

void Contacts::noteOverlap(const ColliderProxy& a, const ColliderProxy& b, bool lasting) {
    // An overlap that did not last is still added, with no touches, so that delivery can tell its
    // enter and then its exit.
    findOrAdd(a, b).touches = lasting ? 1 : 0;
}

bool Contacts::isTouching(const Rig& rig, LayerMask layers) const {
    const auto matches = [&](const Collider& own, const Collider& other) {
        return ColliderProxy::of(own).rig() == &rig && layers.has(other.object().layer());
    };
    return std::ranges::any_of(pairs_, [&](const Pair& pair) {
        return !pair.overlap && pair.touches > 0 &&
               (matches(*pair.first, *pair.second) || matches(*pair.second, *pair.first));
    });
}

}  // namespace crumple
