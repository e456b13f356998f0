// Reflection: each component declares its fields and bindable methods once, with
// TABBY_COMPONENT(Type, FIELDS(a, b), METHODS(m)). That one list serves content loading,
// Instantiate (copy and remap), the playthrough runner and debug views.
//
// Field types: bool, int, int64_t, float, double, std::string, enums, Vec2/3/4, Quat, Color,
// Ref<T>, ActionList, structs declared with TABBY_STRUCT, and std::vector of any of these.
// Bindable methods take no argument or one of: int, float, bool, std::string, an object.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tabby {

using Json = nlohmann::json;
class Component;
class GameObject;

//---------------------------------------------------------------------------------------------
// Contexts handed to field operations.

// Copying a hierarchy: maps an original object to its copy (or back to itself when outside).
struct CloneContext {
    std::function<Object*(Object*)> remap;
};

// Loading field values from a content file: resolves references by path.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves a reference value (a path, or {"path":..,"component":..}) to an object of type
    // `want` (GameObject or a component type). Null json means an empty reference.
    virtual bool ResolveRef(const Json& value, const TypeInfo* want, Object*& out, std::string& err) = 0;
    // Writes a reference back as json (for saving and debug views).
};

// Operations on one field type.
struct FieldOps {
    std::string typeName;
    void (*copy)(void* dst, const void* src, const CloneContext& ctx);
    bool (*fromJson)(void* dst, const Json& j, LoadContext* ctx, std::string& err);
    Json (*toJson)(const void* src);
};

struct FieldInfo {
    std::string name;
    const FieldOps* ops = nullptr;
    std::function<void*(Object*)> at;  // the field inside a component of the declaring type
};

//---------------------------------------------------------------------------------------------
// Bound calls.

using ActionArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object*, const ActionArg&)> invoke;
};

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

//---------------------------------------------------------------------------------------------
// Types.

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

//---------------------------------------------------------------------------------------------
// Field traits: how each field type copies and converts to and from json.

template <class T, class = void>
struct FieldTraits;  // undefined: a field of an unsupported type fails to compile

template <class T>
const FieldOps* OpsOf();

namespace detail {
// True when the json number `j` fits a T exactly as to range (a whole number within the type's
// limits, a float no larger than the largest float); else false with `err` saying the range.
template <class T>
bool NumberFits(const Json& j, std::string& err) {
    using L = std::numeric_limits<T>;
    bool fits = true;
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            fits = std::in_range<T>(j.get<uint64_t>());
        } else if (j.is_number_integer()) {
            fits = std::in_range<T>(j.get<int64_t>());
        } else {
            // The limits as doubles: powers of two, so exact; the top one is excluded.
            const double v = j.get<double>();
            const double lo = L::is_signed ? double(L::min()) : 0.0;
            const double hi = L::is_signed ? -double(L::min()) : 2.0 * double(L::max() / 2 + 1);
            fits = v >= lo && v < hi;
        }
        if (!fits)
            err = j.dump() + " is out of range: a whole number from " + std::to_string(L::min()) + " to " +
                  std::to_string(L::max());
    } else if constexpr (std::is_same_v<T, float>) {
        const double v = j.get<double>();
        fits = !(v > double(L::max()) || v < double(L::lowest()));
        if (!fits) err = j.dump() + " is out of range for a float (at most 3.4e38 either way)";
    }
    return fits;
}

template <class T>
bool NumberFromJson(T& dst, const Json& j, std::string& err) {
    if (j.is_number()) {
        if (!NumberFits<T>(j, err)) return false;
        dst = j.get<T>();
        return true;
    }
    if (j.is_boolean() && std::is_integral_v<T>) {
        dst = j.get<bool>() ? 1 : 0;
        return true;
    }
    err = "expected a number, found " + std::string(j.type_name());
    return false;
}
bool FloatsFromJson(float* dst, int n, const Json& j, std::string& err);
}  // namespace detail

template <class T>
struct PlainTraits {
    static void copy(T& d, const T& s, const CloneContext&) { d = s; }
};

