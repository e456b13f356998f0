// Playthrough references: component instances by type, objects by reference field, path or child.
#include <string_view>

#include "app/playthrough.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/object_path.h"
#include "engine/core/world.h"

namespace tabby::app {

namespace {
// Scene objects and persistent ones; prefab templates live in their own scene handle below
// the persistent one and are no part of the game a player sees.
bool IsSceneRoot(const GameObject* g) { return g->sceneHandle() >= kPersistentScene && !g->IsDestroyPending(); }

// The object a reference field points at, read through the field's own copy operation.
Object* RefTarget(const FieldInfo& f, Component* c) {
    Object* seen = nullptr;
    // The callback hands back the very object it was given, so copying the field onto itself
    // leaves the field unchanged and only records its target. `seen` stays null when no object
    // comes through, which ResolveRef takes for an empty reference.
    CloneContext ctx{[&seen](Object* o) -> Object* {
        seen = o;
        return o;
    }};
    void* at = f.at(c);
    f.ops->copy(at, at, ctx);
    return seen;
}
}  // namespace

// With an index, K counts from 0 over active and inactive instances alike: of three instances, #2
// gives the last and #3 fails. Without one (`k` below zero) the first instance active in the
// hierarchy wins, and an inactive one is returned only when none is active.
Component* Playthrough::FindInstance(const std::string& typeAndIndex, std::string& err) {
    std::string_view name;
    int k = -1;
    if (!SplitIndexSuffix(typeAndIndex, name, k)) {
        err = "'" + typeAndIndex + "': expected TYPE#K with K a whole number";
        return nullptr;
    }
    const std::string typeName(name);
    const TypeInfo* t = FindComponentType(typeName, err);
    if (!t) return nullptr;
    std::vector<Component*> all = world_.FindObjectsOfType(t, /*includeInactive=*/true);
    if (k >= 0) {
        if (size_t(k) < all.size()) return all[size_t(k)];
        err = "there are " + std::to_string(all.size()) + " live " + typeName + " instances, no #" + std::to_string(k);
        return nullptr;
    }
    for (auto* c : all)
        if (c->gameObject()->activeInHierarchy()) return c;
    if (!all.empty()) return all[0];
    err = "no live " + typeName;
    return nullptr;
}

Component* Playthrough::InstanceAndMember(const std::string& word, std::string& member, std::string& err) {
    // Splits at the first dot, so "Door#1.target" gives "Door#1" and "target", and the index stays
    // with the type for FindInstance. A dot at either end is refused, as one half would be empty.
    size_t dot = word.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) {
        err = "expected TYPE.NAME, found '" + word + "'";
        return nullptr;
    }
    member = word.substr(dot + 1);
    return FindInstance(word.substr(0, dot), err);
}

GameObject* Playthrough::FindPath(const std::string& path, std::string& err) {
    return ResolveObjectPath(PathRoots{.roots = world_.roots(), .accept = IsSceneRoot}, path, err);
}

// Null has two meanings, told apart by `err`: a message for a failure, empty text for a reference
// field that holds nothing. Callers rely on this to word their own message, so `err` is cleared
// first and must stay empty in the second case.
GameObject* Playthrough::ResolveRef(const ScriptToken& ref, std::string& err) {
    err.clear();
    if (ref.quoted) return FindPath(ref.text, err);
    std::string head = ref.text, rest;
    // The child path is cut off before the dot is looked for: "Door#1.target/Hinge/Pin" becomes
    // "Door#1.target" and "Hinge/Pin".
    size_t slash = ref.text.find('/');
    if (slash != std::string::npos) {
        head = ref.text.substr(0, slash);
        rest = ref.text.substr(slash + 1);
    }
    std::string fieldName;
    Component* c = InstanceAndMember(head, fieldName, err);
    if (!c) return nullptr;
    const FieldInfo* f = c->GetType()->FindField(fieldName);
    if (!f) {
        err = c->GetType()->name + " has no field " + fieldName;
        return nullptr;
    }
    // Must come before RefTarget: a field of another kind that passes no object to the callback
    // would look like an empty reference.
    if (f->ops->typeName != "ref") {
        err = c->GetType()->name + "." + fieldName + " is not a reference (it is a " + f->ops->typeName + ")";
        return nullptr;
    }
    Object* o = RefTarget(*f, c);
    if (!o) return nullptr;  // an empty reference: err stays empty
    GameObject* go = nullptr;
    // A reference to a component stands for the object that carries it.
    if (auto* comp = dynamic_cast<Component*>(o))
        go = comp->gameObject();
    else
        go = dynamic_cast<GameObject*>(o);
    if (!go) {
        err = c->GetType()->name + "." + fieldName + " refers to an asset, not an object";
        return nullptr;
    }
    return FindBelow(go, rest, err);
}

}  // namespace tabby::app
