// Object paths: how content files, game code and playthrough scripts name an object.
//
//   "Overlay/Pause Dialog/Box/Resume"   a root, then one child per step, by name
//   "Modes/Mode 1/#4/Countdown"         "#N" is the N-th child (from 0); as the first step of a
//                                       full path, the N-th root
//
// Steps are separated by '/'. A step "#N" (N a whole number, no sign) is always an index, any
// other step is a name; where several children share a name the first one is taken. An empty
// path or an empty step ("a//b", "a/") is an error. Every function here reports what went
// wrong in `err` with the same texts, so the content checker, the game's log and the runner
// say the same thing about the same path.
//
// The same "#N" rule ends a type name that picks the N-th of several ("Text#1", "Button#2").
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace tabby {

class GameObject;

// One step of a path: a child's name, or the index of "#N".
struct PathStep {
    std::string_view text;  // the step as written
    int index = -1;         // N for "#N", else -1
    bool isIndex() const { return index >= 0; }
};

// The step rule: "#N" gives N, anything else is a name.
PathStep ParsePathStep(std::string_view text);

// "Name#N" -> ("Name", N); a text without '#' is ("text", -1). False when what follows '#' is
// not a whole number.
bool SplitIndexSuffix(std::string_view text, std::string_view& name, int& index);

// Checks a path's shape: false with `err` for an empty path or an empty step.
bool CheckObjectPath(std::string_view path, std::string& err);

// The child of `go` that `step` names, or null with `err` ("'Box' has no child named 'OK'",
// "'Box' has no child #3 (it has 2)").
GameObject* FindChild(GameObject* go, const PathStep& step, std::string& err);

// Follows `path` down from `go`, one child per step. An empty path names `go` itself.
GameObject* FindBelow(GameObject* go, std::string_view path, std::string& err);

// The roots a full path may start from.
struct PathRoots {
    std::span<GameObject* const> roots{};
    // Which roots count (null: every root that is not null).
    bool (*accept)(const GameObject* root) = nullptr;
    // Only objects active in the hierarchy are found ("'Panel' is inactive" otherwise).
    bool activeOnly = false;
    // A prefab's root name: the first step must be this name and means roots[0].
    std::string_view fixedRoot{};
};

// Resolves a full path: its first step names a root ("#N": the N-th root that counts), the
// rest walks down. When several roots share the first step's name, the first one through which
// the whole path resolves wins; otherwise `err` tells what the first of them lacked.
GameObject* ResolveObjectPath(const PathRoots& from, std::string_view path, std::string& err);

// The path of `go` from its root by names ("Canvas/Panel/Close"), as messages show it.
std::string ObjectPathOf(const GameObject* go);

}  // namespace tabby
