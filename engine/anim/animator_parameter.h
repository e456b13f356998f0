// Declarations an Animator reads from content: its parameters (name, kind, default) and the
// transitions between its states.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace tabby {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    TABBY_STRUCT(AnimatorParameter, FIELDS(name, type, defaultFloat, defaultInt, defaultBool))
};

// How a transition tests its parameter: set (a trigger or a true bool), not set, or a number
// compared with the threshold.
enum class AnimatorCondition { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

// Moves the animator from `from` (empty: any state) to `to` when the condition holds; a
// trigger that fires a transition is used up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    AnimatorCondition condition = AnimatorCondition::If;
    float threshold = 0;
    TABBY_STRUCT(AnimatorTransition, FIELDS(from, to, parameter, condition, threshold))
};

// How a state shows on a model: the clip it plays, whether the clip loops, its playback speed,
// and for a clip that does not loop, the state that follows once it has played to its end
// (empty: its last frame holds).
struct AnimatorMotion {
    std::string state;
    std::string clip;
    bool loop = true;
    float speed = 1;
    std::string next;
    TABBY_STRUCT(AnimatorMotion, FIELDS(state, clip, loop, speed, next))
};

}  // namespace tabby
