/*
 * Drives a camera rig in which this object carries position and turn, the pivot carries tilt, and
 * the camera's holder carries distance. The three engine callbacks all go to Tick, which lets only
 * the one named by the active state move the rig. A run follows the target, turns by look input or
 * by the target's facing, and then eases pivot position, distance and field of view towards the
 * active state. Start must first find the main camera, its holder and the pivot; until then the
 * ticks only look for the player.
 */
#include "game/world/camera/camera_manager_anim.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/input/input_settings.h"
#include "engine/input/input_system.h"
#include "game/world/camera/camera_collision.h"

namespace tabby::game {

namespace {
constexpr float kFollowRate = 5;         // slerp and lerp factors per second of the rig
constexpr float kSmoothFollowTilt = 10;  // pivot tilt while trailing the target's facing
constexpr float kTouchLookPerPixel = 0.1f;
constexpr float kLookDegreesPerUnit = 3;  // look while following: degrees per unit of look input
constexpr float kSnapDistance = 5;        // a target further than this from the rig jumped

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The factor is clamped so that a long frame lands on the goal and not past it: a rate of 5 with
// dt 0.3 gives 1.5, used as 1.
Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace

// A critically damped spring: the value closes in on the target in roughly smoothTime without
// swinging around it. The velocity carries over between calls, so each smoothed value needs its
// own variable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

//---- Set-up ---------------------------------------------------------------------------------

void CameraManagerAnim::Awake() { singelton = Ref<CameraManagerAnim>(this); }

void CameraManagerAnim::Start() {
    World* w = gameObject()->world();
    if (GameObject* p = w ? w->FindWithTag("Player") : nullptr) target = Ref<Transform>(p->transform());
    Camera* cam = Camera::main();
    if (!cam) {
        LogError("There is No Camera Taged as Main Camera");
        // ready_ stays false on this and the next early return, which is what keeps Tick from
        // driving an incomplete rig.
        return;  // nothing to drive: the rig stays where it is
    }
    camera_ = Ref<Camera>(cam);
    cameraTrans = Ref<Transform>(cam->transform()->parent());
    pivot = Ref<Transform>(cameraTrans ? cameraTrans->parent() : nullptr);
    if (!cameraTrans || !pivot) {
        LogError("CameraManagerAnim on '" + gameObject()->name() +
                 "': the main camera needs a holder and a pivot above it; the rig stays where it is");
        return;
    }

    // The default state takes its field of view and distance from the camera as placed in the
    // scene, so it must be read before the rig first moves.
    defualtState = CameraState1{};
    defualtState.id = "defualt";
    defualtState.minAngle = -5;
    defualtState.maxAngle = 60;
    defualtState.cameraFov = cam->fieldOfView;
    defualtState.cameraZ = cameraTrans->localPosition().z;
    if (addDefualtAsNormal) {
        CameraState1 normal = defualtState;
        normal.id = "Normal";
        // Added at the end, and GetState returns the first match, so a "Normal" state already in
        // the list wins over this one.
        cameraStates.push_back(normal);
    }
    activeState = defualtState;
    activeStateID = activeState.id;
    if (lockCursor) {
        Cursor::lockState = CursorLockMode::Locked;
        Cursor::visible = false;
    }
    targetUpdate = int(UpdateType::FixedUpdate);
    // Makes LookRotation use turnSpeedController until the three-argument ChangeState says
    // otherwise.
    isController = true;
    ready_ = true;
    // Without a state named "Normal" this changes nothing and the default state stays active.
    ChangeState("Normal");
}

//---- States ---------------------------------------------------------------------------------

void CameraManagerAnim::ChangeState(const std::string& id) {
    if (activeState.id == id) return;
    // An unknown id leaves the current state in place without a report.
    if (const CameraState1* s = GetState(id)) {
        // The state is copied, so later changes to the list do not reach the active one until it
        // is chosen again.
        activeState = *s;
        activeStateID = s->id;
    }
}

// The flag is ignored; the state's values are eased in just as with the one-argument form.
void CameraManagerAnim::ChangeState(const std::string& id, bool) { ChangeState(id); }

void CameraManagerAnim::ChangeState(const std::string& id, bool, bool iscontroller) {
    // Set before the lookup, so it takes effect even when the id is unknown or already active.
    isController = iscontroller;
    ChangeState(id);
}

// The result points into cameraStates and is valid only until that list changes.
const CameraState1* CameraManagerAnim::GetState(const std::string& id) const {
    for (const auto& s : cameraStates)
        if (s.id == id) return &s;
    return nullptr;
}

//---- View buttons ---------------------------------------------------------------------------

void CameraManagerAnim::LeftCameraON() {
    // The three handlers form a cycle: each hides its own button and shows the next one, from left
    // to right to main and back to left.
    Show(l_CamButton, false);
    Show(r_CamButton, true);
    // If this reference is empty or its object inactive, the next tick replaces it with the object
    // tagged "Player".
    target = left_Target;
}

void CameraManagerAnim::RightCameraON() {
    Show(m_CamButton, true);
    Show(r_CamButton, false);
    target = right_Target;
}

void CameraManagerAnim::MainCameraON() {
    Show(l_CamButton, true);
    Show(m_CamButton, false);
    target = main_Target;
}

// LookRotation adds this value to the vertical look input on each run, so a value other than 0
// keeps tilting the view until it is changed.
void CameraManagerAnim::OnHit(float vale) { offsetY = vale; }

//---- Ticks ----------------------------------------------------------------------------------

void CameraManagerAnim::Update() { Tick(UpdateType::Update); }
void CameraManagerAnim::LateUpdate() { Tick(UpdateType::LateUpdate); }
void CameraManagerAnim::FixedUpdate() { Tick(UpdateType::FixedUpdate); }

void CameraManagerAnim::FindPlayerIfLost() {
    Transform* t = target.get();
    // An inactive target counts as lost, which lets the rig move on when one player object is
    // switched off for another.
    if (t && t->gameObject()->activeInHierarchy()) return;
    World* w = gameObject()->world();
    GameObject* p = w ? w->FindWithTag("Player") : nullptr;
    target = Ref<Transform>(p ? p->transform() : nullptr);
}

void CameraManagerAnim::Tick(UpdateType tick) {
    FindPlayerIfLost();
    // Only one of the three callbacks may pass, or the rig would advance several times over the
    // same stretch of time.
    if (!ready_ || activeState.updateType != tick) return;
    RigUpdate(Time::deltaTime());
}

void CameraManagerAnim::RigUpdate(float dt) {
    if (!pivot || !cameraTrans) return;
    Transform* root = transform();
    Transform* t = target.get();
    // With no target the last position is kept, so the rig settles there.
    if (t) targetPosition = t->position() + targetPosOffset;
    // Must come before StateStep, which multiplies the camera distance by the zoom.
    Zoom();
    if (isSmoothFollow) {
        if (t) SmoothFollow(t, dt);
    } else {
        root->setPosition(Lerp(root->position(), targetPosition, dt * moveSpeed));
        if (!holdCamera) LookRotation(dt);
    }
    // Comes last so that the collision rays start from where the pivot is after this tick's follow
    // and turn.
    StateStep(dt);
}

void CameraManagerAnim::SmoothFollow(Transform* t, float dt) {
    Transform* root = transform();
    Vec3 fwd = t->forward();
    fwd.y = 0;
    // A target facing straight up or down has no horizontal direction to normalize, so world +Z is
    // used.
    fwd = glm::length(fwd) > 1e-6f ? glm::normalize(fwd) : Vec3(0, 0, 1);
    const Vec3 before = root->position();
    // A new target, or one that jumped (a level placing the cat, a player swap): the rig starts
    // out right behind it rather than trailing over from where it was.
    Vec3 jump = t->position() - before;
    // Applies only with a lag or alignAhead; the plain follow places the rig exactly on the target
    // each tick anyway.
    if ((followLag > 0 || alignAhead) && (t != snappedTo_.get() || glm::length(jump) > kSnapDistance)) {
        snappedTo_ = Ref<Transform>(t);
        root->setPosition(t->position());
        root->setRotation(QuatLookRotation(fwd));
        // Look input and tilt are left out for this tick.
        return;
    }
    // The exponential makes the lag independent of the tick rate. With followLag 0.5, a dt of 0.1
    // covers about 18% of the gap, and two ticks of 0.05 cover the same.
    if (followLag > 0)
        root->setPosition(Lerp(before, t->position(), 1 - std::exp(-dt / followLag)));
    else
        root->setPosition(t->position());

    // Scales the turn back towards the target's facing at the end: 0 leaves the view alone, 1
    // turns at the full rate.
    float align = 1;
    if (lookWhileFollowing) {
        const Vec2 look = LookInput("Look X", "Look Y");
        // Counts the time since the last look input; until it reaches lookHoldSeconds, align is 0
        // and the player's chosen view is not pulled back.
        sinceLook_ = glm::length(look) > 1e-4f ? 0 : sinceLook_ + dt;
        if (look.x != 0) root->setRotation(QuatFromEuler({0, root->eulerAngles().y + look.x * kLookDegreesPerUnit, 0}));
        if (look.y != 0 || tiltAngle == 0) {
            // A tilt of 0 is taken as not yet set and starts from the standard follow tilt.
            if (tiltAngle == 0) tiltAngle = kSmoothFollowTilt;
            // The lower limit is minAngle with its sign turned: the default state's -5 and 60
            // allow tilts from 5 to 60.
            tiltAngle = Clamp(tiltAngle - look.y * kLookDegreesPerUnit, -activeState.minAngle, activeState.maxAngle);
        }
        pivot->setLocalRotation(QuatFromEuler({tiltAngle, 0, 0}));
        if (sinceLook_ < lookHoldSeconds) align = 0;
    } else {
        pivot->setLocalRotation(QuatFromEuler({kSmoothFollowTilt, 0, 0}));
    }
    if (alignAhead) {
        // Trail the facing only while the target walks, and the more the further it walks away
        // from the camera; walking sideways or toward the camera leaves the view where it is.
        Vec3 moved = t->position() - before;
        moved.y = 0;
        const bool walking = dt > 0 && glm::length(moved) / dt > 0.2f;
        const float ahead = glm::dot(fwd, root->forward());
        // Squaring the cosine weakens the turn quickly off axis: 60 degrees apart gives 0.5 and so
        // a quarter of the rate; beyond 90 degrees it is 0.
        align *= walking ? std::max(0.0f, ahead) * std::max(0.0f, ahead) : 0;
    }
    if (align > 0) root->setRotation(Slerp(root->rotation(), QuatLookRotation(fwd), kFollowRate * dt * align));
}

void CameraManagerAnim::Zoom() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // Sorted so that the clamp works even if a state has its two zoom limits the other way round.
    const float lo = std::min(activeState.minZoom, activeState.maxZoom);
    const float hi = std::max(activeState.minZoom, activeState.maxZoom);
    // One notch of the wheel moves the camera a tenth closer (up) or further (down).
    zoom = Clamp(zoom * (1 - 0.1f * wheel), lo, hi);
}

Vec2 CameraManagerAnim::LookInput(const char* xAxis, const char* yAxis) const {
    Vec2 look(Input::GetAxis(xAxis), Input::GetAxis(yAxis));
    // Touch drags that are not on the interface (the stick, buttons) look around too.
    if (InputSystem* in = InputSystem::Current()) {
        // Moving fingers add up: at sensitivity 1, a 20 pixel drag adds 2 to the look value.
        for (const Touch& touch : in->touches())
            if (touch.phase == TouchPhase::Moved && !in->IsPointerOverUI(touch.fingerId))
                look += touch.deltaPosition * kTouchLookPerPixel * InputSettings::lookSensitivity();
    }
    return look;
}

void CameraManagerAnim::LookRotation(float dt) {
    const Vec2 look = LookInput("Mouse X", "Mouse Y");
    x = look.x + offsetX;
    y = look.y + offsetY;
    const float s = isController ? turnSpeedController : turnSpeed;
    if (turnSmooth > 0) {
        smoothX = SmoothDamp(smoothX, x, smoothXvelocity, turnSmooth, dt);
        smoothY = SmoothDamp(smoothY, y, smoothYvelocity, turnSmooth, dt);
    } else {
        smoothX = x;
        smoothY = y;
    }
    lookAngle += s * smoothX;
    // Past a full turn the angle starts again from 0, so it cannot grow without limit.
    if (lookAngle > 360 || lookAngle < -360) lookAngle = 0;
    // The turn eases towards lookAngle, whereas the tilt below is applied at once.
    transform()->setRotation(Slerp(transform()->rotation(), QuatFromEuler({0, lookAngle, 0}), kFollowRate * dt));
    tiltAngle -= s * smoothY;
    tiltAngle = Clamp(tiltAngle, -activeState.minAngle, activeState.maxAngle);
    pivot->setLocalRotation(QuatFromEuler({tiltAngle, 0, 0}));
}

float CameraManagerAnim::WantedCameraZ() {
    float z = activeState.useDefualtCameraZ ? defualtState.cameraZ : activeState.cameraZ;
    // For example, z -4 at zoom 0.9 becomes -3.6. A value that is not negative is left for the
    // check below.
    if (z < 0) z *= zoom;
    if (z >= 0) {
        // On or in front of the pivot the camera would look at the back of the player's head.
        if (!reportedBadZ_)
            LogError("CameraManagerAnim on '" + gameObject()->name() + "': state '" + activeState.id +
                     "' puts the camera at z " + std::to_string(z) + ", not behind the pivot; using the default");
        // Reported once for the whole rig, not once for each state.
        reportedBadZ_ = true;
        // This fallback is used without the zoom.
        z = defualtState.cameraZ;
    }
    CameraProbeFrame f;
    f.origin = pivot->position();
    f.back = -pivot->forward();
    f.right = cameraTrans->right();
    f.up = cameraTrans->up();
    // Whatever its name suggests, ignoreLayers is passed as the mask of layers the rays are cast
    // against.
    return CameraCollisionZ(f, z, uint32_t(ignoreLayers));
}

void CameraManagerAnim::StateStep(float dt) {
    const Vec3 pivotAt = activeState.useDefualtPosition ? defualtState.pivotPosition : activeState.pivotPosition;
    pivot->setLocalPosition(Lerp(pivot->localPosition(), pivotAt, kFollowRate * dt));

    const float wantedZ = WantedCameraZ();
    // Only z is changed, so a sideways or vertical offset of the holder survives.
    Vec3 holder = cameraTrans->localPosition();
    holder.z = LerpF(holder.z, wantedZ, Clamp01(kFollowRate * dt));
    cameraTrans->setLocalPosition(holder);

    float fov = activeState.useDefualtFov ? defualtState.cameraFov : activeState.cameraFov;
    // Catches a field of view left at 0, among others, before the camera is eased towards it.
    if (fov < 1) fov = 2;
    if (Camera* cam = camera_.get()) cam->fieldOfView = LerpF(cam->fieldOfView, fov, Clamp01(kFollowRate * dt));

    // Only mirrors the active state's choice; Tick reads activeState.updateType itself.
    targetUpdate = int(activeState.updateType);
}

}  // namespace tabby::game