template <>
struct FieldTraits<bool> : PlainTraits<bool> {
    static constexpr const char* kName = "bool";
    static bool fromJson(bool& d, const Json& j, LoadContext*, std::string& err) {
        if (j.is_boolean()) {
            d = j.get<bool>();
            return true;
        }
        if (j.is_number_integer()) {
            d = j.get<int64_t>() != 0;
            return true;
        }
        err = "expected true or false, found " + std::string(j.type_name());
        return false;
    }
    static Json toJson(const bool& s) { return s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainTraits<T> {
    static constexpr const char* kName = std::is_floating_point_v<T> ? "float" : "int";
    static bool fromJson(T& d, const Json& j, LoadContext*, std::string& err) {
        if constexpr (std::is_integral_v<T>) {
            if (j.is_number_float()) {
                if (!detail::NumberFits<T>(j, err)) return false;
                double v = j.get<double>();
                if (v != double(int64_t(v))) {
                    err = "expected a whole number";
                    return false;
                }
            }
        }
        return detail::NumberFromJson(d, j, err);
    }
    static Json toJson(const T& s) { return s; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainTraits<T> {
    static constexpr const char* kName = "enum";
    static bool fromJson(T& d, const Json& j, LoadContext*, std::string& err) {
        if (!j.is_number_integer()) {
            err = "expected an enum number";
            return false;
        }
        if (!detail::NumberFits<std::underlying_type_t<T>>(j, err)) return false;
        d = static_cast<T>(j.get<int64_t>());
        return true;
    }
    static Json toJson(const T& s) { return static_cast<int64_t>(s); }
};

template <>
struct FieldTraits<std::string> : PlainTraits<std::string> {
    static constexpr const char* kName = "string";
    static bool fromJson(std::string& d, const Json& j, LoadContext*, std::string& err) {
        if (!j.is_string()) {
            err = "expected a string, found " + std::string(j.type_name());
            return false;
        }
        d = j.get<std::string>();
        return true;
    }
    static Json toJson(const std::string& s) { return s; }
};

template <int N, class V>
struct VecTraits : PlainTraits<V> {
    static bool fromJson(V& d, const Json& j, LoadContext*, std::string& err) {
        float tmp[N];
        if (!detail::FloatsFromJson(tmp, N, j, err)) return false;
        for (int i = 0; i < N; ++i) d[i] = tmp[i];
        return true;
    }
    static Json toJson(const V& s) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(s[i]);
        return a;
    }
};
template <>
struct FieldTraits<Vec2> : VecTraits<2, Vec2> {
    static constexpr const char* kName = "vec2";
};
template <>
struct FieldTraits<Vec3> : VecTraits<3, Vec3> {
    static constexpr const char* kName = "vec3";
};
template <>
struct FieldTraits<Vec4> : VecTraits<4, Vec4> {
    static constexpr const char* kName = "vec4";
};

template <>
struct FieldTraits<Quat> : PlainTraits<Quat> {
    static constexpr const char* kName = "rotation";
    // Written as Euler angles in degrees.
    static bool fromJson(Quat& d, const Json& j, LoadContext*, std::string& err) {
        float e[3];
        if (!detail::FloatsFromJson(e, 3, j, err)) return false;
        d = QuatFromEuler({e[0], e[1], e[2]});
        return true;
    }
    static Json toJson(const Quat& s) {
        Vec3 e = EulerFromQuat(s);
        return Json::array({e.x, e.y, e.z});
    }
};

template <>
struct FieldTraits<Color> : PlainTraits<Color> {
    static constexpr const char* kName = "color";
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
    static bool fromJson(Color& d, const Json& j, LoadContext*, std::string& err);
    static Json toJson(const Color& s) { return Json::array({s.r, s.g, s.b, s.a}); }
};

// Resolves the type of a Ref target (GameObject or a component type).
template <class T>
const TypeInfo* StaticTypeOf() {
    return T::StaticType();
}

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* kName = "ref";
    static void copy(Ref<T>& d, const Ref<T>& s, const CloneContext& ctx) {
        T* p = s.get();
        if (!p || !ctx.remap) {
            d = s;
            return;
        }
        d = Ref<T>(static_cast<T*>(ctx.remap(p)));
    }
    static bool fromJson(Ref<T>& d, const Json& j, LoadContext* ctx, std::string& err) {
        if (j.is_null()) {
            d = nullptr;
            return true;
        }
        if (!ctx) {
            err = "references cannot be set here";
            return false;
        }
        Object* o = nullptr;
        if (!ctx->ResolveRef(j, StaticTypeOf<T>(), o, err)) return false;
        d = Ref<T>(static_cast<T*>(o));
        return true;
    }
    static Json toJson(const Ref<T>& s) {
        if (auto* p = s.get()) return static_cast<const Object*>(p)->name();
        return nullptr;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr const char* kName = "list";
    static void copy(std::vector<T>& d, const std::vector<T>& s, const CloneContext& ctx) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::copy(d[i], s[i], ctx);
    }
    static bool fromJson(std::vector<T>& d, const Json& j, LoadContext* ctx, std::string& err) {
        if (!j.is_array()) {
            err = "expected a list, found " + std::string(j.type_name());
            return false;
        }
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string e;
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                if (!FieldTraits<bool>::fromJson(b, j[i], ctx, e)) {
                    err = "[" + std::to_string(i) + "]: " + e;
                    return false;
                }
                out[i] = b;
            } else {
                if (!FieldTraits<T>::fromJson(out[i], j[i], ctx, e)) {
                    err = "[" + std::to_string(i) + "]: " + e;
                    return false;
                }
            }
        }
        d = std::move(out);
        return true;
    }
    static Json toJson(const std::vector<T>& s) {
        Json a = Json::array();
        for (size_t i = 0; i < s.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>)
                a.push_back(bool(s[i]));
            else
                a.push_back(FieldTraits<T>::toJson(s[i]));
        }
        return a;
    }
};
// std::vector<bool> has proxy elements: copy it as a whole.
template <>
struct FieldTraits<std::vector<bool>> {
    static constexpr const char* kName = "list";
    static void copy(std::vector<bool>& d, const std::vector<bool>& s, const CloneContext&) { d = s; }
    static bool fromJson(std::vector<bool>& d, const Json& j, LoadContext* ctx, std::string& err);
    static Json toJson(const std::vector<bool>& s) {
        Json a = Json::array();
        for (bool b : s) a.push_back(b);
        return a;
    }
};

