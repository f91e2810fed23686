#include "engine/physics/collider_proxy.h"
#include "engine/physics/collision.h"
#include "engine/physics/contacts.h"

namespace crumple {
namespace {

constexpr std::array kCollisionCallbacks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                         &Component::onCollisionExit};
constexpr std::array kTriggerCallbacks{&Component::onTriggerEnter, &Component::onTriggerStay,
                                       &Component::onTriggerExit};

bool isAwake(b2Contact& contact) {
    return contact.GetFixtureA()->GetBody()->IsAwake() || contact.GetFixtureB()->GetBody()->IsAwake();
}

/// Until these change, a pair that nobody on either side answered is answered by nobody still.
std::pair<std::uint32_t, std::uint32_t> hearingNow() {
    return {Object::hearingRevision(), ColliderProxy::pairingRevision()};
}

}  // namespace

void Contacts::deliver(std::uint64_t subStepsRun) {
    // Exits come first, so that whatever passes from one thing to the next ends up inside.
    for (Pair& pair : pairs_) {
        if (pair.state == State::told && (pair.touches == 0 || !pair.running())) end(pair);
    }
    for (Pair& pair : pairs_) {
        if (pair.state == State::over) continue;
        if (!pair.running()) {
            end(pair);
        } else if (pair.state == State::told) {
            if (pair.contact && !isAwake(*pair.contact)) continue;
            if (pair.contact) pair.measure();
            // Most pairs are two pieces of scenery that nothing listens to, whose objects would be read for nothing.
            if (pair.silentAt == hearingNow()) continue;
            if (tell(pair, kStay)) pair.silentAt = hearingNow();
        } else if (pair.hit.end() <= subStepsRun) {
            pair.state = State::told;
            currentHit_ = pair.overlap ? nullptr : &pair.hit;
            tell(pair, kEnter);
            currentHit_ = nullptr;
            if (pair.touches == 0) end(pair);
        }
    }
    std::erase_if(pairs_, [](const Pair& pair) { return pair.state == State::over; });
}

void Contacts::forget(const Collider& collider) {
    for (Pair& pair : pairs_) {
        if (pair.first.get() == &collider || pair.second.get() == &collider) end(pair);
    }
    std::erase_if(pairs_, [](const Pair& pair) { return pair.state == State::over; });
}

void Contacts::end(Pair& pair) {
    if (std::exchange(pair.state, State::over) == State::told) tell(pair, kExit);
}

bool Contacts::tell(const Pair& pair, Event event) {
    const auto contact =
        static_cast<Component::Contact>((pair.overlap ? int{Component::kTriggerEnter} : 0) + int{event});
    bool deaf = true;
    const auto tellObject = [&](const Object& object, const Collision& collision) {
        object.forEachListener(contact, [&](Component& component) {
            // An object that has been put away still hears of exits, or it would come back believing itself inside.
            if (event == kExit ? object.destroyed() : !object.active()) return;
            if (pair.overlap) {
                (component.*kTriggerCallbacks[event])(collision.other);
            } else {
                (component.*kCollisionCallbacks[event])(collision);
            }
        });
        deaf &= object.deafTo(contact);
    };
    const auto tellSide = [&](const Collision& collision) {
        const Object& holder = collision.own.object();
        const Body* body = ColliderProxy::of(collision.own).body();
        tellObject(holder, collision);
        if (body && &body->object() != &holder) tellObject(body->object(), collision);
    };
    tellSide({*pair.second, *pair.first, pair.point, pair.normal, pair.relativeVelocity});
    tellSide({*pair.first, *pair.second, pair.point, -pair.normal, -pair.relativeVelocity});
    return deaf;
}

}  // namespace crumple
