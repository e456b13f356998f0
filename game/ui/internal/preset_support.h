// What the interface presets share: the list of problems in a preset's settings (one list
// serves the content checker and the run-time guard, which logs it once and leaves the preset
// idle), the whoosh of the shared sound manager, and the handles of the animations a preset
// started, so that a restart replaces them instead of running beside them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace tabby::game::ui {

using Problems = std::vector<std::string>;

// Adds "FIELD must be above 0 (it is V)" when v <= 0 (a length that would divide by nothing).
void RequirePositive(float v, const char* field, Problems& out);
// Adds a problem when `c`'s object has no RectTransform.
void RequireRect(const Component& c, Problems& out);

// True when `problems` is empty; otherwise logs them once per component (the flag remembers)
// as "TYPE on 'PATH': ...; it does nothing" and returns false.
bool UsableOrReport(const Component& c, const Problems& problems, bool& reported);

// The shared sound manager's whoosh, when there is a sound manager.
void Whoosh();

// The animations one preset started (at most a handful at a time).
class OwnTweens {
public:
    void Keep(const Tween& t);
    // Ends every kept animation that still runs, without callbacks.
    void KillAll();

private:
    std::vector<Tween> items_;
};

}  // namespace tabby::game::ui
