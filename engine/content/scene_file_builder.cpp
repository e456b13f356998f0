/*
 * Turns the JSON of scene and prefab files into live objects in two passes. BuildFile walks the
 * object tree through BuildObject, which creates an object itself or hands a placed prefab to
 * PlacePrefab; names, transforms and components are applied during this walk. Component field
 * values are noted as jobs, together with the scope of the file they were written in, and Finish
 * runs the jobs in the order noted, so a later value for the same field wins. Finish must run
 * while the documents and the created components still exist. Errors raise the count that ok()
 * reads, and the walk goes on with whatever is left.
 */
#include "engine/content/internal/scene_file_builder.h"

#include <string_view>

#include "engine/content/content_pack.h"
#include "engine/content/internal/content_json.h"
#include "engine/content/internal/prefab_templates.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/object_path.h"
#include "engine/core/world.h"

namespace tabby {

namespace {

// "prefab" is absent here because BuildObject hands such objects to PlacePrefab before it checks
// against this list.
const std::string kObjectKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                   "rotation", "scale", "components", "children"};
const std::string kPlacementKeys[] = {"prefab",   "name",  "tag",        "layer",    "active",   "position",
                                      "rotation", "scale", "components", "children", "overrides"};
// "name" is left out: overrides call ApplyProperties with placement false, which does not read a
// name, so giving one is reported as an unknown key.
const std::string kOverrideKeys[] = {"path", "tag", "layer", "active", "position", "rotation", "scale", "set"};

// The array size is deduced, so a key can be added to a list above without a change here. The code
// that reads the key still has to be written, since this check only keeps the key from being
// reported.
template <size_t N>
bool KnownKey(const std::string& k, const std::string (&keys)[N]) {
    for (auto& s : keys)
        if (s == k) return true;
    return false;
}

// "Type#2" -> ("Type", 2); "Type" -> ("Type", 0).
bool SplitTypeIndex(const std::string& key, std::string& type, int& index) {
    std::string_view name;
    bool ok = SplitIndexSuffix(key, name, index);
    type = std::string(name);
    // NthComponent counts down to exactly 0, so a negative index would match nothing; 0 picks the
    // first component of the type.
    if (index < 0) index = 0;
    return ok;
}

// The index-th component of `t` (or a type derived from it) on `go`.
Component* NthComponent(GameObject* go, const TypeInfo* t, int index) {
    // The index drops only on components of the right type, because && skips the decrement for
    // others. With index 1 and components A, B, B, where B is wanted, the first B compares 1 with
    // 0 and lowers it to 0, and the second B is returned.
    for (auto& c : go->components())
        if (c->GetType()->IsA(t) && index-- == 0) return c.get();
    return nullptr;
}

}  // namespace

GameObject* FindContentPath(const std::vector<GameObject*>& roots, const std::string& path, std::string& err,
                            const std::string& firstRootName) {
    // The fixed root name lets a prefab's own paths keep working after its placement renames the
    // root: with a root declared "Lamp" and placed as "Left lamp", the file's path "Lamp/Bulb"
    // still starts at that root.
    return ResolveObjectPath(PathRoots{.roots = roots, .fixedRoot = firstRootName}, path, err);
}

//---------------------------------------------------------------------------------------------

// The objects of one file instance: references in that file resolve against its roots.
struct SceneFileBuilder::Scope final : LoadContext {
    SceneFileBuilder* builder = nullptr;
    std::string file;
    std::string prefabRoot;  // a prefab's declared root name: first step of its paths
    std::string placedAt;    // for messages: where this prefab instance was placed
    // Filled during the first pass, without the roots that could not be made. References read it
    // in Finish, when the list is complete, which is what lets them point forward.
    std::vector<GameObject*> roots;

    bool ResolveRef(const Json& v, const TypeInfo* want, Object*& out, std::string& err) override;
    bool PickComponent(GameObject* go, const TypeInfo* want, const Json& spec, Object*& out, std::string& err);
};

