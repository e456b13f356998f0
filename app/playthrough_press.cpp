// Playthrough presses: a button is pressed as a player presses it, by a click at the centre of
// its rectangle that goes through the input system's pointer routing, as a mouse click does.
#include <cstdio>

#include "app/playthrough.h"
#include "app/runner_services.h"
#include "engine/core/game_object.h"
#include "engine/core/object_path.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace tabby::app {

namespace {
std::string Quoted(const GameObject* go) { return "'" + ObjectPathOf(go) + "'"; }

std::string Point(Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}
}  // namespace

bool Playthrough::Press(const ScriptStep& s, std::string& found) {
    if (s.words.size() != 2) return found = "usage: press REF", false;
    std::string err;
    GameObject* go = ResolveRef(s.words[1], err);
    if (!go) return found = err.empty() ? "the reference is empty" : err, false;
    const std::string name = Quoted(go);
    auto* button = go->GetComponent<Button>();
    if (!button) return found = name + " has no Button", false;
    if (!go->activeInHierarchy()) return found = name + " is inactive", false;
    if (!button->IsInteractable()) return found = name + " is not interactable", false;
    auto* rect = go->GetComponent<RectTransform>();
    if (!rect) return found = name + " has no rectangle on the screen (no RectTransform)", false;

    // What covers the point: the screen's edges, the ads, then the interface itself.
    const Vec2 at = rect->ScreenRect().center();
    const int width = Screen::width(), height = Screen::height();
    if (at.x < 0 || at.y < 0 || at.x >= float(width) || at.y >= float(height))
        return found = name + " lies off the screen (its centre is at " + Point(at) + ")", false;
    ShownAd shown;
    if (services_.ads.GetShownAd(shown))
        return found = std::string("a full-screen ") + ToString(shown.format) + " ad covers the screen", false;
    // Ads lay out from the top-left corner; the interface from the bottom-left one.
    if (std::uint64_t banner = services_.ads.BannerAt(int(at.x), height - 1 - int(at.y), width, height))
        return found = "the banner ad '" + services_.ads.BannerUnitId(banner) + "' covers " + name + " at " + Point(at),
               false;
    InputSystem* input = world_.GetSystem<InputSystem>();
    if (GameObject* target = input->PickAt(at); target != go) {
        GameObject* hit = input->RaycastUI(at);
        if (!hit && !target)
            found = "nothing takes a press at " + Point(at) + " (" + name + " shows no raycast target there)";
        else if (!hit)
            found = "the press at " + Point(at) + " goes to the world object " + Quoted(target) + ", not to " + name;
        else
            found = "the press at " + Point(at) + " lands on " + Quoted(hit) +
                    (target && target != hit ? " (handled by " + Quoted(target) + ")" : "") +
                    ", which lies on top of " + name;
        return false;
    }

    // Between frames, as the press of a script step always has been; the next frame's Update
    // sees what the click did.
    const std::uint64_t clicks = input->clickCount();
    const std::uint64_t id = go->GetInstanceID();
    input->ClickNow(at);
    if (input->clickCount() == clicks || input->lastClickedId() != id)
        return found = name + " did not take the click at " + Point(at), false;
    found = "pressed " + name + " at " + Point(at);
    return true;
}

}  // namespace tabby::app
