#include "engine/core/reflect.h"

#include <cstdio>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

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

//---------------------------------------------------------------------------------------------

namespace detail {

bool FloatsFromJson(float* dst, int n, const Json& j, std::string& err) {
    if (!j.is_array() || int(j.size()) != n) {
        err = "expected a list of " + std::to_string(n) + " numbers";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            err = "expected a list of " + std::to_string(n) + " numbers";
            return false;
        }
        if (!NumberFits<float>(j[i], err)) return false;
        dst[i] = j[i].get<float>();
    }
    return true;
}

bool ArgAs(const ActionArg& a, int& out) {
    if (auto* v = std::get_if<int>(&a)) {
        out = *v;
        return true;
    }
    if (auto* v = std::get_if<bool>(&a)) {
        out = *v ? 1 : 0;
        return true;
    }
    if (auto* v = std::get_if<float>(&a)) {
        out = int(*v);
        return *v == float(out);
    }
    return false;
}
bool ArgAs(const ActionArg& a, float& out) {
    if (auto* v = std::get_if<float>(&a)) {
        out = *v;
        return true;
    }
    if (auto* v = std::get_if<int>(&a)) {
        out = float(*v);
        return true;
    }
    return false;
}
bool ArgAs(const ActionArg& a, bool& out) {
    if (auto* v = std::get_if<bool>(&a)) {
        out = *v;
        return true;
    }
    if (auto* v = std::get_if<int>(&a)) {
        out = *v != 0;
        return true;
    }
    return false;
}
bool ArgAs(const ActionArg& a, std::string& out) {
    if (auto* v = std::get_if<std::string>(&a)) {
        out = *v;
        return true;
    }
    return false;
}
bool ArgAs(const ActionArg& a, Object*& out) {
    if (auto* v = std::get_if<Ref<Object>>(&a)) {
        out = v->get();
        return true;
    }
    if (std::holds_alternative<std::monostate>(a)) {
        out = nullptr;
        return true;
    }
    return false;
}
void ReportBadArg(const std::string& method) { LogError("bound call " + method + ": argument of the wrong kind"); }

bool ArgFits(ArgKind kind, const ActionArg& a) {
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Object* o = nullptr;
    switch (kind) {
        case ArgKind::None:
            return true;
        case ArgKind::Int:
            return ArgAs(a, i);
        case ArgKind::Float:
            return ArgAs(a, f);
        case ArgKind::Bool:
            return ArgAs(a, b);
        case ArgKind::String:
            return ArgAs(a, s);
        case ArgKind::Object:
            return ArgAs(a, o);
    }
    return false;
}

}  // namespace detail

bool InvokeMethod(Object* target, const std::string& method, const ActionArg& arg) {
    if (!target) {
        LogError("bound call " + method + ": its target is gone");
        return false;
    }
    const MethodInfo* m = target->GetType()->FindMethod(method);
    if (!m) {
        LogError("bound call: " + target->GetType()->name + " has no method " + method);
        return false;
    }
    // Checked here so that a call with the wrong kind of argument reports false.
    if (!detail::ArgFits(m->arg, arg)) {
        detail::ReportBadArg(method);
        return false;
    }
    m->invoke(target, arg);
    return true;
}

void ActionList::Invoke() const {
    // Content can make a list call itself (a button whose click presses the same button):
    // stop at a depth no honest chain of calls reaches, instead of overflowing the stack.
    static thread_local int depth = 0;
    constexpr int kMaxDepth = 32;
    if (depth >= kMaxDepth) {
        LogError("bound calls nested more than " + std::to_string(kMaxDepth) +
                 " deep (a list that calls itself?): the rest is skipped");
        return;
    }
    struct DepthScope {
        int& d;
        explicit DepthScope(int& x) : d(x) { ++d; }
        ~DepthScope() { --d; }
    } scope(depth);
    // Copy first: a call may change this list (a button rebinding itself).
    auto calls_copy = calls;
    auto listeners_copy = listeners;
    for (auto& c : calls_copy) {
        Object* t = c.target.get();
        if (!t) {
            LogWarning("bound call " + c.method + " skipped: its target is gone");
            continue;
        }
        InvokeMethod(t, c.method, c.arg);
    }
    for (auto& l : listeners_copy)
        if (l) l();
}

void ActionList::Add(Object* target, std::string method, ActionArg arg) {
    calls.push_back(Action{Ref<Object>(target), std::move(method), std::move(arg)});
}

//---------------------------------------------------------------------------------------------

bool FieldTraits<Color>::fromJson(Color& d, const Json& j, LoadContext*, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
        } else if (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4) {
        } else {
            err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
            return false;
        }
        d = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                err = "expected colour components as numbers";
                return false;
            }
            if (!detail::NumberFits<float>(j[i], err)) return false;
            c[i] = j[i].get<float>();
        }
        d = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
    return false;
}