// One field value waiting for Finish. The pointers are not owned: the scope belongs to scopes_,
// the target to the world, and the value is a node inside the pack's document, so none of these
// may go away before the job has run.
struct SceneFileBuilder::Job {
    Scope* scope;
    Object* target;
    const FieldInfo* field;
    const Json* value;
    std::string file;
    std::string place;
};

// Chooses what a found object stands for in a field of type `want`: the object itself or one of
// its components. A plain path string carries no "component" or "index", so it gives the object
// for a GameObject field and otherwise the first component that is a `want`.
bool SceneFileBuilder::Scope::PickComponent(GameObject* go, const TypeInfo* want, const Json& spec, Object*& out,
                                            std::string& err) {
    const TypeInfo* t = want;
    int index = 0;
    if (spec.is_object()) {
        if (spec.contains("component")) {
            if (!spec["component"].is_string()) {
                err = "\"component\" must be a type name";
                return false;
            }
            t = FindComponentType(spec["component"].get<std::string>(), err);
            if (!t) return false;
            // The named type may narrow the field's type but not leave it: a field of a base
            // component type accepts a derived type by name, and an unrelated one is refused.
            if (!t->IsA(want) && want != GameObject::StaticType()) {
                err = t->name + " is not a " + want->name;
                return false;
            }
        }
        if (spec.contains("index")) {
            // The range is checked on the 64-bit value first, so the later conversion to int
            // cannot cut off digits.
            if (!spec["index"].is_number_integer() || spec["index"].get<int64_t>() < 0 ||
                spec["index"].get<int64_t>() > 1000000) {
                err = "\"index\" must be a whole number from 0";
                return false;
            }
            index = spec["index"].get<int>();
        }
    }
    if (t == GameObject::StaticType()) {
        out = go;
        return true;
    }
    Component* c = NthComponent(go, t, index);
    if (!c) {
        err = "'" + go->name() + "' has no " + t->name + (index ? " #" + std::to_string(index) : std::string());
        return false;
    }
    out = c;
    return true;
}

