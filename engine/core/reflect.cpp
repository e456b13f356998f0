#include <map>

#include "engine/core/log.h"
#include "engine/core/reflect_types.h"

namespace tabby {

namespace {
std::map<std::string, TypeInfo*>& registry() {
    static std::map<std::string, TypeInfo*> r;
    return r;
}
}  // namespace

void AddType(TypeInfo* t) {
    auto& r = registry();
    if (r.count(t->name)) LogError("type registered twice: " + t->name);
    r[t->name] = t;
}

const TypeInfo* FindType(const std::string& name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : registry()) out.push_back(t);
    return out;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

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

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (auto& f : fields) fn(f);
}

}  // namespace tabby
