// Small helpers the school activities share.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

// Shows or hides an object that may be unset.
inline void SetShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

// The text label an argument names: a Text itself, or the first Text on an object.
Text* LabelOf(Object* value);

// Reports once per component that entry `index` of `list` is missing, for the activities that
// skip what their content lacks. `reported` is the component's own flag.
void ReportMissing(const std::string& who, const std::string& list, int index, bool& reported);

}  // namespace tabby::game