// Called through LoadContext while Finish reads a reference field. The field's type decides how a
// plain string is read: as an asset name if it wants an asset, otherwise as an object path within
// this file instance. False means `err` holds the reason, and Finish adds the file and place.
bool SceneFileBuilder::Scope::ResolveRef(const Json& v, const TypeInfo* want, Object*& out, std::string& err) {
    out = nullptr;
    // A JSON null is a valid value that leaves the reference empty, not an error.
    if (v.is_null()) return true;
    if (!want) {
        err = "reference of an unknown type";
        return false;
    }
    const bool wantsAsset = want->IsA(Asset::StaticType());
    std::string path;
    if (v.is_string()) {
        if (wantsAsset) {
            out = Assets::FindOfType(want, v.get<std::string>());
            if (!out) err = "no asset '" + v.get<std::string>() + "' of type " + want->name;
            return out != nullptr;
        }
        path = v.get<std::string>();
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key() != "path" && it.key() != "asset" && it.key() != "prefab" && it.key() != "component" &&
                it.key() != "index") {
                err = "unknown key \"" + it.key() + "\" in a reference";
                return false;
            }
        // Counting the kinds catches both mistakes at once: {"component": "X"} alone gives 0, and
        // "path" together with "prefab" gives 2.
        int kinds = int(v.contains("path")) + int(v.contains("asset")) + int(v.contains("prefab"));
        if (kinds != 1) {
            err = "a reference has exactly one of \"path\", \"asset\" and \"prefab\"";
            return false;
        }
        if (v.contains("asset")) {
            if (!v["asset"].is_string()) {
                err = "\"asset\" must be a name";
                return false;
            }
            if (!wantsAsset) {
                err = "this field refers to a " + want->name + ", not an asset";
                return false;
            }
            out = Assets::FindOfType(want, v["asset"].get<std::string>());
            if (!out) err = "no asset '" + v["asset"].get<std::string>() + "' of type " + want->name;
            return out != nullptr;
        }
        // What remains is "path" or "prefab", and both lead to an object or component, which an
        // asset field cannot hold.
        if (wantsAsset) {
            err = "this field refers to an asset of type " + want->name + " (give its name)";
            return false;
        }
        if (v.contains("prefab")) {
            if (!v["prefab"].is_string()) {
                err = "\"prefab\" must be a file name";
                return false;
            }
            // The template's errors are gathered apart from the main report, because what is done
            // with them depends on why the template could not be had.
            ContentReport sub;
            const std::string& file = v["prefab"].get<std::string>();
            GameObject* tmpl = builder->pack_.PrefabTemplate(file, builder->world_, sub);
            std::string norm;
            // A template that is still being built means the reference leads back to a prefab
            // whose own fields are being set. That gets one message at the reference instead of a
            // list of prefab errors. Testing sub.ok() first ensures there is an error to take the
            // message from.
            if (!tmpl && NormalizePackPath(file, norm) && !sub.ok() &&
                builder->world_.GetSystem<PrefabTemplates>()->IsBuilding(norm)) {
                err = sub.errors()[0].message;  // it refers to itself: said here, at the reference
                return false;
            }
            if (!tmpl) {
                err = "prefab " + file + " cannot be used";
                // The prefab's own errors go to the main report as they are.
                for (auto& e : sub.errors()) builder->Error(e.file, e.place, e.message);
                return false;
            }
            // The reference points into the shared template, not into a placed copy: the
            // template's root, or a component on that root chosen by "component" and "index".
            return PickComponent(tmpl, want, v, out, err);
        }
        if (!v["path"].is_string()) {
            err = "\"path\" must be a text";
            return false;
        }
        path = v["path"].get<std::string>();
    } else {
        err = "expected a reference (a path, or {\"path\"|\"asset\"|\"prefab\": ...}), found " + DescribeJson(v);
        return false;
    }
    GameObject* go = FindContentPath(roots, path, err, prefabRoot);
    if (!go) {
        err = "dangling reference '" + path + "': " + err;
        return false;
    }
    return PickComponent(go, want, v, out, err);
}

//---------------------------------------------------------------------------------------------

SceneFileBuilder::SceneFileBuilder(ContentPack& pack, World& world, ContentReport& report,
                                   std::vector<MadeComponent>* made)
    : pack_(pack), world_(world), report_(report), made_(made) {}

// Defined here because Scope and Job are only declared in the header, and destroying the vectors
// that hold them needs the complete types.
SceneFileBuilder::~SceneFileBuilder() = default;

// Messages have to pass through here, since ok() and errors() read this builder's own count and
// not the size of the report, which may hold errors from elsewhere.
void SceneFileBuilder::Error(const std::string& file, const std::string& place, const std::string& message) {
    ++errors_;
    report_.Add(file, place, message);
}

void SceneFileBuilder::TooManyObjects(const std::string& file, const std::string& place) {
    // Said once: a build that passes the limit stops making objects.
    if (!tooMany_) Error(file, place, "more than " + std::to_string(kMaxObjects) + " objects");
    tooMany_ = true;
}

// The returned reference stays valid when further scopes are added: the vector may move its
// unique_ptrs, but the Scope objects stay where they are. Jobs rely on this until Finish.
SceneFileBuilder::Scope& SceneFileBuilder::NewScope(const std::string& file, const std::string& prefabRoot,
                                                    const std::string& placedAt) {
    auto s = std::make_unique<Scope>();
    s->builder = this;
    s->file = file;
    s->prefabRoot = prefabRoot;
    s->placedAt = placedAt;
    // Scopes are kept until the builder is destroyed, because jobs from nested prefabs still need
    // theirs after PlacePrefab has returned.
    scopes_.push_back(std::move(s));
    return *scopes_.back();
}

