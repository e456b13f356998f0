/*
 * Keeps the registered component, asset and pack-wide checks and runs them, collecting problems in
 * a ContentReport. Component and asset runs walk from the object's own type up through its bases
 * and call the checks found under each name, with a ContentCheckContext that reads fields as JSON
 * and reports at a fixed place. Pack checks work in two steps: Note gathers values component by
 * component, then Finish passes them to the judges. Checks have to be registered before the runs
 * that should include them.
 */
#include "engine/content/content_checks.h"

#include <algorithm>
#include <map>

#include "engine/core/localization.h"

namespace tabby {

namespace {
struct RegisteredCheck {
    std::string typeName;  // as registered, perhaps qualified
    ContentCheck fn;
    ContentCheckKind kind;
};
// A static inside a function is built on the first call, so registration objects in other files
// can add to it during start-up, whatever the order of initialisation. The other two registries
// follow the same pattern.
std::multimap<std::string, RegisteredCheck>& checks() {
    static std::multimap<std::string, RegisteredCheck> c;
    return c;
}
std::multimap<std::string, AssetCheck>& assetChecks() {
    static std::multimap<std::string, AssetCheck> c;
    return c;
}

struct RegisteredPackCheck {
    std::string typeName;
    PackNoteFn note;
    PackJudgeFn judge;
};
// A check's position here is also the index of its notes in PackCheckRun.
std::vector<RegisteredPackCheck>& packChecks() {
    static std::vector<RegisteredPackCheck> c;
    return c;
}

// Whether `c` is of the type a check names (or derived from it). Checks are keyed by the
// name they were registered with, which may be qualified; the type is looked up once per name.
bool AppliesTo(const std::string& typeName, const Component& c) {
    // A failed lookup is remembered as null too, so types must be known before the first check
    // runs.
    static std::map<std::string, const TypeInfo*> resolved;
    auto it = resolved.find(typeName);
    if (it == resolved.end()) it = resolved.emplace(typeName, FindType(typeName)).first;
    return it->second && c.GetType()->IsA(it->second);
}
}  // namespace

ContentCheckContext::ContentCheckContext(const Object& checked, ContentReport& report, std::string file,
                                         std::string place)
    : checked_(checked), report_(report), file_(std::move(file)), place_(std::move(place)) {}

void ContentCheckContext::Error(const std::string& message) { report_.Add(file_, place_, message); }

Json ContentCheckContext::Field(const std::string& name) {
    const FieldInfo* f = checked_.GetType()->FindField(name);
    if (!f) {
        Error("the check reads field " + name + ", which " + checked_.GetType()->name + " does not declare");
        return Json();
    }
    return f->ops->toJson(f->at(const_cast<Object*>(&checked_)));
}

int ContentCheckContext::IntField(const std::string& name) {
    Json j = Field(name);
    // A missing or non-numeric field counts as 0, and a fraction is cut off: 2.7 gives 2.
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
    // Anything but a list counts as 0 entries. With 3 entries and n = 5 an error is added; an n of
    // 0 or less cannot fail.
    int have = j.is_array() ? int(j.size()) : 0;
    if (have < n) Error(list + " has " + std::to_string(have) + " entries but " + why + " needs " + std::to_string(n));
}

void ContentCheckContext::RequireTranslated(const std::string& field, const std::string& member) {
    if (Localization::tables().empty()) return;
    auto check = [&](const Json& v) {
        if (!v.is_string()) return;
        const std::string& t = v.get_ref<const std::string&>();
        // A text without an ASCII letter needs no translation, so "12:30" passes.
        const bool hasLetter =
            std::any_of(t.begin(), t.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
        if (hasLetter && !Localization::IdOf(t)) Error(field + ": text '" + t + "' is in no string table");
    };
    auto entry = [&](const Json& v) {
        // A record without the member passes silently, while a plain text is checked even when a
        // member is named.
        if (!member.empty() && v.is_object()) {
            if (auto it = v.find(member); it != v.end()) {
                if (it->is_array())
                    for (const Json& x : *it) check(x);
                else
                    check(*it);
            }
        } else {
            check(v);
        }
    };
    Json j = Field(field);
    if (j.is_array())
        for (const Json& v : j) entry(v);
    else
        entry(j);
}

void RegisterContentCheck(const std::string& typeName, ContentCheck fn, ContentCheckKind kind) {
    // Kept by class name, which is what a component's type and its bases are walked by.
    const size_t sep = typeName.rfind("::");
    // game::Card is kept under Card, with the full name beside it so that AppliesTo can tell apart
    // classes that share the short name.
    checks().emplace(sep == std::string::npos ? typeName : typeName.substr(sep + 2),
                     RegisteredCheck{typeName, std::move(fn), kind});
}

void RunContentChecks(const Component& c, ContentReport& report, const std::string& file, const std::string& place,
                      bool withFiles) {
    for (const TypeInfo* t = c.GetType(); t; t = t->base) {
        auto [lo, hi] = checks().equal_range(t->name);
        for (auto it = lo; it != hi; ++it) {
            if (it->second.kind == ContentCheckKind::Files && !withFiles) continue;
            if (!AppliesTo(it->second.typeName, c)) continue;  // a class of the same name in another namespace
            // Names the component's actual type, not the base the check was registered for, so the
            // report points at what the scene holds.
            ContentCheckContext ctx(c, report, file, place + " " + c.GetType()->name);
            it->second.fn(c, ctx);
        }
    }
}

void RegisterAssetCheck(const std::string& typeName, AssetCheck fn) { assetChecks().emplace(typeName, std::move(fn)); }

void RunAssetChecks(const Object& asset, ContentReport& report, const std::string& file, const std::string& place) {
    for (const TypeInfo* t = asset.GetType(); t; t = t->base) {
        auto [lo, hi] = assetChecks().equal_range(t->name);
        // Checks under one name run in the order they were registered, as a multimap keeps equal
        // keys in insertion order.
        for (auto it = lo; it != hi; ++it) {
            ContentCheckContext ctx(asset, report, file, place);
            it->second(asset, ctx);
        }
    }
}

void RegisterPackCheck(const std::string& typeName, PackNoteFn note, PackJudgeFn judge) {
    packChecks().push_back(RegisteredPackCheck{typeName, std::move(note), std::move(judge)});
}

void PackCheckRun::Note(const Component& c, const std::string& file, const std::string& place) {
    // Growing keeps the earlier notes and gives a slot to each check, also to one registered since
    // the last call.
    notes_.resize(packChecks().size());
    for (size_t i = 0; i < packChecks().size(); ++i)
        if (AppliesTo(packChecks()[i].typeName, c))
            notes_[i].push_back(PackNote{file, place + " " + c.GetType()->name, packChecks()[i].note(c)});
}

void PackCheckRun::Finish(ContentReport& report) {
    // Needed when no component was noted: each judge still runs, with an empty list. The notes are
    // not cleared afterwards, so each run takes a fresh PackCheckRun.
    notes_.resize(packChecks().size());
    for (size_t i = 0; i < packChecks().size(); ++i) packChecks()[i].judge(notes_[i], report);
}

std::vector<std::string> ChecksForUnknownTypes() {
    std::vector<std::string> out;
    auto unknown = [&out](const std::string& name) {
        // Tests the name as registered and lists it once, however many checks use it.
        if (!FindType(name) && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    for (auto& entry : checks()) unknown(entry.second.typeName);
    for (auto& entry : assetChecks()) unknown(entry.first);
    for (auto& c : packChecks()) unknown(c.typeName);
    return out;
}

}  // namespace tabby