bool FieldTraits<std::vector<bool>>::fromJson(std::vector<bool>& d, const Json& j, LoadContext* ctx, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of true/false";
        return false;
    }
    std::vector<bool> out;
    for (size_t i = 0; i < j.size(); ++i) {
        bool b = false;
        std::string e;
        if (!FieldTraits<bool>::fromJson(b, j[i], ctx, e)) {
            err = "[" + std::to_string(i) + "]: " + e;
            return false;
        }
        out.push_back(b);
    }
    d = std::move(out);
    return true;
}

void FieldTraits<ActionList>::copy(ActionList& d, const ActionList& s, const CloneContext& ctx) {
    d.calls.clear();
    for (auto& c : s.calls) {
        Action a = c;
        if (Object* t = c.target.get(); t && ctx.remap) a.target = Ref<Object>(ctx.remap(t));
        if (auto* r = std::get_if<Ref<Object>>(&c.arg); r && r->get() && ctx.remap)
            a.arg = Ref<Object>(ctx.remap(r->get()));
        d.calls.push_back(std::move(a));
    }
    d.listeners = s.listeners;
}

bool FieldTraits<ActionList>::fromJson(ActionList& d, const Json& j, LoadContext* ctx, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of calls";
        return false;
    }
    ActionList out;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        std::string where = "call " + std::to_string(i) + ": ";
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
            err = where + "expected {\"target\": ..., \"method\": ..., \"arg\": ...}";
            return false;
        }
        std::string method = c["method"].get<std::string>();
        const TypeInfo* want = GameObject::StaticType();
        size_t dot = method.find('.');
        if (dot != std::string::npos) {
            want = FindType(method.substr(0, dot));
            if (!want) {
                err = where + "unknown type " + method.substr(0, dot);
                return false;
            }
            method = method.substr(dot + 1);
        }
        const MethodInfo* mi = want->FindMethod(method);
        if (!mi) {
            err = where + want->name + " has no bindable method " + method;
            return false;
        }
        Object* target = nullptr;
        if (!ctx) {
            err = where + "calls cannot be set here";
            return false;
        }
        if (!ctx->ResolveRef(c.value("target", Json()), want, target, err)) {
            err = where + err;
            return false;
        }
        if (!target) {
            err = where + "no target";
            return false;
        }
        ActionArg arg;
        const Json a = c.value("arg", Json());
        bool ok = true;
        switch (mi->arg) {
            case ArgKind::None:
                break;
            case ArgKind::Int:
                ok = a.is_number_integer() || a.is_boolean();
                if (ok) arg = a.is_boolean() ? int(a.get<bool>()) : a.get<int>();
                break;
            case ArgKind::Float:
                ok = a.is_number();
                if (ok) arg = a.get<float>();
                break;
            case ArgKind::Bool:
                ok = a.is_boolean() || a.is_number_integer();
                if (ok) arg = a.is_boolean() ? a.get<bool>() : a.get<int>() != 0;
                break;
            case ArgKind::String:
                ok = a.is_string();
                if (ok) arg = a.get<std::string>();
                break;
            case ArgKind::Object: {
                Object* o = nullptr;
                if (!a.is_null()) {
                    if (!ctx->ResolveRef(a, GameObject::StaticType(), o, err)) {
                        err = where + "arg: " + err;
                        return false;
                    }
                }
                arg = Ref<Object>(o);
                break;
            }
        }
        if (!ok) {
            err = where + "argument of " + method + " has the wrong kind";
            return false;
        }
        // A number argument must fit the method's parameter.
        if (a.is_number() && (mi->arg == ArgKind::Int || mi->arg == ArgKind::Float)) {
            std::string range;
            if (mi->arg == ArgKind::Int ? !detail::NumberFits<int>(a, range) : !detail::NumberFits<float>(a, range)) {
                err = where + "arg: " + range;
                return false;
            }
        }
        out.calls.push_back(Action{Ref<Object>(target), method, std::move(arg)});
    }
    d.calls = std::move(out.calls);
    return true;
}

Json FieldTraits<ActionList>::toJson(const ActionList& s) {
    Json a = Json::array();
    for (auto& c : s.calls) {
        Json o;
        Object* t = c.target.get();
        o["target"] = t ? Json(t->name()) : Json();
        o["method"] = (t ? t->GetType()->name + "." : std::string()) + c.method;
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                    o["arg"] = v ? Json(v->name()) : Json();
                } else {
                    o["arg"] = v;
                }
            },
            c.arg);
        a.push_back(o);
    }
    return a;
}

}  // namespace tabby
