/*
 * Reports enumerated settings whose stored number lies outside their list, through one shared
 * range check.
 */
#include "game/ui/internal/ease_check.h"

namespace tabby::game::ui {

namespace {
void RequireInRange(int v, int count, const char* field, Problems& out) {
    if (v >= 0 && v < count) return;
    out.push_back(std::string(field) + " " + std::to_string(v) + " is not one of 0.." + std::to_string(count - 1));
}
}  // namespace

void RequireKnownEase(Ease e, const char* field, Problems& out) { RequireInRange(int(e), kEaseCount, field, out); }

void RequireKnownLoopType(LoopType t, const char* field, Problems& out) {
    // The count comes from the last enumerator named here, so one added after Incremental is
    // rejected until this line names it.
    RequireInRange(int(t), int(LoopType::Incremental) + 1, field, out);
}

void RequireKnownRotateMode(RotateMode m, const char* field, Problems& out) {
    RequireInRange(int(m), int(RotateMode::LocalAxisAdd) + 1, field, out);
}

}  // namespace tabby::game::ui