template <>
struct FieldTraits<ActionList> {
    static constexpr const char* kName = "actions";
    static void copy(ActionList& d, const ActionList& s, const CloneContext& ctx);
    // [{"target": PATH, "method": "Type.Method" or "SetActive", "arg": VALUE}, ...]
    static bool fromJson(ActionList& d, const Json& j, LoadContext* ctx, std::string& err);
    static Json toJson(const ActionList& s);
};

//---------------------------------------------------------------------------------------------
// Structs declared with TABBY_STRUCT(Type, FIELDS(...)) are fields made of fields.

struct StructInfo {
    std::string name;
    std::vector<FieldInfo> fields;  // `at` takes the struct's address cast to Object*
};

template <class S>
class StructBuilder {
public:
    explicit StructBuilder(StructInfo& info) : info_(info) {}
    template <class M>
    void Field(const char* name, M S::*member) {
        FieldInfo f;
        f.name = name;
        f.ops = OpsOf<M>();
        f.at = [member](Object* o) -> void* { return &(reinterpret_cast<S*>(o)->*member); };
        info_.fields.push_back(std::move(f));
    }
    template <class F>
    void Method(const char*, F) {}  // structs bind no methods

private:
    StructInfo& info_;
};

template <class T>
struct FieldTraits<T, std::void_t<decltype(T::tabby_struct_info())>> {
    static constexpr const char* kName = "struct";
    static void copy(T& d, const T& s, const CloneContext& ctx) {
        for (auto& f : T::tabby_struct_info().fields)
            f.ops->copy(f.at(reinterpret_cast<Object*>(&d)), f.at(reinterpret_cast<Object*>(const_cast<T*>(&s))), ctx);
    }
    static bool fromJson(T& d, const Json& j, LoadContext* ctx, std::string& err) {
        if (!j.is_object()) {
            err = "expected an object, found " + std::string(j.type_name());
            return false;
        }
        const auto& info = T::tabby_struct_info();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* fi = nullptr;
            for (auto& f : info.fields)
                if (f.name == it.key()) fi = &f;
            if (!fi) {
                err = "unknown field '" + it.key() + "' of " + info.name;
                return false;
            }
            std::string e;
            if (!fi->ops->fromJson(fi->at(reinterpret_cast<Object*>(&d)), it.value(), ctx, e)) {
                err = it.key() + ": " + e;
                return false;
            }
        }
        return true;
    }
    static Json toJson(const T& s) {
        Json o = Json::object();
        for (auto& f : T::tabby_struct_info().fields)
            o[f.name] = f.ops->toJson(f.at(reinterpret_cast<Object*>(const_cast<T*>(&s))));
        return o;
    }
};

