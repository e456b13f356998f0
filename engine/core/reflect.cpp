/*
 * Keeps a registry of type descriptions and answers lookups by class name, short or qualified.
 * Types are filed under their short name, and a lookup takes that bucket and keeps the entries
 * whose qualified name ends in the name asked for; only a single match counts. The TypeInfo
 * methods follow the base chain to find inherited fields and methods.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/core/reflect_types.h"

namespace tabby {

namespace {
// Types by class name; more than one where classes of one name live in different namespaces.
std::map<std::string, std::vector<TypeInfo*>>& registry() {
    // Made on first use, so types registered during static initialisation find it ready.
    static std::map<std::string, std::vector<TypeInfo*>> r;
    return r;
}

// True when `qualified` is `name` or ends with "::" + `name` (whole namespace steps only).
bool EndsWithSteps(const std::string& qualified, const std::string& name) {
    if (qualified == name) return true;
    // "game::Text" matches "Text", but "RichText" does not, as no "::" stands before the match.
    return qualified.size() > name.size() + 2 &&
           qualified.compare(qualified.size() - name.size(), name.size(), name) == 0 &&
           qualified.compare(qualified.size() - name.size() - 2, 2, "::") == 0;
}

std::string Candidates(const std::vector<TypeInfo*>& types) {
    std::string out;
    for (const TypeInfo* t : types) out += (out.empty() ? "" : ", ") + t->qualifiedName;
    return out;
}
}  // namespace

// The registry keeps the pointer itself, so the TypeInfo must outlive it. A second registration of
// the same qualified name is logged and replaces the first.
void AddType(TypeInfo* t) {
    if (t->qualifiedName.empty()) t->qualifiedName = t->name;
    auto& same = registry()[t->name];
    for (TypeInfo*& old : same)
        if (old->qualifiedName == t->qualifiedName) {
            LogError("type registered twice: " + t->qualifiedName);
            old = t;
            return;
        }
    same.push_back(t);
}

const TypeInfo* FindType(const std::string& name, std::string* why) {
    auto& r = registry();
    const size_t sep = name.rfind("::");
    auto it = r.find(sep == std::string::npos ? name : name.substr(sep + 2));
    std::vector<TypeInfo*> matches;
    if (it != r.end())
        for (TypeInfo* t : it->second)
            if (EndsWithSteps(t->qualifiedName, name)) matches.push_back(t);
    if (matches.size() == 1) return matches[0];
    if (why)
        *why = matches.empty() ? "unknown type " + name
                               : "ambiguous type name " + name + ": write one of " + Candidates(matches);
    return nullptr;
}

const TypeInfo* FindComponentType(const std::string& name, std::string& err) {
    std::string why;
    const TypeInfo* t = FindType(name, &why);
    if (t && t->isComponent) return t;
    // This tests the opening word of FindType's message, so the two texts must change together. A
    // type that exists but is no component is reported as unknown.
    err = !t && why.starts_with("ambiguous") ? why : "unknown component type " + name;
    return nullptr;
}

std::string ContentTypeName(const TypeInfo* t) {
    if (!t) return {};
    auto it = registry().find(t->name);
    return it != registry().end() && it->second.size() > 1 ? t->qualifiedName : t->name;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, types] : registry())
        for (const TypeInfo* t : types) out.push_back(t);
    return out;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// The search starts at the most derived type, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

// Base fields come first, the reverse of FindField's order, and a field name repeated in a derived
// type is visited twice.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (auto& f : fields) fn(f);
}

}  // namespace tabby
