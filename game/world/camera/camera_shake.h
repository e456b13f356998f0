// CameraShake: shakes a camera once per run of the game. Each time its object becomes active it
// remembers where `camTransform` sits; every frame while `shakeDuration` lasts the camera jumps
// to a random point within `shakeAmount` of that place. The amount, shared by every CameraShake
// of the process and 0.7 at start, drains at `decreaseFactor` per second and is never raised
// again; once spent, the camera is put back and the shake ends.
//
// Designer-set fields: camTransform (default: its own object), shakeDuration (seconds),
// decreaseFactor [1].
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class CameraShake : public Behaviour {
public:
    Ref<Transform> camTransform;
    float shakeDuration = 0;
    static inline float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos{0, 0, 0};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    TABBY_COMPONENT(CameraShake, FIELDS(camTransform, shakeDuration, decreaseFactor, originalPos))
};

// A random point inside the unit sphere (from the game's one generator).
Vec3 RandomInsideUnitSphere();

}  // namespace tabby::game
