// Playthrough checks of scene objects: one coordinate of an object's local or world position
// compared with a value (the camera holder pulled in by a wall), and whether a component of an
// object is enabled (a car's drive switched off while the cat stands in front of it).
#include <cmath>
#include <cstdio>

#include "app/playthrough.h"
#include "app/script_values.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tabby::app {

namespace {
// expect enabled REF TYPE true|false
bool ExpectEnabled(GameObject* go, const std::string& type, const std::string& want, std::string& found) {
    const TypeInfo* t = FindType(type);
    if (!t) return found = "no component type " + type, false;
    auto* b = dynamic_cast<Behaviour*>(go->GetComponentOfType(t));
    if (!b) return found = "'" + go->name() + "' has no enabled switch of type " + type, false;
    found = b->enabled() ? "enabled" : "disabled";
    return b->enabled() == (want == "true");
}
}  // namespace

std::optional<bool> Playthrough::ExpectObject(const ScriptStep& s, std::string& found) {
    const std::string& what = Word(s, 1);
    if (what == "enabled" && !s.words[1].quoted) {
        if (s.words.size() != 5 || (Word(s, 4) != "true" && Word(s, 4) != "false"))
            return found = "usage: expect enabled REF TYPE true|false", false;
        std::string err;
        GameObject* go = ResolveRef(s.words[2], err);
        if (!go) return found = err.empty() ? "the reference is empty" : err, false;
        return ExpectEnabled(go, Word(s, 3), Word(s, 4), found);
    }
    if ((what != "local" && what != "world") || s.words[1].quoted) return std::nullopt;
    const char* usage = "usage: expect local|world REF x|y|z <|>|= VALUE  (= within 0.01)";
    double want = 0;
    if (s.words.size() != 6 || !ParseNumber(Word(s, 5), want)) return found = usage, false;
    const std::string& axis = Word(s, 3);
    const std::string& op = Word(s, 4);
    const int a = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : -1;
    if (a < 0 || (op != "<" && op != ">" && op != "=")) return found = usage, false;
    std::string err;
    GameObject* go = ResolveRef(s.words[2], err);
    if (!go) return found = err.empty() ? "the reference is empty" : err, false;
    const Vec3 p = what == "local" ? go->transform()->localPosition() : go->transform()->position();
    const double v = p[a];
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %s is %.3f", what.c_str(), axis.c_str(), v);
    found = buf;
    if (op == "<") return v < want;
    if (op == ">") return v > want;
    return std::fabs(v - want) <= 0.01;
}

}  // namespace tabby::app