void SceneFileBuilder::BuildFile(const std::string& file, Transform* parent, std::vector<GameObject*>& roots,
                                 bool prefab) {
    // Document writes to a local report so that its errors can be passed on through Error and
    // counted.
    ContentReport docErrors;
    const Json* doc = pack_.Document(file, docErrors);
    for (auto& e : docErrors.errors()) Error(e.file, e.place, e.message);
    if (!doc) return;
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        Error(file, "", "expected {\"objects\": [...]} at the top");
        return;
    }
    // An unknown top-level key is an error, but the objects are still built so that their problems
    // are found in the same run.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "objects") Error(file, "", "unknown key \"" + it.key() + "\" at the top");
    const Json& objects = (*doc)["objects"];
    // A list that cannot fit is refused before any of it is made: with 199990 objects counted, a
    // list of 20 would reach 200010 and is turned away whole.
    if (objects_ + objects.size() > kMaxObjects) return TooManyObjects(file, "objects");
    Scope& scope = NewScope(file, "", "");
    for (size_t i = 0; i < objects.size() && !tooMany_; ++i) {
        // The fallback name, such as "objects[2]", serves only to show the place in messages; the
        // object itself gets its name in BuildObject.
        std::string name = objects[i].is_object() && objects[i].contains("name") && objects[i]["name"].is_string()
                               ? objects[i]["name"].get<std::string>()
                               : "objects[" + std::to_string(i) + "]";
        if (GameObject* go = BuildObject(objects[i], parent, scope, name, 0)) scope.roots.push_back(go);
    }
    roots.insert(roots.end(), scope.roots.begin(), scope.roots.end());
    (void)prefab;
}

// Makes one object and everything below it. Null means this object was not made, while problems in
// its properties, components or children are reported and the object is still returned. Depth is 0
// for a file's roots.
GameObject* SceneFileBuilder::BuildObject(const Json& j, Transform* parent, Scope& scope, const std::string& path,
                                          int depth) {
    // For an object inside a placed prefab the place also tells where the prefab was put, for
    // example "Lamp/Bulb (placed at main.json: Room/Lamp)". In nested prefabs these notes chain,
    // as the outer place already contains its own.
    const std::string place = path + scope.placedAt;
    if (!j.is_object()) {
        Error(scope.file, place, "expected an object, found " + DescribeJson(j));
        return nullptr;
    }
    if (depth > kMaxObjectDepth) {
        Error(scope.file, place, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    if (tooMany_) return nullptr;
    // The 200000th object still passes and the next one does not. This catches totals that add up
    // across nested lists and prefabs, where no single list was too long.
    if (++objects_ > kMaxObjects) {
        TooManyObjects(scope.file, place);
        return nullptr;
    }
    // Must come before the key check below, which would report the placement's "prefab" and
    // "overrides" as unknown.
    if (j.contains("prefab")) return PlacePrefab(j, parent, scope, path, depth);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!KnownKey(it.key(), kObjectKeys)) Error(scope.file, place, "unknown key \"" + it.key() + "\"");
    std::string name = "GameObject";
    if (j.contains("name")) {
        if (j["name"].is_string())
            name = j["name"].get<std::string>();
        else
            Error(scope.file, place, "name: expected a text, found " + DescribeJson(j["name"]));
    }
    // Created under its parent before its children are built, because they need its transform as
    // their parent.
    GameObject* go = world_.CreateObject(name, parent);
    ApplyProperties(j, go, scope, path, false);
    if (j.contains("components")) AddComponents(j["components"], go, scope, path);
    if (j.contains("children")) BuildChildren(j["children"], go, scope, path, depth);
    return go;
}

void SceneFileBuilder::BuildChildren(const Json& list, GameObject* go, Scope& scope, const std::string& path,
                                     int depth) {
    if (!list.is_array()) {
        Error(scope.file, path + scope.placedAt, "children: expected a list, found " + DescribeJson(list));
        return;
    }
    if (objects_ + list.size() > kMaxObjects) return TooManyObjects(scope.file, path + scope.placedAt);
    for (size_t i = 0; i < list.size() && !tooMany_; ++i) {
        const Json& c = list[i];
        std::string childName = c.is_object() && c.contains("name") && c["name"].is_string()
                                    ? c["name"].get<std::string>()
                                    : "#" + std::to_string(i);
        // The result is not needed, since the child is attached through the parent's transform. A
        // child that fails has been reported and its siblings are still built.
        BuildObject(c, go->transform(), scope, path + "/" + childName, depth + 1);
    }
}

// Shared by plain objects, placements and overrides. Only keys that are present are touched, and a
// value that cannot be read leaves the current one in place, so a prefab's own value survives a
// bad one in its placement.
void SceneFileBuilder::ApplyProperties(const Json& j, GameObject* go, Scope& scope, const std::string& path,
                                       bool placement) {
    const std::string place = path + scope.placedAt;
    std::string err;
    // Plain objects got their name in CreateObject, so only a placement sets one here, replacing
    // the name from the prefab file.
    if (placement && j.contains("name")) {
        if (j["name"].is_string())
            go->setName(j["name"].get<std::string>());
        else
            Error(scope.file, place, "name: expected a text, found " + DescribeJson(j["name"]));
    }
    if (j.contains("tag")) {
        if (j["tag"].is_string())
            go->setTag(j["tag"].get<std::string>());
        else
            Error(scope.file, place, "tag: expected a text, found " + DescribeJson(j["tag"]));
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < 32)
            go->setLayer(l.get<int>());
        else
            Error(scope.file, place, "layer: expected a whole number from 0 to 31");
    }
    if (j.contains("active")) {
        if (j["active"].is_boolean())
            go->SetActive(j["active"].get<bool>());
        else
            Error(scope.file, place, "active: expected true or false, found " + DescribeJson(j["active"]));
    }
    Transform* t = go->transform();
    if (j.contains("position")) {
        Vec3 v{};
        // The load context is null because vectors and rotations hold no references to resolve.
        if (OpsOf<Vec3>()->fromJson(&v, j["position"], nullptr, err))
            t->setLocalPosition(v);
        else
            Error(scope.file, place, "position: " + err);
    }
    if (j.contains("rotation")) {
        Quat q = QuatIdentity();
        if (OpsOf<Quat>()->fromJson(&q, j["rotation"], nullptr, err))
            t->setLocalRotation(q);
        else
            Error(scope.file, place, "rotation (Euler degrees): " + err);
    }
    if (j.contains("scale")) {
        Vec3 v{1, 1, 1};
        if (OpsOf<Vec3>()->fromJson(&v, j["scale"], nullptr, err))
            t->setLocalScale(v);
        else
            Error(scope.file, place, "scale: " + err);
    }
}

