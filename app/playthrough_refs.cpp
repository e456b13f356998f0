// Playthrough references: component instances by type, objects by reference field, path or child.
#include <charconv>

#include "app/playthrough.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby::app {

namespace {
bool ParseIndex(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

// Template objects of prefabs live in their own scene handle below the persistent one.
bool IsSceneRoot(const GameObject* g) { return g->sceneHandle() >= kPersistentScene; }

GameObject* ChildStep(GameObject* go, const std::string& step, std::string& err) {
    Transform* t = go->transform();
    int index = 0;
    if (step.size() > 1 && step[0] == '#' && ParseIndex(step.substr(1), index)) {
        if (index < t->childCount()) return t->children()[size_t(index)]->gameObject();
        err = "'" + go->name() + "' has no child #" + std::to_string(index) + " (it has " +
              std::to_string(t->childCount()) + ")";
        return nullptr;
    }
    for (auto* c : t->children())
        if (c->gameObject()->name() == step) return c->gameObject();
    err = "'" + go->name() + "' has no child named '" + step + "'";
    return nullptr;
}

// The object a reference field points at, read through the field's own copy operation.
Object* RefTarget(const FieldInfo& f, Component* c) {
    Object* seen = nullptr;
    CloneContext ctx{[&seen](Object* o) -> Object* {
        seen = o;
        return o;
    }};
    void* at = f.at(c);
    f.ops->copy(at, at, ctx);
    return seen;
}
}  // namespace

Component* Playthrough::FindInstance(const std::string& typeAndIndex, std::string& err) {
    std::string typeName = typeAndIndex;
    int k = -1;
    size_t hash = typeAndIndex.find('#');
    if (hash != std::string::npos) {
        typeName = typeAndIndex.substr(0, hash);
        if (!ParseIndex(typeAndIndex.substr(hash + 1), k)) {
            err = "'" + typeAndIndex + "': expected TYPE#K with K a whole number";
            return nullptr;
        }
    }
    const TypeInfo* t = FindType(typeName);
    if (!t || !t->isComponent) {
        err = "unknown component type " + typeName;
        return nullptr;
    }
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
    size_t dot = word.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) {
        err = "expected TYPE.NAME, found '" + word + "'";
        return nullptr;
    }
    member = word.substr(dot + 1);
    return FindInstance(word.substr(0, dot), err);
}

GameObject* Playthrough::FindPath(const std::string& path, std::string& err) {
    std::vector<std::string> steps;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    GameObject* go = nullptr;
    for (auto* r : world_.roots())
        if (IsSceneRoot(r) && !r->IsDestroyPending() && r->name() == steps[0]) {
            go = r;
            break;
        }
    if (!go) {
        err = "no scene root named '" + steps[0] + "'";
        return nullptr;
    }
    for (size_t i = 1; go && i < steps.size(); ++i) go = ChildStep(go, steps[i], err);
    return go;
}

GameObject* Playthrough::ResolveRef(const ScriptToken& ref, std::string& err) {
    err.clear();
    if (ref.quoted) return FindPath(ref.text, err);
    std::string head = ref.text, rest;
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
    if (f->ops->typeName != "ref") {
        err = c->GetType()->name + "." + fieldName + " is not a reference (it is a " + f->ops->typeName + ")";
        return nullptr;
    }
    Object* o = RefTarget(*f, c);
    if (!o) return nullptr;  // an empty reference: err stays empty
    GameObject* go = nullptr;
    if (auto* comp = dynamic_cast<Component*>(o))
        go = comp->gameObject();
    else
        go = dynamic_cast<GameObject*>(o);
    if (!go) {
        err = c->GetType()->name + "." + fieldName + " refers to an asset, not an object";
        return nullptr;
    }
    size_t start = 0;
    while (go && !rest.empty() && start <= rest.size()) {
        size_t s = rest.find('/', start);
        std::string step = rest.substr(start, s == std::string::npos ? std::string::npos : s - start);
        go = ChildStep(go, step, err);
        if (s == std::string::npos) break;
        start = s + 1;
    }
    return go;
}

}  // namespace tabby::app