template <class T>
const FieldOps* OpsOf() {
    using Tr = FieldTraits<T>;
    static const FieldOps ops{
        Tr::kName,
        [](void* d, const void* s, const CloneContext& c) {
            Tr::copy(*static_cast<T*>(d), *static_cast<const T*>(s), c);
        },
        [](void* d, const Json& j, LoadContext* c, std::string& e) {
            return Tr::fromJson(*static_cast<T*>(d), j, c, e);
        },
        [](const void* s) { return Tr::toJson(*static_cast<const T*>(s)); },
    };
    return &ops;
}

//---------------------------------------------------------------------------------------------
// Method binding.

namespace detail {
bool ArgAs(const ActionArg& a, int& out);
bool ArgAs(const ActionArg& a, float& out);
bool ArgAs(const ActionArg& a, bool& out);
bool ArgAs(const ActionArg& a, std::string& out);
bool ArgAs(const ActionArg& a, Object*& out);
void ReportBadArg(const std::string& method);
// Whether `a` can be handed to a method taking an argument of `kind`.
bool ArgFits(ArgKind kind, const ActionArg& a);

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

    template <class M>
    void Field(const char* name, M C::*member) {
        FieldInfo f;
        f.name = name;
        f.ops = OpsOf<M>();
        f.at = [member](Object* o) -> void* { return &(static_cast<C*>(o)->*member); };
        info_.fields.push_back(std::move(f));
    }

