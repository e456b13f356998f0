// Playthrough pointer gestures: a finger pressed, moved and lifted through the input system's
// pointer routing, as a player's touch is, so they work on grid squares, buttons and sliders
// alike. A point is an object (the centre of its interface rectangle, or of the object as the
// main camera sees it) or X Y in the interface's 1920 x 1080 reference units (lower left
// origin). Each event takes one frame to arrive.
#include <cmath>

#include "app/playthrough.h"
#include "app/script_values.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tabby::app {

namespace {
constexpr int kFinger = 0;

// Screen pixels per reference unit of a 1920 x 1080 interface matched half way.
float ReferenceScale() {
    const float lw = std::log2(float(Screen::width()) / 1920.f), lh = std::log2(float(Screen::height()) / 1080.f);
    return std::exp2((lw + lh) * 0.5f);
}
}  // namespace

bool Playthrough::GesturePoint(const ScriptStep& s, size_t at, size_t count, Vec2& screen, std::string& found) {
    double x = 0, y = 0;
    if (count == 2 && !s.words[at].quoted && ParseNumber(s.words[at].text, x) && ParseNumber(s.words[at + 1].text, y)) {
        screen = Vec2(float(x), float(y)) * ReferenceScale();
        return true;
    }
    if (count != 1) return false;
    std::string err;
    GameObject* go = ResolveRef(s.words[at], err);
    if (!go) return found = err.empty() ? "the reference is empty" : err, false;
    if (!go->activeInHierarchy()) return found = "'" + go->name() + "' is inactive", false;
    // Interface objects by their rectangle (a plain child of an element takes its parent's).
    if (go->GetComponent<RectTransform>() || go->GetComponentInParent<Canvas>()) {
        screen = UIFrameOf(go).screenRect().center();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return found = "no main camera sees '" + go->name() + "'", false;
    const Vec3 p = cam->WorldToScreenPoint(go->transform()->position());
    if (p.z <= 0) return found = "'" + go->name() + "' is behind the main camera", false;
    screen = Vec2(p.x, p.y);
    return true;
}

bool Playthrough::TouchAt(Vec2 screen, TouchPhase phase, std::string& found) {
    auto* input = world_.GetSystem<InputSystem>();
    GameObject* over = input->PickAt(screen);
    input->InjectTouch(kFinger, screen, phase);
    touching_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    RunFrames(1);
    char where[64];
    std::snprintf(where, sizeof where, "(%.0f, %.0f)", screen.x, screen.y);
    if (!found.empty()) found += "; ";
    found += std::string(where) + (over ? " over '" + over->name() + "'" : " over nothing");
    return true;
}

bool Playthrough::Gesture(const ScriptStep& s, std::string& found) {
    const std::string& cmd = s.words[0].text;
    const size_t n = s.words.size();
    Vec2 p;
    if (cmd == "drag") {
        if (n < 3) return found = "usage: drag REF REF ...", false;
        if (touching_) return found = "a touch is already down (touch up first)", false;
        std::vector<Vec2> points;
        for (size_t i = 1; i < n; ++i) {
            if (!GesturePoint(s, i, 1, p, found)) return found = "step " + std::to_string(i) + ": " + found, false;
            points.push_back(p);
        }
        TouchAt(points[0], TouchPhase::Began, found);
        for (size_t i = 1; i < points.size(); ++i) TouchAt(points[i], TouchPhase::Moved, found);
        return TouchAt(points.back(), TouchPhase::Ended, found);
    }
    const std::string& phase = n > 1 ? s.words[1].text : "";
    if (phase == "up") {
        if (n != 2) return found = "usage: touch up", false;
        if (!touching_) return found = "no touch is down", false;
        return TouchAt(lastTouch_, TouchPhase::Ended, found);
    }
    if (phase != "down" && phase != "move")
        return found = "usage: touch down|move REF | touch down|move X Y | touch up", false;
    if (n < 3 || !GesturePoint(s, 2, n - 2, p, found)) {
        if (found.empty()) found = "usage: touch " + phase + " REF | touch " + phase + " X Y";
        return false;
    }
    if (phase == "down" && touching_) return found = "a touch is already down (touch up first)", false;
    if (phase == "move" && !touching_) return found = "no touch is down (touch down first)", false;
    lastTouch_ = p;
    return TouchAt(p, phase == "down" ? TouchPhase::Began : TouchPhase::Moved, found);
}

}  // namespace tabby::app
