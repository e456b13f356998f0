// Bound calls: a configured call names a target, a method bound by name and a fixed argument
// (none, int, float, bool, string or an object); an ActionList is an ordered list of them (a
// button's clicks, a trigger's reactions) plus code callbacks.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace tabby {

using ActionArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

// One configured call: a target (object or component), a method name and a fixed argument.
struct Action {
    Ref<Object> target;
    std::string method;
    ActionArg arg;
};

// An ordered list of configured calls (button clicks, trigger reactions).
struct ActionList {
    std::vector<Action> calls;
    void Invoke() const;
    bool empty() const { return calls.empty(); }
    // Appends a call to a bound method by name.
    void Add(Object* target, std::string method, ActionArg arg = {});
    // Appends a code callback (not saved in content; used by code-built interfaces and tests).
    void AddListener(std::function<void()> fn) { listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::vector<std::function<void()>> listeners;
};

// Calls `method` on `target` with `arg`, converting numbers where needed. False (and an error
// line) when the method is unknown or the argument does not fit.
bool InvokeMethod(Object* target, const std::string& method, const ActionArg& arg);

namespace detail {
// Reads an argument as the type a bound method takes (numbers convert where exact).
bool ArgAs(const ActionArg& a, int& out);
bool ArgAs(const ActionArg& a, float& out);
bool ArgAs(const ActionArg& a, bool& out);
bool ArgAs(const ActionArg& a, std::string& out);
bool ArgAs(const ActionArg& a, Object*& out);
void ReportBadArg(const std::string& method);
// Whether `a` can be handed to a method taking an argument of `kind`.
bool ArgFits(ArgKind kind, const ActionArg& a);
}  // namespace detail

}  // namespace tabby
