// Type information: every declared type (components, assets, GameObject) has one TypeInfo
// with its base, its own fields and bindable methods and which per-frame calls it overrides;
// the registry finds types by name.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/reflect_actions.h"

// Outside every namespace: compilers print a template argument relative to the function's own
// namespace, so only here is C's name printed in full.
template <class C>
std::string TabbyQualifiedTypeName() {
#if defined(__clang__) || defined(__GNUC__)
    // "... TabbyQualifiedTypeName() [with C = tabby::game::Feeder; ...]" (GCC) or "[C = ...]" (Clang).
    const std::string f = __PRETTY_FUNCTION__;
    const size_t at = f.find("C = ");
    if (at == std::string::npos) return {};
    const size_t from = at + 4;
    const size_t to = f.find_first_of(";]", from);
    return f.substr(from, to == std::string::npos ? std::string::npos : to - from);
#else
    return {};
#endif
}

namespace tabby {

struct FieldInfo {
    std::string name;
    const FieldOps* ops = nullptr;
    std::function<void*(Object*)> at;  // the field inside a component of the declaring type
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object*, const ActionArg&)> invoke;
};

struct TypeInfo {
    std::string name;           // the class name, as content writes it
    std::string qualifiedName;  // with its namespaces ("tabby::game::Feeder"); `name` when unknown
    const TypeInfo* base = nullptr;
    std::function<Component*()> create;  // empty for abstract types and GameObject
    std::vector<FieldInfo> fields;       // own fields only; see ForEachField
    std::vector<MethodInfo> methods;     // own methods only; see FindMethod
    uint32_t tickMask = 0;               // which per-frame calls the type overrides
    bool isComponent = false;

    bool IsA(const TypeInfo* other) const;
    const FieldInfo* FindField(const std::string& n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
    // Base fields first, then own fields.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

enum TickBits : uint32_t { kTickUpdate = 1, kTickLateUpdate = 2, kTickFixedUpdate = 4, kTickUIPass = 8 };

// The registry of every declared type, by name.
// Two classes of one name in different namespaces may both be registered; content then names
// each with enough of its namespaces to tell them apart ("customization::CutsceneTweener",
// matched against the end of the qualified name), and the bare name finds neither. Null for an
// unknown or ambiguous name; `why` (when given) then says which, and for an ambiguous name
// lists the qualified names that would do.
const TypeInfo* FindType(const std::string& name, std::string* why = nullptr);
// A component type by name; null with `err` = "unknown component type NAME" (also for a type
// that is not a component) or the ambiguity of the name.
const TypeInfo* FindComponentType(const std::string& name, std::string& err);
// The shortest name content can use for `t`: its class name when no other type shares it,
// otherwise its qualified name.
std::string ContentTypeName(const TypeInfo* t);
std::vector<const TypeInfo*> AllTypes();
void AddType(TypeInfo* t);

// The namespace-qualified name of C as the compiler spells it ("tabby::game::Feeder"); empty
// where the compiler does not say.
template <class C>
std::string QualifiedTypeName() {
    return ::TabbyQualifiedTypeName<C>();
}

}  // namespace tabby
