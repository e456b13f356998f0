#include "engine/input/internal/pad_focus.h"

#include <limits>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

namespace {
bool PadReachable(const InputSystem& input, Button* b) {
    GameObject* go = b->gameObject();
    if (!go->activeInHierarchy() || !b->IsInteractable()) return false;
    auto* rect = go->GetComponent<RectTransform>();
    if (!rect) return false;
    const Vec2 at = rect->ScreenRect().center();
    if (at.x < 0 || at.y < 0 || at.x >= float(Screen::width()) || at.y >= float(Screen::height())) return false;
    // The press must land on the button itself, not on something drawn over it.
    for (GameObject* hit = input.RaycastUI(at); hit;
         hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
        if (hit == go) return true;
    return false;
}

std::vector<GameObject*> PadReachableButtons(const InputSystem& input) {
    std::vector<GameObject*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Button* b : w->FindObjectsOfType<Button>())
        if (PadReachable(input, b)) out.push_back(b->gameObject());
    return out;
}

GameObject* PadDefault(const std::vector<GameObject*>& buttons) {
    const Vec2 centre(float(Screen::width()) / 2, float(Screen::height()) / 2);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* go : buttons) {
        const float d = glm::length(PadButtonCentre(go) - centre);
        if (d < bestDistance) best = go, bestDistance = d;
    }
    return best;
}

bool PadContains(const std::vector<GameObject*>& buttons, GameObject* go) {
    for (GameObject* b : buttons)
        if (b == go) return true;
    return false;
}
}  // namespace

Vec2 PadButtonCentre(GameObject* button) {
    auto* rect = button->GetComponent<RectTransform>();
    return rect ? rect->ScreenRect().center() : Vec2(0, 0);
}

GameObject* PadSubmitTarget(const InputSystem& input, GameObject* focused) {
    const auto buttons = PadReachableButtons(input);
    if (focused && PadContains(buttons, focused)) return focused;
    return PadDefault(buttons);
}

GameObject* PadMoveFocus(const InputSystem& input, GameObject* from, Vec2 dir) {
    const auto buttons = PadReachableButtons(input);
    if (!from || !PadContains(buttons, from)) return PadDefault(buttons);
    const Vec2 origin = PadButtonCentre(from);
    GameObject* best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* go : buttons) {
        if (go == from) continue;
        const Vec2 d = PadButtonCentre(go) - origin;
        const float along = glm::dot(d, dir);
        if (along <= 1) continue;
        // Straight ahead first: sideways distance counts double.
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2 * across;
        if (score < bestScore) best = go, bestScore = score;
    }
    return best;
}

}  // namespace tabby
