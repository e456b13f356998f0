// Contacts: touching pairs after each step, their enter/stay/exit events, and delivery to the
// behaviours of both objects.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/internal/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace tabby {

using namespace physics_detail;

namespace {

// Collision contacts count within this gap; trigger overlaps need real overlap.
constexpr float kCollisionGap = 0.01f;
constexpr float kTriggerGap = 0.0f;

// A trigger on a body's object is not part of the body's shape, so its `body` is null and the
// Rigidbody component leads to the record instead. The result may be null.
BodyRec* BodyOf(const ColliderRec* r) {
    if (r->body) return r->body;
    auto* rb = r->go->GetComponent<Rigidbody>();
    return rb ? rb->physicsRecord() : nullptr;
}

bool Moves(const ColliderRec* r) { return r->controller || BodyOf(r) != nullptr; }
bool IsDynamic(const ColliderRec* r) { return r->body && !r->body->kinematic; }
// Uses the velocity from before the step, as the solver has already changed the current one when
// events are made. Colliders without a body count as still.
Vec3 VelocityOf(const ColliderRec* r) {
    BodyRec* b = BodyOf(r);
    return b ? b->preStepVelocity : Vec3(0);
}

template <class Fn>
void ForEachBehaviour(GameObject* go, Fn fn) {
    if (!go || !go->activeInHierarchy()) return;
    const auto& comps = go->components();
    // Callbacks run inside this loop and may change the object's components, so it goes by index
    // and reads the size again each turn.
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(comps[i].get());
        if (b && !b->IsDestroyPending()) fn(b);
    }
}

}  // namespace

ColliderRec* PhysicsWorld::Impl::RecOf(const btCollisionObject* o, int part) const {
    // An object of a collider's own points straight to its record; a body's object points to the
    // BodyRec, and the contact's child index picks the collider.
    if (o->getUserIndex() == kOwnObject) return static_cast<ColliderRec*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    for (ColliderRec* p : b->parts)
        if (p->childIndex == part) return p;
    // No part has that index, so the contact goes to the first part that has a place in the shape.
    for (ColliderRec* p : b->parts)
        if (p->childIndex >= 0) return p;
    return nullptr;
}

// Collects this step's touching pairs into nextPairs, sorted and without duplicates, as the merge
// in MakeEvents needs. Manifold pointers in them are good only until callbacks run.
void PhysicsWorld::Impl::GatherPairs() {
    nextPairs.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        if (np == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderRec* a = RecOf(m->getBody0(), first.m_index0);
        ColliderRec* b = RecOf(m->getBody1(), first.m_index1);
        if (!a || !b || a == b) continue;
        const bool trigger = a->trigger || b->trigger;
        // A trigger pair needs one side with a body or a controller, and kinematic bodies count. A
        // collision pair needs a dynamic body.
        if (trigger ? !(Moves(a) || Moves(b)) : !(IsDynamic(a) || IsDynamic(b))) continue;
        // Bullet keeps manifold points for shapes that are close but apart: at a distance of 0.005
        // a collision pair touches and a trigger pair does not.
        const float gap = trigger ? kTriggerGap : kCollisionGap;
        bool touching = false;
        for (int j = 0; j < np && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= gap;
        if (!touching) continue;
        PairRec p{a, b, trigger, m, true};
        // Bullet may list the two objects in either order. Putting the lower record address first
        // gives a pair the same key every step; aIsBody0 remembers the swap so that normals can be
        // turned.
        if (b < a) {
            std::swap(p.a, p.b);
            p.aIsBody0 = false;
        }
        nextPairs.push_back(p);
    }
    std::sort(nextPairs.begin(), nextPairs.end());
    // Two colliders can share several manifolds; one entry is kept, and the event's points come
    // from that manifold alone.
    nextPairs.erase(
        std::unique(nextPairs.begin(), nextPairs.end(), [](const PairRec& x, const PairRec& y) { return x.SameAs(y); }),
        nextPairs.end());
}

// Walks last step's pairs and this step's together, both in key order. A pair only in the old list
// exits, one only in the new list enters, and one in both stays. With old pairs {1-2, 1-3} and new
// {1-3, 2-3}, the events are exit 1-2, stay 1-3, enter 2-3.
void PhysicsWorld::Impl::MakeEvents() {
    events.clear();
    auto add = [&](const PairRec& p, bool fresh, bool gone) {
        ContactEvent e;
        if (p.trigger)
            e.kind = gone ? EventKind::TriggerExit : fresh ? EventKind::TriggerEnter : EventKind::TriggerStay;
        else
            e.kind = gone ? EventKind::CollisionExit : fresh ? EventKind::CollisionEnter : EventKind::CollisionStay;
        e.a = Ref<Collider>(p.a->collider);
        e.b = Ref<Collider>(p.b->collider);
        e.pair = p;
        e.relVelocity = VelocityOf(p.b) - VelocityOf(p.a);
        // Exits and trigger events carry no points, so their count stays 0.
        if (!gone && !p.trigger && p.manifold) {
            const int np = std::min(p.manifold->getNumContacts(), 4);
            for (int i = 0; i < np; ++i) {
                const btManifoldPoint& pt = p.manifold->getContactPoint(i);
                // normalWorldOnB points from body1 towards body0.
                Vec3 n = FromBt(pt.m_normalWorldOnB);
                e.normal[i] = p.aIsBody0 ? n : -n;
                e.point[i] = FromBt(pt.getPositionWorldOnB());
                e.separation[i] = pt.getDistance();
            }
            e.count = np;
        }
        e.pair.manifold = nullptr;
        events.push_back(std::move(e));
    };
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < nextPairs.size()) {
        if (j == nextPairs.size() || (i < pairs.size() && pairs[i] < nextPairs[j])) {
            add(pairs[i++], false, true);
        } else if (i == pairs.size() || nextPairs[j] < pairs[i]) {
            add(nextPairs[j++], true, false);
        } else {
            // The same colliders may have become a different kind of pair; treat as new.
            if (pairs[i].trigger != nextPairs[j].trigger) {
                add(pairs[i], false, true);
                add(nextPairs[j], true, false);
            } else {
                // Takes the new entry, because the old one's manifold pointer was cleared after
                // the last step.
                add(nextPairs[j], false, false);
            }
            ++i;
            ++j;
        }
    }
    // This step's pairs become the baseline for the next comparison, and for EndContactsOf while
    // callbacks run.
    std::swap(pairs, nextPairs);
    for (auto& p : pairs) p.manifold = nullptr;
}