// Adds the listed components in order and notes their fields for Finish. An entry that cannot be
// added is reported and skipped without stopping the rest.
void SceneFileBuilder::AddComponents(const Json& list, GameObject* go, Scope& scope, const std::string& path) {
    const std::string place = path + scope.placedAt;
    if (!list.is_array()) {
        Error(scope.file, place, "components: expected a list, found " + DescribeJson(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        // The list index marks the place until the type name is known to be usable, and then the
        // name replaces it.
        std::string cplace = place + " components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(scope.file, cplace, "expected {\"type\": NAME, \"fields\": {...}}");
            continue;
        }
        const std::string typeName = c["type"].get<std::string>();
        cplace = place + " " + typeName;
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                Error(scope.file, cplace, "unknown key \"" + it.key() + "\" (field values go in \"fields\")");
        std::string why;
        const TypeInfo* t = FindComponentType(typeName, why);
        if (!t) {
            Error(scope.file, cplace, why);
            continue;
        }
        // A type without a create function cannot be added by name. The transform gets its own
        // message because the object already has one, set through its properties.
        if (!t->create) {
            Error(scope.file, cplace,
                  typeName == "Transform" ? "the transform is set with position, rotation and scale"
                                          : typeName + " cannot be added (it is abstract)");
            continue;
        }
        Component* comp = go->AddComponentByType(t);
        if (!comp) {
            Error(scope.file, cplace, "cannot add " + typeName);
            continue;
        }
        // Recorded with the object's place rather than the component's, and before "enabled" and
        // the fields are read, so a component with bad values is still listed.
        if (made_) made_->push_back(MadeComponent{comp, scope.file, place});
        if (c.contains("enabled")) {
            // Only a Behaviour has an enabled flag; on other components the key is an error rather
            // than being ignored.
            auto* b = dynamic_cast<Behaviour*>(comp);
            if (!c["enabled"].is_boolean())
                Error(scope.file, cplace, "enabled: expected true or false");
            else if (!b)
                Error(scope.file, cplace, typeName + " has no enabled flag");
            else
                b->setEnabled(c["enabled"].get<bool>());
        }
        if (c.contains("fields")) NoteFields(c["fields"], comp, scope, cplace);
    }
}

void SceneFileBuilder::NoteFields(const Json& fields, Component* c, Scope& scope, const std::string& place) {
    if (!fields.is_object()) {
        Error(scope.file, place, "fields: expected an object of field values, found " + DescribeJson(fields));
        return;
    }
    // Fields are looked up on the component's actual type, so an override that names a base type
    // can still set fields of the derived component it found.
    const TypeInfo* t = c->GetType();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* f = t->FindField(it.key());
        if (!f) {
            Error(scope.file, place, "unknown field " + it.key() + " of " + t->name);
            continue;
        }
        // Stores the address of the JSON value and not a copy, so the document must stay loaded
        // and unchanged until Finish.
        jobs_.push_back(Job{&scope, c, f, &it.value(), scope.file, place + "." + it.key()});
    }
}