    template <class R, class K>
    void Method(const char* name, R (K::*fn)()) {
        add(name, ArgKind::None, [fn](Object* o, const ActionArg&) { (static_cast<C*>(o)->*fn)(); });
    }
    template <class R, class K>
    void Method(const char* name, R (K::*fn)() const) {
        add(name, ArgKind::None, [fn](Object* o, const ActionArg&) { (static_cast<C*>(o)->*fn)(); });
    }
    template <class R, class K, class A>
    void Method(const char* name, R (K::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        std::string n = name;
        if constexpr (std::is_pointer_v<Plain>) {
            using Target = std::remove_pointer_t<Plain>;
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
    auto* t = new TypeInfo();
    t->name = name;
    t->base = B::StaticType();
    t->isComponent = true;
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        t->create = []() -> Component* { return new C(); };
    }
    TypeBuilder<C> b(*t);
    fill(b);
    t->tickMask = ComputeTickMask<C, B>() | (t->base ? t->base->tickMask : 0);
    AddType(t);
    return t;
}

}  // namespace tabby

//---------------------------------------------------------------------------------------------
// Declaration macros.

#define TABBY_PP_EXPAND(...) __VA_ARGS__
#define TABBY_PP_FE_1(M, a) M(a)
#define TABBY_PP_FE_2(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_1(M, __VA_ARGS__))
#define TABBY_PP_FE_3(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_2(M, __VA_ARGS__))
#define TABBY_PP_FE_4(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_3(M, __VA_ARGS__))
#define TABBY_PP_FE_5(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_4(M, __VA_ARGS__))
#define TABBY_PP_FE_6(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_5(M, __VA_ARGS__))
#define TABBY_PP_FE_7(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_6(M, __VA_ARGS__))
#define TABBY_PP_FE_8(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_7(M, __VA_ARGS__))
#define TABBY_PP_FE_9(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_8(M, __VA_ARGS__))
#define TABBY_PP_FE_10(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_9(M, __VA_ARGS__))
#define TABBY_PP_FE_11(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_10(M, __VA_ARGS__))
#define TABBY_PP_FE_12(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_11(M, __VA_ARGS__))
#define TABBY_PP_FE_13(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_12(M, __VA_ARGS__))
#define TABBY_PP_FE_14(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_13(M, __VA_ARGS__))
#define TABBY_PP_FE_15(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_14(M, __VA_ARGS__))
#define TABBY_PP_FE_16(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_15(M, __VA_ARGS__))
#define TABBY_PP_FE_17(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_16(M, __VA_ARGS__))
#define TABBY_PP_FE_18(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_17(M, __VA_ARGS__))
#define TABBY_PP_FE_19(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_18(M, __VA_ARGS__))
#define TABBY_PP_FE_20(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_19(M, __VA_ARGS__))
#define TABBY_PP_FE_21(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_20(M, __VA_ARGS__))
#define TABBY_PP_FE_22(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_21(M, __VA_ARGS__))
#define TABBY_PP_FE_23(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_22(M, __VA_ARGS__))
#define TABBY_PP_FE_24(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_23(M, __VA_ARGS__))
#define TABBY_PP_FE_25(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_24(M, __VA_ARGS__))
#define TABBY_PP_FE_26(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_25(M, __VA_ARGS__))
#define TABBY_PP_FE_27(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_26(M, __VA_ARGS__))
#define TABBY_PP_FE_28(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_27(M, __VA_ARGS__))
#define TABBY_PP_FE_29(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_28(M, __VA_ARGS__))
#define TABBY_PP_FE_30(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_29(M, __VA_ARGS__))
#define TABBY_PP_FE_31(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_30(M, __VA_ARGS__))
#define TABBY_PP_FE_32(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_31(M, __VA_ARGS__))
#define TABBY_PP_FE_33(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_32(M, __VA_ARGS__))
#define TABBY_PP_FE_34(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_33(M, __VA_ARGS__))
#define TABBY_PP_FE_35(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_34(M, __VA_ARGS__))
#define TABBY_PP_FE_36(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_35(M, __VA_ARGS__))
#define TABBY_PP_FE_37(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_36(M, __VA_ARGS__))
#define TABBY_PP_FE_38(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_37(M, __VA_ARGS__))
#define TABBY_PP_FE_39(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_38(M, __VA_ARGS__))
#define TABBY_PP_FE_40(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_39(M, __VA_ARGS__))
#define TABBY_PP_FE_41(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_40(M, __VA_ARGS__))
#define TABBY_PP_FE_42(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_41(M, __VA_ARGS__))
#define TABBY_PP_FE_43(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_42(M, __VA_ARGS__))
#define TABBY_PP_FE_44(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_43(M, __VA_ARGS__))
#define TABBY_PP_FE_45(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_44(M, __VA_ARGS__))
#define TABBY_PP_FE_46(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_45(M, __VA_ARGS__))
#define TABBY_PP_FE_47(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_46(M, __VA_ARGS__))
#define TABBY_PP_FE_48(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_47(M, __VA_ARGS__))
#define TABBY_PP_FE_49(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_48(M, __VA_ARGS__))
#define TABBY_PP_FE_50(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_49(M, __VA_ARGS__))
#define TABBY_PP_FE_51(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_50(M, __VA_ARGS__))
#define TABBY_PP_FE_52(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_51(M, __VA_ARGS__))
#define TABBY_PP_FE_53(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_52(M, __VA_ARGS__))
#define TABBY_PP_FE_54(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_53(M, __VA_ARGS__))
#define TABBY_PP_FE_55(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_54(M, __VA_ARGS__))
#define TABBY_PP_FE_56(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_55(M, __VA_ARGS__))
#define TABBY_PP_FE_57(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_56(M, __VA_ARGS__))
#define TABBY_PP_FE_58(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_57(M, __VA_ARGS__))
#define TABBY_PP_FE_59(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_58(M, __VA_ARGS__))
#define TABBY_PP_FE_60(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_59(M, __VA_ARGS__))
#define TABBY_PP_FE_61(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_60(M, __VA_ARGS__))
#define TABBY_PP_FE_62(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_61(M, __VA_ARGS__))
#define TABBY_PP_FE_63(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_62(M, __VA_ARGS__))
#define TABBY_PP_FE_64(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_63(M, __VA_ARGS__))
#define TABBY_PP_NTH(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                     _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                     _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59,  \
                     _60, _61, _62, _63, _64, N, ...)                                                                \
    N
