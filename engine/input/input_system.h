// InputSystem: the world's input. Events are injected (by tests, the headless runner or the
// window front end) at any time and take effect together in the next frame's input phase:
//   1. key, axis and touch state of the new frame (downs and ups from the queued events);
//   2. on-screen sticks write their held preference (1 while the stick is held, else 0);
//   3. pointer events: press, enter, exit, release, click and drag. The target is the topmost
//      interface element under the pointer (later canvases by sorting order, then later in the
//      hierarchy, win), skipping inactive objects, disabled graphics, graphics that are not
//      raycast targets and subtrees of canvas groups that do not block raycasts; the event goes
//      to the nearest object from the hit upwards that has a handling behaviour. When no
//      interface element is hit, the world picker (a ray through the main camera, provided
//      by physics) and then world sprites are tried. The release and the click go to the object
//      the press began on; the click only when released over it.
// Touches are pointers too (by finger id); the mouse is pointer -1.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/pointer_event_data.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/input/pad.h"
#include "engine/input/touch.h"

namespace tabby {

class OnScreenStick;

class InputSystem : public WorldSystem {
public:
    InputSystem();
    int order() const override { return -100; }
    void OnInput() override;
    void OnObjectRemoved(GameObject* go) override;

    // The input system of the current world (made on first use), or null outside any world.
    static InputSystem* Current();

    //--- Injection (takes effect in the next input phase).
    void InjectKeyDown(KeyCode k);
    void InjectKeyUp(KeyCode k);
    // Down in the next frame, up in the one after.
    void InjectKeyTap(KeyCode k);
    void InjectPointerMove(Vec2 screen);
    void InjectPointerDown(Vec2 screen, PointerButton b = PointerButton::Left);
    void InjectPointerUp(Vec2 screen, PointerButton b = PointerButton::Left);
    // Press and release at the same point, one frame apart.
    void InjectClick(Vec2 screen);
    // A mouse click at `screen` delivered at once, between frames: the press and the release go
    // through the same pointer routing as a click of the input phase. For tools that act between
    // frames (the playthrough runner presses buttons this way).
    void ClickNow(Vec2 screen);
    // A finger event. Began starts a touch, Moved moves it, Ended/Canceled ends it.
    void InjectTouch(int fingerId, Vec2 screen, TouchPhase phase);
    // Adds `v` to the axis for the next frame only ("Mouse X", "Mouse Y", "Horizontal", ...).
    void InjectAxis(const std::string& name, float v);
    // Holds the on-screen stick at `v` (each component -1..1) until ReleaseStick.
    void SetStick(Vec2 v);
    void ReleaseStick();
    // A game controller (SDL's game controller interface feeds these): sticks hold their value
    // until the next change, -1..1 with y up. The left stick moves (as the movement keys do), the
    // right stick looks, A presses the focused button (or the default one), B is the Back key,
    // Start pauses (the Pause action's key), the D-pad moves the focus between buttons.
    void InjectPadAxis(PadAxis axis, float v);
    void InjectPadButton(PadButton b, bool down);
    // The controller went away: its sticks and buttons let go.
    void PadDisconnected();

    //--- State of the current frame (what Input reads).
    bool GetKeyDown(KeyCode k) const { return valid(k) && down_[size_t(k)]; }
    bool GetKey(KeyCode k) const { return valid(k) && held_[size_t(k)]; }
    bool GetKeyUp(KeyCode k) const { return valid(k) && up_[size_t(k)]; }
    bool anyKey() const;
    bool anyKeyDown() const;
    Vec2 mousePosition() const { return mouse_; }
    const std::vector<Touch>& touches() const { return touches_; }
    float GetAxis(const std::string& name) const;
    bool stickHeld() const { return stickHeld_; }
    Vec2 stick() const { return stick_; }
    // Look movement per pixel of mouse movement.
    float lookSensitivity = 0.1f;
    // Look movement per second of a fully tilted right stick.
    static constexpr float kPadLookPerSecond = 30;
    // The button the D-pad last focused (A presses it), or null.
    GameObject* padFocus() const { return padFocus_.get(); }

    //--- Pointer routing.
    // The physics module installs a picker: the object whose collider a ray through the main
    // camera at `screenPoint` hits first, or null.
    void SetWorldPicker(std::function<GameObject*(Vec2 screenPoint)> picker) { picker_ = std::move(picker); }
    // The topmost interface element under a screen point (the hit graphic's object), or null.
    GameObject* RaycastUI(Vec2 screenPoint) const;
    // The object a press at `screenPoint` would go to (interface, then world), or null.
    GameObject* PickAt(Vec2 screenPoint, bool* isWorld = nullptr) const;
    // Whether a pointer is over an interface element (game code skips world input then).
    bool IsPointerOverUI(int pointerId = -1) const;
    // True while some pointer that pressed `go` is still held (for the pressed look).
    bool IsHeldDown(const GameObject* go) const;
    // Clicks delivered so far (press and release over the same object), and the instance id
    // of the object the last one went to (0 before any): how a tool checks that a press landed.
    uint64_t clickCount() const { return clicks_; }
    uint64_t lastClickedId() const { return lastClickedId_; }

    // Sticks register themselves while enabled.
    void AddStick(OnScreenStick* s);
    void RemoveStick(OnScreenStick* s);

private:
    enum class EventKind { KeyDown, KeyUp, PointerMove, PointerDown, PointerUp, Touch, Axis, PadAxis, PadButton };
    struct Event {
        explicit Event(EventKind k, KeyCode kc = KeyCode::None) : kind(k), key(kc) {}
        EventKind kind;
        KeyCode key = KeyCode::None;
        Vec2 pos{0, 0};
        PointerButton button = PointerButton::Left;
        int finger = 0;
        TouchPhase phase = TouchPhase::Began;
        std::string axis;
        float value = 0;
        int pad = 0;  // PadAxis or PadButton
    };
    struct Pointer {
        int id = -1;
        bool active = false;  // pressed (mouse) or touching (finger)
        PointerEventData data;
    };
    static bool valid(KeyCode k) { return int(k) > 0 && int(k) < kKeyCount; }
    void beginFrame();
    void applyEvent(const Event& e);
    void updateSticks();
    void applyPadButton(PadButton b, bool down);
    void driveStickFromKeysAndPad();
    Vec2 moveKeys() const;
    void keyEvent(KeyCode k, bool down);
    Pointer& pointer(int id);
    void pointerMoved(Pointer& p, Vec2 pos);
    void pointerPressed(Pointer& p, Vec2 pos);
    void pointerReleased(Pointer& p, Vec2 pos);
    void updateHover(Pointer& p);
    void setHover(Pointer& p, GameObject* now);

    std::vector<Event> queue_;
    std::vector<Event> later_;       // events held for the frame after (taps, clicks)
    std::vector<Event> processing_;  // the events being applied now
    std::array<bool, kKeyCount> down_{}, held_{}, up_{};
    Vec2 mouse_{0, 0};
    Vec2 mouseDelta_{0, 0};
    std::vector<Touch> touches_;
    std::vector<std::pair<std::string, float>> frameAxes_;
    Vec2 stick_{0, 0};
    bool stickHeld_ = false;
    bool stickFromKeys_ = false;  // the keys or the left stick hold the movement stick
    std::array<float, kPadAxisCount> pad_{};
    Ref<GameObject> padFocus_;
    std::vector<OnScreenStick*> sticks_;
    std::vector<Pointer> pointers_;
    std::function<GameObject*(Vec2)> picker_;
    uint64_t clicks_ = 0;
    uint64_t lastClickedId_ = 0;
};

}  // namespace tabby
