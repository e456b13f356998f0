/*
 * Breaks an object into prepared pieces. A timer, a collision or a click all lead to Crushing,
 * whose broken_ flag lets the first cause win and makes later ones harmless. Crushing swaps the
 * look, pushes the pieces and may schedule DestructObject.
 */
#include "game/level/destruction.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/level/collision_handler.h"

namespace tabby::game {

void destruction::OnEnable() {
    if (AutoDestroy) {
        Ref<destruction> self(this);
        Invoke(
            [self] {
                // The reference is tested because the object may be gone when the timer fires.
                if (self) self->Crushing();
            },
            AutoDestTime);
    }
    if (auto* sound = GetComponent<AudioSource>()) sound->pitch = Random::Range(0.7f, 1.1f);
    for (auto& o : HidingObjs)
        if (o) o->SetActive(true);
}

void destruction::OnCollisionEnter(const Collision& c) {
    auto* player = c.gameObject ? c.gameObject->GetComponent<CollisionHandler>() : nullptr;
    if (player) {
        // Health may drop below zero: with a damage of 40 it goes 100, 60, 20, -20, and the third
        // contact breaks the object. Player contacts skip the speed test below.
        Health -= player->Damage;
        if (Health <= 0) Crushing();
    } else if (glm::length(c.relativeVelocity) > strength) {
        Crushing();
    }
}

void destruction::OnMouseDown() {
    if (!BreakByClick) return;
    Crushing();
    BreakByClick = false;
}

void destruction::Crushing() {
    // Must stay first: without it a timer firing after a collision would drop a second coin and
    // push the pieces again.
    if (broken_) return;
    broken_ = true;
    Transform* t = transform();
    if (Coin) Instantiate(Coin.get(), t->position() + Vec3(0, 0.5f, 0), t->rotation());
    for (auto& o : HidingObjs)
        if (o) o->SetActive(false);
    if (FX) FX->SetActive(true);
    for (auto* sound : gameObject()->GetComponents<AudioSource>()) sound->Play();
    // Only the renderer, collider and body are neutralised, since this component is still needed
    // for the delayed removal.
    if (auto* r = GetComponent<Renderer>()) r->setEnabled(false);
    if (auto* col = GetComponent<Collider>()) col->setEnabled(false);
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    for (auto& chunk : Chunks) {
        if (!chunk) continue;
        // The piece is activated before its body is pushed.
        chunk->SetActive(true);
        auto* body = chunk->GetComponent<Rigidbody>();
        if (!body) continue;
        // The force acts along the piece's own negative Z axis, so differently turned pieces fly
        // apart.
        body->AddRelativeForce(Vec3(0, 0, -ExplosionForce));
        Transform* ct = chunk->transform();
        // The random factor gives a different spin per piece: with ChunksRotation 20 the torque
        // lies between -100 and 100 on this axis.
        body->AddTorque(ct->forward() * (-ChunksRotation * Random::Range(-5.f, 5.f)));
        body->AddTorque(ct->right() * (-ChunksRotation * Random::Range(-5.f, 5.f)));
    }
    if (DestroyAftertime) {
        Ref<destruction> self(this);
        Invoke(
            [self] {
                if (self) self->DestructObject();
            },
            time);
    }
}

void destruction::DestructObject() { Destroy(gameObject()); }

}  // namespace tabby::game