// Expands a prefab file under `parent`, then lays the placement's own values over it. The prefab's
// content is built with the new inner scope, but everything written in the placement uses the
// outer one, so its references resolve in the placing file and its errors name that file.
GameObject* SceneFileBuilder::PlacePrefab(const Json& j, Transform* parent, Scope& scope, const std::string& path,
                                          int depth) {
    const std::string place = path + scope.placedAt;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!KnownKey(it.key(), kPlacementKeys)) Error(scope.file, place, "unknown key \"" + it.key() + "\"");
    if (!j["prefab"].is_string()) {
        Error(scope.file, place, "prefab: expected a file name, found " + DescribeJson(j["prefab"]));
        return nullptr;
    }
    std::string file;
    if (!NormalizePackPath(j["prefab"].get<std::string>(), file)) {
        Error(scope.file, place, "prefab: '" + j["prefab"].get<std::string>() + "' is not a path inside the pack");
        return nullptr;
    }
    // Compared after normalizing, so two spellings of one path count as the same file. With a, b
    // and c being expanded, a placement of a inside c is refused as placing itself through c;
    // without this the recursion would go on until a limit stopped it.
    for (auto& f : prefabStack_)
        if (f == file) {
            Error(scope.file, place, "prefab " + file + " places itself (through " + prefabStack_.back() + ")");
            return nullptr;
        }
    ContentReport docErrors;
    const Json* doc = pack_.Document(file, docErrors, scope.file, place);
    for (auto& e : docErrors.errors()) Error(e.file, e.place, e.message);
    if (!doc) return nullptr;
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array() ||
        (*doc)["objects"].size() != 1) {
        Error(file, "", "a prefab file holds {\"objects\": [ONE ROOT OBJECT]}");
        return nullptr;
    }
    const Json& rootJson = (*doc)["objects"][0];
    // Uses the same default name as BuildObject, so paths within a prefab whose root has no name
    // start with "GameObject".
    std::string rootName = rootJson.is_object() && rootJson.contains("name") && rootJson["name"].is_string()
                               ? rootJson["name"].get<std::string>()
                               : "GameObject";
    Scope& inner = NewScope(file, rootName, " (placed at " + scope.file + ": " + place + ")");
    prefabStack_.push_back(file);
    // The root sits one level below the placement, so nested placements use up the depth limit
    // too: a prefab placed at depth 3 has its root at 4.
    GameObject* root = BuildObject(rootJson, parent, inner, rootName, depth + 1);
    // Removed before the placement's children are built: they belong to the placing file, so a
    // child may place the same prefab again without forming a cycle.
    prefabStack_.pop_back();
    if (!root) return nullptr;
    inner.roots.push_back(root);
    // The placement's own values come after the prefab's, so they win.
    ApplyProperties(j, root, scope, path, true);
    if (j.contains("components")) AddComponents(j["components"], root, scope, path);
    if (j.contains("children")) BuildChildren(j["children"], root, scope, path, depth);
    // Comes last, so overrides can also reach components and children the placement has just
    // added, and beat the placement's own properties when the path is empty.
    if (j.contains("overrides")) ApplyOverrides(j["overrides"], root, scope, path);
    return root;
}

