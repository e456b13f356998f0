// CameraManagerAnim: the third-person camera of the gameplay scene, a rig of three levels:
// this object (the root) follows the target and turns about the vertical axis; `pivot`, its
// child, tilts and takes the active state's offset; `cameraTrans`, the pivot's child that holds
// the main camera, sits at the state's distance behind the pivot, pulled in where scenery is in
// the way (camera_collision.h). With `isSmoothFollow` the root trails the target's facing; else
// look input (the "Mouse X"/"Mouse Y" axes, which the right-button drag feeds, and touch drags
// outside the interface) turns it. The target is the object tagged "Player", found again in
// the same tick whenever the followed object is inactive, so a player swap is followed.
//
// Designer-set fields (defaults in brackets):
//   cameraStates          the named states; "Normal" is chosen at start
//   addDefualtAsNormal    add the built default state (tilt 5..60, the camera's own distance and
//                         field of view) under the name "Normal"
//   targetPosOffset       added to the target's position when following without smooth follow
//   moveSpeed [5]         follow rate without smooth follow
//   turnSpeed [1.5], turnSpeedController [5.5]   look sensitivity (isController picks one)
//   turnSmooth [0.1]      smoothing time of the look input, seconds; 0 or less: none
//   isSmoothFollow [true], holdCamera, lockCursor
//   ignoreLayers          layers the pull-in rays hit (leave the player's layer out)
//   followLag [0]         with smooth follow: seconds the root takes to catch up with the
//                         target (0: it stands on the target)
//   alignAhead [false]    with smooth follow: turn after the target's facing only while it walks
//                         away from the camera (none while it walks sideways or toward it, so
//                         walking left or back does not swing the view round)
//   lookWhileFollowing [false]  with smooth follow: deliberate look input ("Look X"/"Look Y":
//                         a right-button drag, the right stick; touch drags) turns and tilts the
//                         rig, and the trailing waits lookHoldSeconds [1.5] after it
//   zoom [1]              factor on the state's cameraZ, moved by the mouse wheel within the
//                         state's minZoom..maxZoom
//   main_Target, left_Target, right_Target, l_CamButton, r_CamButton, m_CamButton: the three
//                         view buttons and what each makes the rig follow
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/world/camera/camera_state1.h"

namespace tabby::game {

class CameraManagerAnim : public Behaviour {
public:
    bool holdCamera = false;
    bool addDefualtAsNormal = false;
    Ref<Transform> target;
    Ref<Transform> main_Target;
    Ref<Transform> left_Target;
    Ref<Transform> right_Target;
    std::string activeStateID;
    float moveSpeed = 5;
    float turnSpeed = 1.5f;
    float turnSpeedController = 5.5f;
    float turnSmooth = 0.1f;
    bool isController = false;
    bool isSmoothFollow = true;
    bool lockCursor = false;
    Ref<GameObject> l_CamButton;
    Ref<GameObject> r_CamButton;
    Ref<GameObject> m_CamButton;
    Ref<Transform> pivot;
    Ref<Transform> cameraTrans;
    static inline Ref<CameraManagerAnim> singelton;  // the last one created
    int ignoreLayers = -1;
    Vec3 targetPosition{0, 0, 0};
    Vec3 targetPosOffset{0, 0, 0};
    float x = 0;
    float y = 0;
    float lookAngle = 0;
    float tiltAngle = 0;
    float offsetY = 0;
    float offsetX = 0;
    float smoothX = 0;
    float smoothY = 0;
    float smoothXvelocity = 0;
    float smoothYvelocity = 0;
    std::vector<CameraState1> cameraStates;
    CameraState1 activeState;
    CameraState1 defualtState;
    int targetUpdate = 0;
    float followLag = 0;
    bool alignAhead = false;
    bool lookWhileFollowing = false;
    float lookHoldSeconds = 1.5f;
    float zoom = 1;

    // Makes the first state named `id` active; the active id or an unknown id changes nothing.
    void ChangeState(const std::string& id);
    void ChangeState(const std::string& id, bool doSmoothCam);
    void ChangeState(const std::string& id, bool doSmoothCam, bool iscontroller);
    // The first state named `id`, or null.
    const CameraState1* GetState(const std::string& id) const;
    // The three view buttons: main -> left -> right -> main.
    void LeftCameraON();
    void RightCameraON();
    void MainCameraON();
    // Extra vertical look input that stays until set again.
    void OnHit(float vale);

    // The main camera the rig drives (null before the first frame or without one).
    Camera* rigCamera() const { return camera_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    TABBY_COMPONENT(CameraManagerAnim,
                    FIELDS(holdCamera, addDefualtAsNormal, target, main_Target, left_Target, right_Target,
                           activeStateID, moveSpeed, turnSpeed, turnSpeedController, turnSmooth, isController,
                           isSmoothFollow, lockCursor, l_CamButton, r_CamButton, m_CamButton, pivot, cameraTrans,
                           ignoreLayers, targetPosition, targetPosOffset, x, y, lookAngle, tiltAngle, offsetY, offsetX,
                           smoothX, smoothY, smoothXvelocity, smoothYvelocity, cameraStates, activeState, defualtState,
                           targetUpdate, followLag, alignAhead, lookWhileFollowing, lookHoldSeconds, zoom),
                    METHODS(ChangeState, LeftCameraON, RightCameraON, MainCameraON, OnHit))

private:
    void Tick(UpdateType tick);
    void FindPlayerIfLost();
    void RigUpdate(float dt);
    void LookRotation(float dt);
    void SmoothFollow(Transform* t, float dt);
    void Zoom();
    void StateStep(float dt);
    Vec2 LookInput(const char* xAxis, const char* yAxis) const;
    float WantedCameraZ();
    bool ready_ = false;
    bool reportedBadZ_ = false;
    float sinceLook_ = 1e9f;    // seconds since the last deliberate look input
    Ref<Transform> snappedTo_;  // the target the lagging follow last started out behind
    Ref<Camera> camera_;
};

// Unity-style critically damped smoothing of `current` towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace tabby::game
