/*
 * Runs configured calls. InvokeMethod finds a method by name in the target's TypeInfo, has ArgFits
 * test that the argument converts, then runs the stored wrapper, which reads the argument again
 * through ArgAs. ActionList::Invoke sends each call of a list through InvokeMethod in order and
 * then runs the code callbacks. A per-thread depth counter shared by all lists bounds how far they
 * can nest.
 */
#include "engine/core/reflect_actions.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflect_types.h"

namespace tabby {

namespace detail {

// A float passes only if converting back gives the same value: 3.0 yields 3, while 2.5 becomes 2
// and is refused. In that refusal `out` has already been written, so use it only after true.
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
// Success can still mean null: an argument that was left out counts as a null object, and a Ref
// hands over whatever get() returns.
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

// A trial conversion into throwaway locals. None accepts whatever argument is given, since the
// wrapper for such a method ignores it.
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

// The lookup uses the target's runtime type and the bare method name, without a "Type." prefix.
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
    // The outermost call sees depth 0, so 32 levels run and the 33rd is refused.
    if (depth >= kMaxDepth) {
        LogError("bound calls nested more than " + std::to_string(kMaxDepth) +
                 " deep (a list that calls itself?): the rest is skipped");
        return;
    }
    // The destructor lowers the count on every way out, exceptions included.
    struct DepthScope {
        int& d;
        explicit DepthScope(int& x) : d(x) { ++d; }
        ~DepthScope() { --d; }
    } scope(depth);
    // Copy first: a call may change this list (a button rebinding itself).
    auto calls_copy = calls;
    // Callbacks added or removed during the run take effect at the next Invoke.
    auto listeners_copy = listeners;
    for (auto& c : calls_copy) {
        // Resolved just before use, because an earlier call in the list may have destroyed this
        // target.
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

// The name is not checked here; an unknown method is reported when the list is invoked.
void ActionList::Add(Object* target, std::string method, ActionArg arg) {
    calls.push_back(Action{Ref<Object>(target), std::move(method), std::move(arg)});
}

}  // namespace tabby