// Changes single objects inside a placed prefab. Properties are set at once, while "set" values
// become jobs behind the ones the prefab noted, so Finish writes the prefab's value first and the
// override's after it.
void SceneFileBuilder::ApplyOverrides(const Json& list, GameObject* root, Scope& scope, const std::string& path) {
    const std::string place = path + scope.placedAt;
    if (!list.is_array()) {
        Error(scope.file, place, "overrides: expected a list, found " + DescribeJson(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        std::string oplace = place + " overrides[" + std::to_string(i) + "]";
        if (!o.is_object()) {
            Error(scope.file, oplace, "expected {\"path\": ..., ...}");
            continue;
        }
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!KnownKey(it.key(), kOverrideKeys)) Error(scope.file, oplace, "unknown key \"" + it.key() + "\"");
        std::string rel;
        if (o.contains("path")) {
            if (!o["path"].is_string()) {
                Error(scope.file, oplace, "path: expected a text (\"\" for the placed object)");
                continue;
            }
            rel = o["path"].get<std::string>();
        }
        GameObject* target = root;
        if (!rel.empty()) {
            std::string err;
            // The path starts below the root and leaves out its name: for a root "Lamp" the bulb
            // is "Bulb", not "Lamp/Bulb".
            target = FindBelow(root, rel, err);
            if (!target) {
                Error(scope.file, oplace, "path '" + rel + "': " + err);
                continue;
            }
        }
        std::string tpath = rel.empty() ? path : path + "/" + rel;
        ApplyProperties(o, target, scope, tpath, false);
        if (!o.contains("set")) continue;
        const Json& set = o["set"];
        if (!set.is_object()) {
            Error(scope.file, oplace, "set: expected {\"Type\": {field: value}}");
            continue;
        }
        for (auto it = set.begin(); it != set.end(); ++it) {
            std::string typeName;
            int index = 0;
            const TypeInfo* t = nullptr;
            // This text is used when the key itself cannot be split; otherwise FindComponentType
            // gets `why` for its own reason.
            std::string why = "unknown component type " + it.key();
            if (SplitTypeIndex(it.key(), typeName, index)) t = FindComponentType(typeName, why);
            if (!t) {
                Error(scope.file, oplace, "set: " + why);
                continue;
            }
            // Overrides change components that exist and never add one; adding is done by the
            // placement's "components" list.
            Component* c = NthComponent(target, t, index);
            if (!c) {
                Error(scope.file, oplace, "set: '" + target->name() + "' has no " + it.key());
                continue;
            }
            NoteFields(it.value(), c, scope, tpath + " " + it.key());
        }
    }
}

void SceneFileBuilder::Finish() {
    // Jobs may grow while running (a prefab template built for a reference has its own
    // builder), so walk by index.
    for (size_t i = 0; i < jobs_.size(); ++i) {
        Job& job = jobs_[i];
        std::string err;
        // Writes straight into the component's field. The job's scope goes along as the load
        // context, so a reference resolves in the file it was written in. A failure is reported
        // and the remaining jobs still run, so ok() has its final answer only after this loop.
        if (!job.field->ops->fromJson(job.field->at(job.target), *job.value, job.scope, err))
            Error(job.file, job.place, err);
    }
    // Calling Finish again would do nothing, as no jobs are left.
    jobs_.clear();
}

}  // namespace tabby