#define TABBY_PP_COUNT(...)                                                                                           \
    TABBY_PP_NTH(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, \
                 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,  \
                 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define TABBY_PP_CAT(a, b) TABBY_PP_CAT_(a, b)
#define TABBY_PP_CAT_(a, b) a##b
#define TABBY_PP_FOR_EACH(M, ...) __VA_OPT__(TABBY_PP_CAT(TABBY_PP_FE_, TABBY_PP_COUNT(__VA_ARGS__))(M, __VA_ARGS__))

#define TABBY_FIELD_ONE(f) tabby_b.Field(#f, &tabby_self::f);
#define TABBY_METHOD_ONE(m) tabby_b.Method(#m, &tabby_self::m);
// Lists of declared fields and bindable methods (up to 64 names each; more groups for more).
#define FIELDS(...) TABBY_PP_FOR_EACH(TABBY_FIELD_ONE, __VA_ARGS__)
#define METHODS(...) TABBY_PP_FOR_EACH(TABBY_METHOD_ONE, __VA_ARGS__)
// The groups of a declaration, written with or without commas between them:
// FIELDS(a, b), METHODS(m)  or  FIELDS(a, b) METHODS(m).
#define TABBY_PP_GROUP(g) g
#define TABBY_PP_GROUPS(...) TABBY_PP_FOR_EACH(TABBY_PP_GROUP, __VA_ARGS__)

// Declares a reflected type derived from Base, registered by Registrar (RegisterType for
// components, RegisterAssetType for assets), with its fields and methods.
#define TABBY_DECLARE_TYPE_(Type, Base, Registrar, ...)                                                            \
public:                                                                                                            \
    using tabby_self = Type;                                                                                       \
    static const ::tabby::TypeInfo* StaticType() {                                                                 \
        static const ::tabby::TypeInfo* t = Registrar<Type, Base>(#Type, [](::tabby::TypeBuilder<Type>& tabby_b) { \
            (void)tabby_b;                                                                                         \
            TABBY_PP_GROUPS(__VA_ARGS__)                                                                           \
        });                                                                                                        \
        return t;                                                                                                  \
    }                                                                                                              \
    const ::tabby::TypeInfo* GetType() const override { return StaticType(); }                                     \
                                                                                                                   \
private:                                                                                                           \
    inline static const ::tabby::TypeInfo* const tabby_registered_ = StaticType();                                 \
                                                                                                                   \
public:

// Declares a component type derived from Base with its fields and methods (any number of
// FIELDS(...) and METHODS(...) groups). Use inside the class body.
#define TABBY_COMPONENT_OF(Type, Base, ...) TABBY_DECLARE_TYPE_(Type, Base, ::tabby::RegisterType, __VA_ARGS__)

// A gameplay component (derived from Behaviour directly).
#define TABBY_COMPONENT(Type, ...) TABBY_COMPONENT_OF(Type, ::tabby::Behaviour, __VA_ARGS__)

// A plain struct used as a field value (list elements, records of a component).
#define TABBY_STRUCT(Type, ...)                             \
    using tabby_self = Type;                                \
    static const ::tabby::StructInfo& tabby_struct_info() { \
        static const ::tabby::StructInfo info = [] {        \
            ::tabby::StructInfo i;                          \
            i.name = #Type;                                 \
            ::tabby::StructBuilder<Type> tabby_b(i);        \
            (void)tabby_b;                                  \
            TABBY_PP_GROUPS(__VA_ARGS__)                    \
            return i;                                       \
        }();                                                \
        return info;                                        \
    }
