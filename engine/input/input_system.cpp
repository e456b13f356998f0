/*
 * Turns queued input events into key, touch, axis and stick state for one frame, and routes
 * pointers to interface elements and world objects. Inject calls only queue events; OnInput()
 * clears the last frame's edges, applies the queue in order, then drives the movement stick from
 * keys and pad and updates the on-screen sticks. Mouse and fingers share one path: a Pointer
 * record per id, -1 for the mouse, goes through press, move and release, and PickAt() finds the
 * object under it.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_registry.h"
#include "engine/core/log.h"
#include "engine/input/input_settings.h"
#include "engine/input/internal/pad_focus.h"
#include "engine/input/internal/pointer_targets.h"
#include "engine/input/on_screen_stick.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"

namespace tabby {

InputSystem::InputSystem() {
    queue_.reserve(64);
    later_.reserve(16);
    touches_.reserve(10);
    pointers_.reserve(11);
}

InputSystem* InputSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<InputSystem>() : nullptr;
}

//--- Injection --------------------------------------------------------------------------------

void InputSystem::InjectKeyDown(KeyCode k) { queue_.push_back(Event(EventKind::KeyDown, k)); }
void InputSystem::InjectKeyUp(KeyCode k) { queue_.push_back(Event(EventKind::KeyUp, k)); }

// The release waits in later_, so a tap injected between frames reads as held for one whole frame
// before the key goes up.
void InputSystem::InjectKeyTap(KeyCode k) {
    InjectKeyDown(k);
    later_.push_back(Event(EventKind::KeyUp, k));
}

void InputSystem::InjectPointerMove(Vec2 s) {
    Event e{EventKind::PointerMove};
    e.pos = s;
    queue_.push_back(e);
}

void InputSystem::InjectPointerDown(Vec2 s, PointerButton b) {
    Event e{EventKind::PointerDown};
    e.pos = s;
    e.button = b;
    queue_.push_back(e);
}

void InputSystem::InjectPointerUp(Vec2 s, PointerButton b) {
    Event e{EventKind::PointerUp};
    e.pos = s;
    e.button = b;
    queue_.push_back(e);
}

void InputSystem::InjectClick(Vec2 s) {
    InjectPointerDown(s);
    Event up{EventKind::PointerUp};
    up.pos = s;
    later_.push_back(up);
}

// Skips the queue: press and release are both applied, and their handlers have run, when this
// returns. If Mouse0 was up before, it reads as down and up in this frame but not as held. The
// mouse position moves to `s` too.
void InputSystem::ClickNow(Vec2 s) {
    Event down{EventKind::PointerDown};
    down.pos = s;
    applyEvent(down);
    Event up{EventKind::PointerUp};
    up.pos = s;
    applyEvent(up);
}

void InputSystem::InjectTouch(int finger, Vec2 s, TouchPhase phase) {
    Event e{EventKind::Touch};
    e.finger = finger;
    e.pos = s;
    e.phase = phase;
    queue_.push_back(e);
}

void InputSystem::InjectAxis(const std::string& name, float v) {
    Event e{EventKind::Axis};
    e.axis = name;
    e.value = v;
    queue_.push_back(e);
}

void InputSystem::SetStick(Vec2 v) {
    stick_ = {Clamp(v.x, -1, 1), Clamp(v.y, -1, 1)};
    stickHeld_ = true;
}

void InputSystem::ReleaseStick() {
    stick_ = {0, 0};
    stickHeld_ = false;
    stickFromKeys_ = false;
}

// Unlike an InjectAxis() value, which lasts one frame, a pad axis keeps its value until its next
// event.
void InputSystem::InjectPadAxis(PadAxis axis, float v) {
    Event e{EventKind::PadAxis};
    e.pad = int(axis);
    e.value = v;
    queue_.push_back(e);
}

void InputSystem::InjectPadButton(PadButton b, bool down) {
    Event e{EventKind::PadButton};
    e.pad = int(b);
    e.value = down ? 1.0f : 0.0f;
    queue_.push_back(e);
}

// The last tilt and held buttons would otherwise stay as they were. Among the buttons only B and
// Start need a release, because they hold keys; A and the direction pad act on the press alone.
void InputSystem::PadDisconnected() {
    for (int i = 0; i < kPadAxisCount; ++i) InjectPadAxis(PadAxis(i), 0);
    for (PadButton b : {PadButton::B, PadButton::Start}) InjectPadButton(b, false);
}

//--- Frame ------------------------------------------------------------------------------------

void InputSystem::beginFrame() {
    // Edges and movement belong to one frame, while held_, mouse_ and pad_ last until an event
    // changes them. A touch that ended stays listed for the rest of its frame, so game code can
    // read its last phase, and is dropped here.
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = {0, 0};
    frameAxes_.clear();
    // Ended touches leave; the others stand still unless an event moves them.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void InputSystem::OnInput() {
    beginFrame();
    // What arrived since the last frame takes effect now; the second halves of taps and
    // clicks wait for the next frame. Swapping buffers keeps their storage, so a steady
    // frame allocates nothing; events injected by the handlers land in the emptied queue.
    processing_.swap(queue_);
    // Handlers called from here may inject events. Those go to queue_, not to the list being
    // walked, so the loop stays valid and they wait for the next frame.
    for (auto& e : processing_) applyEvent(e);
    processing_.clear();
    for (auto& e : later_) queue_.push_back(std::move(e));
    later_.clear();
    float dt = float(World::Current() ? World::Current()->clock().unscaledDeltaTime : 0);
    for (auto& t : touches_) t.deltaTime = dt;
    driveStickFromKeysAndPad();
    updateSticks();
}

// A bound key and its arrow together still count as 1, and opposite keys cancel to 0. A diagonal
// is (1, 1), which driveStickFromKeysAndPad() shortens.
Vec2 InputSystem::moveKeys() const {
    Vec2 v{0, 0};
    if (GetKey(InputSettings::Key(InputAction::MoveRight)) || GetKey(KeyCode::RightArrow)) v.x += 1;
    if (GetKey(InputSettings::Key(InputAction::MoveLeft)) || GetKey(KeyCode::LeftArrow)) v.x -= 1;
    if (GetKey(InputSettings::Key(InputAction::MoveForward)) || GetKey(KeyCode::UpArrow)) v.y += 1;
    if (GetKey(InputSettings::Key(InputAction::MoveBack)) || GetKey(KeyCode::DownArrow)) v.y -= 1;
    return v;
}

// The movement keys and the controller's left stick hold the movement stick as a finger on the
// on-screen stick does (so "held" flags and walking animations follow them too); a stick that a
// finger or a script holds is left alone.
void InputSystem::driveStickFromKeysAndPad() {
    constexpr float kDeadZone = 0.2f;
    Vec2 v = moveKeys();
    Vec2 left{pad_[size_t(PadAxis::LeftX)], pad_[size_t(PadAxis::LeftY)]};
    const float tilt = glm::length(left);
    // Removes the dead zone without a jump at its edge: the direction, left / tilt, is scaled by
    // how far the tilt lies between 0.2 and 1. A tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The
    // test also prevents a division by a zero tilt.
    if (tilt > kDeadZone) v += left * (std::min(tilt, 1.0f) - kDeadZone) / (1 - kDeadZone) / tilt;
    // Two keys at (1, 1) become about (0.71, 0.71), so diagonals are no faster; a slight tilt
    // keeps its smaller length.
    if (glm::length(v) > 1) v = glm::normalize(v);
    if (glm::length(v) > 0) {
        if (stickHeld_ && !stickFromKeys_) return;
        stick_ = v;
        stickHeld_ = true;
        stickFromKeys_ = true;
    } else if (stickFromKeys_) {
        ReleaseStick();
    }
}

// A repeated press of a held key sets no new down edge, and releasing a key that is not held sets
// no up edge. Press and release within one frame set both edges, so a quick tap is not lost.
void InputSystem::keyEvent(KeyCode k, bool down) {
    if (!valid(k)) return;
    if (down) {
        if (!held_[size_t(k)]) down_[size_t(k)] = true;
        held_[size_t(k)] = true;
    } else if (held_[size_t(k)]) {
        held_[size_t(k)] = false;
        up_[size_t(k)] = true;
    }
}

void InputSystem::applyPadButton(PadButton b, bool down) {
    switch (b) {
        case PadButton::A:
            // Becomes a full mouse click at the target's centre, with the usual picking, so
            // whatever lies on top at that point receives it.
            if (down)
                if (GameObject* go = PadSubmitTarget(*this, padFocus_.get())) ClickNow(PadButtonCentre(go));
            return;
        case PadButton::B:
            keyEvent(KeyCode::Escape, down);  // the Back key
            return;
        case PadButton::Start: {
            // keyEvent() is called directly here, past the place in applyEvent() that adds Escape
            // to the Pause key, so that step is repeated. With Pause on P, Start sets both P and
            // Escape.
            const KeyCode pause = InputSettings::Key(InputAction::Pause);
            keyEvent(pause, down);
            if (pause != KeyCode::Escape) keyEvent(KeyCode::Escape, down);  // as the Pause key does
            return;
        }
        default:
            // A button without its own case lands here and, unless it is up, down or left, moves
            // the focus right.
            if (down) {
                const Vec2 dir = b == PadButton::DpadUp     ? Vec2(0, 1)
                                 : b == PadButton::DpadDown ? Vec2(0, -1)
                                 : b == PadButton::DpadLeft ? Vec2(-1, 0)
                                                            : Vec2(1, 0);
                padFocus_ = Ref<GameObject>(PadMoveFocus(*this, padFocus_.get(), dir));
            }
            return;
    }
}

void InputSystem::applyEvent(const Event& e) {
    switch (e.kind) {
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            const bool down = e.kind == EventKind::KeyDown;
            keyEvent(e.key, down);
            // The key bound to Pause is a second Back key (Escape always is one).
            if (e.key == InputSettings::Key(InputAction::Pause)) keyEvent(KeyCode::Escape, down);
            return;
        }
        case EventKind::PadAxis:
            if (e.pad >= 0 && e.pad < kPadAxisCount) pad_[size_t(e.pad)] = Clamp(e.value, -1, 1);
            return;
        case EventKind::PadButton:
            if (e.pad >= 0 && e.pad < int(PadButton::Count)) applyPadButton(PadButton(e.pad), e.value > 0);
            return;
        case EventKind::Axis:
            // Values for one axis add up in a single entry: 0.5 and 0.25 give 0.75. GetAxis()
            // relies on each name being listed once.
            for (auto& [n, v] : frameAxes_)
                if (n == e.axis) {
                    v += e.value;
                    return;
                }
            frameAxes_.emplace_back(e.axis, e.value);
            return;
        case EventKind::PointerMove: {
            // Must come before mouse_ is overwritten. The steps of a frame add up: x going 10, 14,
            // 11 gives 4 - 3 = 1.
            mouseDelta_ += e.pos - mouse_;
            mouse_ = e.pos;
            pointerMoved(pointer(-1), e.pos);
            return;
        }
        case EventKind::PointerDown: {
            mouseDelta_ += e.pos - mouse_;
            mouse_ = e.pos;
            // The button's number is added to Mouse0, so PointerButton must follow the order of
            // the mouse key codes. The key state is set before the handlers run; only the left
            // button goes on to press an object.
            KeyCode k = KeyCode(int(KeyCode::Mouse0) + int(e.button));
            applyEvent(Event{EventKind::KeyDown, k});
            if (e.button == PointerButton::Left) pointerPressed(pointer(-1), e.pos);
            return;
        }
        case EventKind::PointerUp: {
            mouseDelta_ += e.pos - mouse_;
            mouse_ = e.pos;
            KeyCode k = KeyCode(int(KeyCode::Mouse0) + int(e.button));
            applyEvent(Event{EventKind::KeyUp, k});
            if (e.button == PointerButton::Left) pointerReleased(pointer(-1), e.pos);
            return;
        }
        case EventKind::Touch: {
            auto it =
                std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
            // A new finger is listed before it is pressed, so handlers can already find its touch.
            // That branch returns at once, since `it` does not point to the new entry. A finger
            // already listed goes on to the move code below.
            if (e.phase == TouchPhase::Began) {
                if (it != touches_.end()) {
                    LogWarning("Input: touch " + std::to_string(e.finger) + " began twice; treated as a move");
                } else {
                    Touch t;
                    t.fingerId = e.finger;
                    t.position = e.pos;
                    t.phase = TouchPhase::Began;
                    touches_.push_back(t);
                    pointerPressed(pointer(e.finger), e.pos);
                    return;
                }
            }
            if (it == touches_.end()) {
                LogWarning("Input: event for touch " + std::to_string(e.finger) + " that never began; ignored");
                return;
            }
            it->deltaPosition += e.pos - it->position;
            it->position = e.pos;
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                it->phase = e.phase;
                pointerReleased(pointer(e.finger), e.pos);
            } else {
                // A finger that lands and moves within one frame still reads as Began, so game
                // code does not miss the start.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                pointerMoved(pointer(e.finger), e.pos);
            }
            return;
        }
    }
}

void InputSystem::updateSticks() {
    for (size_t i = 0; i < sticks_.size(); ++i) sticks_[i]->InputUpdate(stickHeld_);
}

// sticks_ holds plain pointers, so a stick must leave through RemoveStick() or OnObjectRemoved()
// before it is destroyed. Adding it twice changes nothing.
void InputSystem::AddStick(OnScreenStick* s) {
    if (std::find(sticks_.begin(), sticks_.end(), s) == sticks_.end()) sticks_.push_back(s);
}

void InputSystem::RemoveStick(OnScreenStick* s) {
    sticks_.erase(std::remove(sticks_.begin(), sticks_.end(), s), sticks_.end());
}

//--- State ------------------------------------------------------------------------------------

bool InputSystem::anyKey() const { return std::find(held_.begin(), held_.end(), true) != held_.end(); }
bool InputSystem::anyKeyDown() const { return std::find(down_.begin(), down_.end(), true) != down_.end(); }

float InputSystem::GetAxis(const std::string& name) const {
    float injected = 0;
    for (auto& [n, v] : frameAxes_)
        if (n == name) injected = v;
    if (name == "Horizontal") {
        // A held stick answers alone, as the keys either are in it already or give way to a finger
        // or script. moveKeys() covers a handler that asks before the stick is driven in this
        // frame. The clamp comes last: 1 + 0.5 gives 1.
        float v = stickHeld_ ? stick_.x : moveKeys().x;
        return Clamp(v + injected, -1, 1);
    }
    if (name == "Vertical") {
        float v = stickHeld_ ? stick_.y : moveKeys().y;
        return Clamp(v + injected, -1, 1);
    }
    // Mouse movement is already an amount for this frame, so no time factor is used and nothing is
    // clamped. The factor is this system's lookSensitivity, not the player's setting: at 0.1, 8
    // pixels give 0.8.
    if (name == "Mouse X") return injected + mouseDelta_.x * lookSensitivity;
    if (name == "Mouse Y") return injected + mouseDelta_.y * lookSensitivity;
    // Deliberate looking (a right-button drag, which the window injects, and the right stick),
    // scaled by the player's sensitivity; "Look Y" is inverted when the player asks.
    if (name == "Look X" || name == "Look Y") {
        const bool vertical = name == "Look Y";
        const World* w = World::Current();
        const float dt = w ? float(w->clock().unscaledDeltaTime) : 0;
        const float stick = pad_[size_t(vertical ? PadAxis::RightY : PadAxis::RightX)];
        // A tilted stick means a speed, so it is multiplied by the frame time; the injected part
        // is already this frame's amount. Up to 0.15 the stick counts as at rest. The player's
        // factor covers both: injected 4 at factor 0.5 gives 2, or -2 when Look Y is inverted.
        float v = (injected + (std::abs(stick) > 0.15f ? stick * kPadLookPerSecond * dt : 0)) *
                  InputSettings::lookSensitivity();
        return vertical && InputSettings::invertLook() ? -v : v;
    }
    return injected;
}

//--- Pointer routing --------------------------------------------------------------------------

namespace {
// Walks an interface subtree from the top of the drawing order down: children last to first,
// then the element itself. Returns the first raycast target containing `p`.
GameObject* hitTopmost(GameObject* go, const UIFrame& parentFrame, Vec2 p, bool isRoot, const UIFrame& rootFrame) {
    if (!go->activeSelf()) return nullptr;
    // One pass over the components finds what the walk needs.
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    for (auto& c : go->components()) {
        const TypeInfo* t = c->GetType();
        if (t == RectTransform::StaticType()) {
            rt = static_cast<RectTransform*>(c.get());
        } else if (t == CanvasGroup::StaticType()) {
            auto* g = static_cast<CanvasGroup*>(c.get());
            // Leaves before the children are visited, so one such group shuts its whole subtree
            // out, wherever it stands among the components.
            if (g->enabled() && !g->blocksRaycasts) return nullptr;
        } else if (!graphic && t->IsA(Graphic::StaticType())) {
            graphic = static_cast<Graphic*>(c.get());
        }
    }
    UIFrame f = isRoot ? rootFrame : (rt ? rt->FrameIn(parentFrame) : ChildFrame(go, parentFrame));
    // Children are tried without asking whether the parent contains `p`, so one that sticks out of
    // its parent can still be hit.
    auto& kids = go->transform()->children();
    for (size_t i = kids.size(); i-- > 0;)
        if (GameObject* h = hitTopmost(kids[i]->gameObject(), f, p, false, rootFrame)) return h;
    if (graphic && rt && graphic->enabled() && graphic->raycastTarget && !go->IsDestroyPending() &&
        f.screenRect().Contains(p))
        return go;
    return nullptr;
}
}  // namespace

GameObject* InputSystem::RaycastUI(Vec2 p) const {
    World* w = World::Current();
    auto* reg = w ? w->FindSystem<CanvasRegistry>() : nullptr;
    if (!reg) return nullptr;
    // Root canvases, topmost first: higher sorting order, then later in enable order.
    thread_local std::vector<Canvas*> order;
    order.clear();
    for (Canvas* c : reg->items())
        if (c->isActiveAndEnabled() && c->renderMode != CanvasRenderMode::WorldSpace && c->isRootCanvas())
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    // Stable sort keeps enable order among equals; the later one draws on top, so flip them.
    for (size_t i = 0; i < order.size();) {
        // Flips one run of equal orders at a time: A(5), B(0), C(0) becomes A, C, B.
        size_t j = i;
        while (j < order.size() && order[j]->sortingOrder == order[i]->sortingOrder) ++j;
        std::reverse(order.begin() + long(i), order.begin() + long(j));
        i = j;
    }
    for (Canvas* c : order) {
        if (!CanvasGroup::AllowsRaycasts(c->gameObject())) continue;
        UIFrame root = RootCanvasFrame(*c);
        if (GameObject* h = hitTopmost(c->gameObject(), root, p, true, root)) return h;
    }
    return nullptr;
}

GameObject* InputSystem::PickAt(Vec2 p, bool* isWorld) const {
    if (isWorld) *isWorld = false;
    // An interface hit ends the search whatever PointerHandlerOf() returns, so a plain panel also
    // covers the world behind it.
    if (GameObject* ui = RaycastUI(p)) return PointerHandlerOf(ui);
    Camera* cam = Camera::main();
    GameObject* best = nullptr;
    float bestDepth = 0;
    if (picker_) {
        if (GameObject* go = picker_(p)) {
            best = go;
            bestDepth = cam ? cam->WorldToScreenPoint(go->transform()->position()).z : 0;
        }
    }
    // World sprites: the highest sorting order, then the nearest, wins over a farther 3D hit.
    // The renderer registry lists the live renderers without a search (or an allocation).
    auto* renderers = cam ? World::Current()->FindSystem<RendererRegistry>() : nullptr;
    if (renderers) {
        SpriteRenderer* top = nullptr;
        float topDepth = 0;
        for (Renderer* r : renderers->items()) {
            if (!r->GetType()->IsA(SpriteRenderer::StaticType())) continue;
            auto* s = static_cast<SpriteRenderer*>(r);
            if (!s->isActiveAndEnabled() || !cam->DrawsLayer(s->gameObject()->layer())) continue;
            Vec3 corners[4];
            if (!s->GetWorldCorners(corners)) continue;
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            float depth = 1e30f;
            bool behind = false;
            for (auto& c : corners) {
                Vec3 sp = cam->WorldToScreenPoint(c);
                if (sp.z <= 0) behind = true;
                lo = glm::min(lo, Vec2(sp));
                hi = glm::max(hi, Vec2(sp));
                depth = std::min(depth, sp.z);
            }
            // Tests the upright screen box around the four corners, so a rotated sprite also takes
            // points just outside its outline.
            if (behind || !Rect::MinMax(lo, hi).Contains(p)) continue;
            // Among sprites the sorting order outranks depth: order 2 at depth 9 beats order 1 at
            // depth 3. The winner then meets the picker's object on depth alone, and wins a tie.
            if (!top || s->sortingOrder > top->sortingOrder ||
                (s->sortingOrder == top->sortingOrder && depth < topDepth)) {
                top = s;
                topDepth = depth;
            }
        }
        if (top && (!best || topDepth <= bestDepth)) best = top->gameObject();
    }
    if (best && isWorld) *isWorld = true;
    return best;
}

bool InputSystem::IsPointerOverUI(int pointerId) const {
    for (auto& p : pointers_)
        if (p.id == pointerId) return RaycastUI(p.data.position) != nullptr;
    // The mouse has no Pointer before its first event, so its query falls back to mouse_; an
    // unknown finger is over nothing.
    return pointerId == -1 && RaycastUI(mouse_) != nullptr;
}

bool InputSystem::IsHeldDown(const GameObject* go) const {
    if (!go) return false;
    for (auto& p : pointers_)
        if (p.active && p.data.pointerPress.get() == go) return true;
    return false;
}

InputSystem::Pointer& InputSystem::pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(Pointer{id, false, {}});
    pointers_.back().data.pointerId = id;
    return pointers_.back();
}

void InputSystem::updateHover(Pointer& p) { setHover(p, PickAt(p.data.position)); }

// The exit is sent before pointerEnter changes and the enter after it, so each handler finds its
// own object there. Staying on one object sends nothing.
void InputSystem::setHover(Pointer& p, GameObject* now) {
    GameObject* was = p.data.pointerEnter.get();
    if (now == was) return;
    if (was) ForEachLiveBehaviour(was, [&](Behaviour& b) { b.OnPointerExit(p.data); });
    p.data.pointerEnter = Ref<GameObject>(now);
    if (now) ForEachLiveBehaviour(now, [&](Behaviour& b) { b.OnPointerEnter(p.data); });
}

void InputSystem::pointerMoved(Pointer& p, Vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    // The mouse hovers whether pressed or not; a finger is over things only while it touches.
    if (p.id == -1 || p.active) updateHover(p);
    if (p.active) {
        // Drags go to the object that was pressed, not the one now under the pointer, and start
        // with the first move, however small.
        if (GameObject* target = p.data.pointerDrag.get()) {
            p.data.dragging = true;
            ForEachLiveBehaviour(target, [&](Behaviour& b) { b.OnDrag(p.data); });
        }
    }
}

void InputSystem::pointerPressed(Pointer& p, Vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    p.data.pressPosition = pos;
    p.data.dragging = false;
    p.active = true;
    bool world = false;
    GameObject* target = PickAt(pos, &world);
    // Hover is set before the press, so a finger landing on an object sends OnPointerEnter() ahead
    // of OnPointerDown().
    setHover(p, target);
    p.data.isWorldObject = world;
    p.data.pointerPress = Ref<GameObject>(target);
    p.data.pointerDrag = Ref<GameObject>(target);
    p.data.eligibleForClick = target != nullptr;
    if (!target) return;
    ForEachLiveBehaviour(target, [&](Behaviour& b) {
        b.OnPointerDown(p.data);
        if (world) b.OnMouseDown();
    });
}

void InputSystem::pointerReleased(Pointer& p, Vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    if (!p.active) return;
    p.active = false;
    GameObject* pressed = p.data.pointerPress.get();
    if (pressed) ForEachLiveBehaviour(pressed, [&](Behaviour& b) { b.OnPointerUp(p.data); });
    // Picked after OnPointerUp() has run, so anything that handler hid or moved counts. A click
    // needs the pressed object under the release; sliding off and back still clicks.
    GameObject* over = PickAt(pos);
    if (pressed && over == pressed && p.data.eligibleForClick) {
        p.data.clickCount++;
        ++clicks_;
        lastClickedId_ = pressed->GetInstanceID();
        ForEachLiveBehaviour(pressed, [&](Behaviour& b) { b.OnPointerClick(p.data); });
    }
    // Cleared only after the click, so OnPointerClick() can still read what was pressed.
    p.data.pointerPress = nullptr;
    p.data.pointerDrag = nullptr;
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    // A finger leaves the screen: it is over nothing any more.
    if (p.id != -1) {
        if (GameObject* was = p.data.pointerEnter.get())
            ForEachLiveBehaviour(was, [&](Behaviour& b) { b.OnPointerExit(p.data); });
        p.data.pointerEnter = nullptr;
    }
}

// Drops the plain stick pointers of the removed object; the pointer records hold their objects
// through Ref and are not touched here.
void InputSystem::OnObjectRemoved(GameObject* go) {
    sticks_.erase(
        std::remove_if(sticks_.begin(), sticks_.end(), [go](OnScreenStick* s) { return s->gameObject() == go; }),
        sticks_.end());
}

}  // namespace tabby
