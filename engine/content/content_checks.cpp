#include "engine/content/content_checks.h"

#include <map>

namespace tabby {

namespace {
struct RegisteredCheck {
    ContentCheck fn;
    ContentCheckKind kind;
};
std::multimap<std::string, RegisteredCheck>& checks() {
    static std::multimap<std::string, RegisteredCheck> c;
    return c;
}
}  // namespace

ContentCheckContext::ContentCheckContext(const Component& c, ContentReport& report, std::string file, std::string place)
    : component_(c), report_(report), file_(std::move(file)), place_(std::move(place)) {}

void ContentCheckContext::Error(const std::string& message) { report_.Add(file_, place_, message); }

Json ContentCheckContext::Field(const std::string& name) {
    const FieldInfo* f = component_.GetType()->FindField(name);
    if (!f) {
        Error("the check reads field " + name + ", which " + component_.GetType()->name + " does not declare");
        return Json();
    }
    return f->ops->toJson(f->at(const_cast<Component*>(&component_)));
}

int ContentCheckContext::IntField(const std::string& name) {
    Json j = Field(name);
    return j.is_number() ? j.get<int>() : 0;
}

void ContentCheckContext::RequireRefs(std::initializer_list<const char*> fields) {
    for (const char* name : fields) {
        Json j = Field(name);
        if (j.is_null()) Error("required reference " + std::string(name) + " is empty");
    }
}

void ContentCheckContext::RequireListAtLeast(const std::string& list, int n, const std::string& why) {
    Json j = Field(list);
    int have = j.is_array() ? int(j.size()) : 0;
    if (have < n) Error(list + " has " + std::to_string(have) + " entries but " + why + " needs " + std::to_string(n));
}

void RegisterContentCheck(const std::string& typeName, ContentCheck fn, ContentCheckKind kind) {
    checks().emplace(typeName, RegisteredCheck{std::move(fn), kind});
}

void RunContentChecks(const Component& c, ContentReport& report, const std::string& file, const std::string& place,
                      bool withFiles) {
    for (const TypeInfo* t = c.GetType(); t; t = t->base) {
        auto [lo, hi] = checks().equal_range(t->name);
        for (auto it = lo; it != hi; ++it) {
            if (it->second.kind == ContentCheckKind::Files && !withFiles) continue;
            ContentCheckContext ctx(c, report, file, place + " " + c.GetType()->name);
            it->second.fn(c, ctx);
        }
    }
}

std::vector<std::string> ChecksForUnknownTypes() {
    std::vector<std::string> out;
    for (auto& [name, fn] : checks())
        if (!FindType(name) && (out.empty() || out.back() != name)) out.push_back(name);
    return out;
}

}  // namespace tabby
