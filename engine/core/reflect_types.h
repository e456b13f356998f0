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
    std::string name;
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
const TypeInfo* FindType(const std::string& name);
std::vector<const TypeInfo*> AllTypes();
void AddType(TypeInfo* t);

}  // namespace tabby
