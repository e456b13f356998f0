// The walk step: steers the player by the movement stick to a point on the ground, frame by
// frame, the way a player aims the stick at what they see: the stick points where the target
// lies as seen from the main camera, whichever way the camera turns meanwhile.
#include <cmath>
#include <cstdio>

#include "app/playthrough.h"
#include "app/script_values.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace tabby::app {

namespace {
constexpr float kArrivedWithin = 0.1f;  // metres, on the ground plane (less than a frame's step at a run)
constexpr double kDefaultSeconds = 30;
constexpr double kBlockedSeconds = 1;    // no step closer for this long: something is in the way
constexpr float kTouchingWithin = 0.6f;  // blocked this near the point: touching what stands there

// The stick that walks towards world direction `d` (ground plane, unit) as the camera sees it.
Vec2 StickFor(Vec3 d) {
    Vec3 fwd(0, 0, 1);
    if (Camera* cam = Camera::main()) {
        Vec3 f = cam->transform()->forward();
        f.y = 0;
        if (glm::length(f) > 1e-4f) fwd = glm::normalize(f);
    }
    const Vec3 right(fwd.z, 0, -fwd.x);
    return Vec2(glm::dot(d, right), glm::dot(d, fwd));
}
}  // namespace

bool Playthrough::Walk(const ScriptStep& s, std::string& found) {
    const size_t n = s.words.size();
    double x = 0, z = 0, seconds = kDefaultSeconds;
    if ((n != 3 && n != 4) || !ParseNumber(Word(s, 1), x) || !ParseNumber(Word(s, 2), z) ||
        (n == 4 && (!ParseNumber(Word(s, 3), seconds) || seconds <= 0))) {
        found = "usage: walk X Z [SECONDS]";
        return false;
    }
    const long frames = std::lround(seconds * fps_);
    if (!WithinStepLimit(frames, found)) return false;
    InputSystem* in = world_.GetSystem<InputSystem>();
    const Vec3 target(float(x), 0, float(z));
    float left = 0, closest = INFINITY;
    long lastCloser = 0;
    for (long i = 0; i <= frames; ++i) {
        GameObject* player = world_.FindWithTag("Player");
        if (!player) {
            in->ReleaseStick();
            found = "no active object tagged Player";
            return false;
        }
        Vec3 d = target - player->transform()->position();
        d.y = 0;
        left = glm::length(d);
        if (left <= kArrivedWithin) {
            in->ReleaseStick();
            StepFrame();  // the stick is let go
            found = "there after " + std::to_string(i) + " frames";
            return true;
        }
        if (left < closest - 0.01f) {
            closest = left;
            lastCloser = i;
        } else if (double(i - lastCloser) > kBlockedSeconds * fps_) {
            // Walked into what stands at the point (a crate to break), or held up on the way.
            in->ReleaseStick();
            char buf[160];
            const bool touching = left <= kTouchingWithin;
            std::snprintf(buf, sizeof buf, "%s %.2f m short of (%g, %g)", touching ? "against it" : "blocked", left, x,
                          z);
            found = buf;
            return touching;
        }
        if (i == frames) break;
        in->SetStick(StickFor(d / left));
        StepFrame();
    }
    in->ReleaseStick();
    char buf[160];
    std::snprintf(buf, sizeof buf, "still %.2f m from (%g, %g) after %g s", left, x, z, seconds);
    found = buf;
    return false;
}

}  // namespace tabby::app
