/*
 * Holds the shared parts of the presets' start-up: checks append to a problem list, UsableOrReport
 * turns that list into a go-ahead or a single warning, and OwnTweens keeps the handles that a
 * restart has to kill.
 */
#include "game/ui/internal/preset_support.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game::ui {

void RequirePositive(float v, const char* field, Problems& out) {
    // NaN fails this test too and is reported.
    if (v > 0) return;
    char value[32];
    std::snprintf(value, sizeof value, "%g", double(v));
    out.push_back(std::string(field) + " must be above 0 (it is " + value + ")");
}

void RequireRect(const Component& c, Problems& out) {
    if (!c.gameObject()->GetComponent<RectTransform>())
        out.push_back("its object has no RectTransform (it animates an interface element)");
}

bool UsableOrReport(const Component& c, const Problems& problems, bool& reported) {
    if (problems.empty()) return true;
    // The flag is not reset here, so later problems of the same component stay unlogged, even
    // different ones.
    if (reported) return false;
    reported = true;
    std::string line = c.GetType()->name + " on '" + ObjectPathOf(c.gameObject()) + "': ";
    for (size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : "") + problems[i];
    LogWarning(line + "; it does nothing");
    return false;
}

void Whoosh() {
    if (auto* sound = SoundManager_Script::_instance.get()) sound->WhooshSound();
}

void OwnTweens::Keep(const Tween& t) {
    // A tween that is not active needs no kill later.
    if (!t.IsActive()) return;
    // Drop handles of animations that have ended, so the list stays as long as what runs.
    std::erase_if(items_, [](const Tween& old) { return !old.IsActive(); });
    items_.push_back(t);
}

void OwnTweens::KillAll() {
    for (Tween& t : items_) t.Kill();
    items_.clear();
}

}  // namespace tabby::game::ui