void PhysicsWorld::Impl::Deliver(const ContactEvent& e) {
    Collider* ca = e.a.get();
    Collider* cb = e.b.get();
    // Either collider being gone drops the event for both sides.
    if (!ca || !cb) return;
    const bool exit = e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit;
    // An enter or stay for a collider that left the simulation during delivery is dropped.
    if (!exit && (ca->rec_ != e.pair.a || cb->rec_ != e.pair.b)) return;
    GameObject* ga = ca->gameObject();
    GameObject* gb = cb->gameObject();
    switch (e.kind) {
        case EventKind::TriggerEnter:
            ForEachBehaviour(ga, [&](Behaviour* b) { b->OnTriggerEnter(cb); });
            ForEachBehaviour(gb, [&](Behaviour* b) { b->OnTriggerEnter(ca); });
            return;
        case EventKind::TriggerStay:
            ForEachBehaviour(ga, [&](Behaviour* b) { b->OnTriggerStay(cb); });
            ForEachBehaviour(gb, [&](Behaviour* b) { b->OnTriggerStay(ca); });
            return;
        case EventKind::TriggerExit:
            ForEachBehaviour(ga, [&](Behaviour* b) { b->OnTriggerExit(cb); });
            ForEachBehaviour(gb, [&](Behaviour* b) { b->OnTriggerExit(ca); });
            return;
        default:
            break;
    }
    // Collision: once from each side, the other collider as `collider`.
    auto side = [&](Collider* self, Collider* other, GameObject* go, bool isA) {
        if (!go->activeInHierarchy()) return;
        Collision& c = scratch;
        c.collider = other;
        c.gameObject = other->gameObject();
        c.transform = other->transform();
        c.rigidbody = other->attachedRigidbody();
        // The event stores b's velocity minus a's. If a falls at (0, -5, 0) onto a resting b, a is
        // told (0, 5, 0) and b (0, -5, 0); normals are flipped for b in the same way.
        c.relativeVelocity = isA ? e.relVelocity : -e.relVelocity;
        c.contacts.clear();
        for (int i = 0; i < e.count; ++i)
            c.contacts.push_back({e.point[i], isA ? e.normal[i] : -e.normal[i], e.separation[i], self, other});
        ForEachBehaviour(go, [&](Behaviour* b) {
            if (e.kind == EventKind::CollisionEnter)
                b->OnCollisionEnter(c);
            else if (e.kind == EventKind::CollisionStay)
                b->OnCollisionStay(c);
            else
                b->OnCollisionExit(c);
        });
    };
    side(ca, cb, ga, true);
    side(cb, ca, gb, false);
}

void PhysicsWorld::Impl::DeliverEvents() {
    delivering = true;
    // Callbacks may end contacts (and so push more events); index, do not iterate.
    for (size_t i = 0; i < events.size(); ++i) {
        // Copied, because growth of `events` during a callback could move the element being
        // delivered.
        ContactEvent e = events[i];
        Deliver(e);
    }
    events.clear();
    delivering = false;
}

// Sends the exits for a collider leaving the simulation. Pairs hold raw record pointers, so this
// must run while the record still exists.
void PhysicsWorld::Impl::EndContactsOf(ColliderRec* r) {
    std::vector<PairRec> ended;
    auto it = std::remove_if(pairs.begin(), pairs.end(), [&](const PairRec& p) {
        if (p.a != r && p.b != r) return false;
        ended.push_back(p);
        return true;
    });
    // The pairs are gone from the list before any callback runs, so a nested call for the same
    // collider finds none and sends no second exit.
    pairs.erase(it, pairs.end());
    // Pending enter/stay events of this collider are dropped by Deliver (its record is gone).
    for (const PairRec& p : ended) {
        ContactEvent e;
        e.kind = p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        e.a = Ref<Collider>(p.a->collider);
        e.b = Ref<Collider>(p.b->collider);
        e.pair = p;
        // Delivered at once rather than queued, with zero relative velocity and no contact points.
        Deliver(e);
    }
}

}  // namespace tabby
