// Declaring a reflected type: TypeBuilder collects a type's fields and bindable methods (the
// FIELDS(...) and METHODS(...) lists of TABBY_COMPONENT expand to its calls) and RegisterType
// adds the type to the registry once, on first use.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/reflect_actions.h"
#include "engine/core/reflect_fields.h"
#include "engine/core/reflect_types.h"

namespace tabby {

namespace detail {
// The general template has no definition, so binding a method whose parameter is neither a pointer
// nor one of the types below fails to compile.
template <class A>
struct ArgKindOf;
template <>
struct ArgKindOf<int> {
    static constexpr ArgKind v = ArgKind::Int;
};
template <>
struct ArgKindOf<float> {
    static constexpr ArgKind v = ArgKind::Float;
};
template <>
struct ArgKindOf<bool> {
    static constexpr ArgKind v = ArgKind::Bool;
};
template <>
struct ArgKindOf<std::string> {
    static constexpr ArgKind v = ArgKind::String;
};
}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Stores an accessor built from the member pointer, plus the operations chosen by the member's
    // type. The accessor casts without checking, so it must be given an object that really is a C.
    template <class M>
    void Field(const char* name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.ops = OpsOf<M>();
        f.at = [member](Object* o) -> void* { return &(static_cast<C*>(o)->*member); };
        info_.fields.push_back(std::move(f));
    }

    // K is deduced apart from C because the address of an inherited method has the base class in
    // its type. The return value is dropped.
    template <class R, class K>
    void Method(const char* name, R (K::*fn)()) {
        add(name, ArgKind::None, [fn](Object* o, const ActionArg&) { (static_cast<C*>(o)->*fn)(); });
    }
    template <class R, class K>
    void Method(const char* name, R (K::*fn)() const) {
        add(name, ArgKind::None, [fn](Object* o, const ActionArg&) { (static_cast<C*>(o)->*fn)(); });
    }
    // References and const are stripped first, so a `const std::string&` parameter is read into a
    // plain std::string.
    template <class R, class K, class A>
    void Method(const char* name, R (K::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        std::string n = name;
        if constexpr (std::is_pointer_v<Plain>) {
            using Target = std::remove_pointer_t<Plain>;
            // An object of another class reaches the method as null through the dynamic_cast, so
            // bound methods taking a pointer must accept null.
            add(name, ArgKind::Object, [fn, n](Object* o, const ActionArg& a) {
                Object* p = nullptr;
                if (!detail::ArgAs(a, p)) return detail::ReportBadArg(n);
                (static_cast<C*>(o)->*fn)(dynamic_cast<Target*>(p));
            });
        } else {
            add(name, detail::ArgKindOf<Plain>::v, [fn, n](Object* o, const ActionArg& a) {
                Plain v{};
                if (!detail::ArgAs(a, v)) return detail::ReportBadArg(n);
                (static_cast<C*>(o)->*fn)(v);
            });
        }
    }

private:
    void add(const char* name, ArgKind k, std::function<void(Object*, const ActionArg&)> f) {
        info_.methods.push_back(MethodInfo{name, k, std::move(f)});
    }
    TypeInfo& info_;
};

// Detects which per-frame calls a type declares itself (only those are ticked).
template <class C, class Root>
uint32_t ComputeTickMask();

// Registers type C (base B) once; returns its TypeInfo.
template <class C, class B, class Fill>
const TypeInfo* RegisterType(const char* name, Fill fill) {
    // Each call creates a new entry that is not freed here, so callers must run this once per type
    // and keep the pointer.
    auto* t = new TypeInfo();
    t->name = name;
    t->qualifiedName = QualifiedTypeName<C>();
    t->base = B::StaticType();
    t->isComponent = true;
    // Abstract types and those without a default constructor get no `create`.
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        t->create = []() -> Component* { return new C(); };
    }
    TypeBuilder<C> b(*t);
    fill(b);
    // ComputeTickMask compares C with B, and the base's bits are then added: own bits 01 and base
    // bits 10 give 11.
    t->tickMask = ComputeTickMask<C, B>() | (t->base ? t->base->tickMask : 0);
    // Added last, when fields, methods and tick mask are complete.
    AddType(t);
    return t;
}

}  // namespace tabby
