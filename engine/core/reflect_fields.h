// Field operations: how a declared field's value is copied (Instantiate, with references into
// the copied hierarchy remapped) and read from or written to json (content files, the
// playthrough runner). One FieldOps describes one field type; OpsOf<T>() finds it.
//
// Field types: bool, whole and real numbers, enums, std::string, Vec2/3/4, Quat, Color, Ref<T>,
// ActionList, structs declared with TABBY_STRUCT, and std::vector of any of these. Another type
// fails to compile.
//
// This header needs only json's forward declarations: the conversions live in
// reflect_fields.cpp, so a component's unit never parses the json library. Code that builds or
// reads Json values includes <nlohmann/json.hpp> itself (and declares nlohmann_json).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect_types.h"

namespace tabby {

using Json = nlohmann::json;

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
};

//---------------------------------------------------------------------------------------------
// Operations on one field type. The json side is one function per kind of value; what it
// needs of the concrete type (sizes, element access, the struct's fields) is held here.

enum class FieldKind : uint8_t {
    Bool,
    Int,
    Float,
    Enum,
    String,
    Vec,
    Rotation,
    Color,
    Ref,
    List,
    BoolList,
    Struct,
    Actions
};

struct FieldOps {
    std::string typeName;  // "int", "ref", "list", ...
    FieldKind kind;
    void (*copy)(void* dst, const void* src, const CloneContext& ctx);
    uint8_t size = 0;       // Int, Float, Enum: bytes of the stored number; Vec: components
    bool isSigned = false;  // Int, Enum
    // Ref: the target's type and the stored target.
    const TypeInfo* (*refType)() = nullptr;
    Object* (*refGet)(const void* field) = nullptr;
    void (*refSet)(void* field, Object* target) = nullptr;
    // List: the element's operations and the vector (a fresh one is filled, then moved in).
    const FieldOps* element = nullptr;
    size_t (*listSize)(const void* list) = nullptr;
    void* (*listAt)(void* list, size_t i) = nullptr;
    void (*listResize)(void* list, size_t n) = nullptr;
    void* (*listMake)() = nullptr;
    void (*listMoveInto)(void* dst, void* made) = nullptr;  // also frees `made`
    void (*listFree)(void* made) = nullptr;
    // Struct: its fields.
    const StructInfo& (*structInfo)() = nullptr;

    // Reads a value into the field at `dst`; false with `err` (the field unchanged, or for a
    // struct, its fields up to the bad one set) when the value does not fit.
    bool fromJson(void* dst, const Json& j, LoadContext* ctx, std::string& err) const;
    Json toJson(const void* src) const;
};

template <class T, class = void>
struct FieldTraits;  // undefined: a field of an unsupported type fails to compile

template <class T>
const FieldOps* OpsOf() {
    return FieldTraits<T>::Ops();
}

template <class T>
void PlainCopy(void* d, const void* s, const CloneContext&) {
    *static_cast<T*>(d) = *static_cast<const T*>(s);
}

// Types whose operations are defined once, in reflect_fields.cpp.
template <>
struct FieldTraits<bool> {
    static const FieldOps* Ops();
};
template <>
struct FieldTraits<std::string> {
    static const FieldOps* Ops();
};
template <>
struct FieldTraits<Vec2> {
    static const FieldOps* Ops();
};
template <>
struct FieldTraits<Vec3> {
    static const FieldOps* Ops();
};
template <>
struct FieldTraits<Vec4> {
    static const FieldOps* Ops();
};
// Written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
    static const FieldOps* Ops();
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static const FieldOps* Ops();
};
// std::vector<bool> has proxy elements: it is copied and read as a whole.
template <>
struct FieldTraits<std::vector<bool>> {
    static const FieldOps* Ops();
};
// [{"target": PATH, "method": "Type.Method" or "SetActive", "arg": VALUE}, ...]
template <>
struct FieldTraits<ActionList> {
    static const FieldOps* Ops();
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const FieldOps* Ops() {
        static const FieldOps ops{
            .typeName = std::is_floating_point_v<T> ? "float" : "int",
            .kind = std::is_floating_point_v<T> ? FieldKind::Float : FieldKind::Int,
            .copy = &PlainCopy<T>,
            .size = sizeof(T),
            .isSigned = std::is_signed_v<T>,
        };
        return &ops;
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static const FieldOps* Ops() {
        static const FieldOps ops{
            .typeName = "enum",
            .kind = FieldKind::Enum,
            .copy = &PlainCopy<T>,
            .size = sizeof(T),
            .isSigned = std::is_signed_v<std::underlying_type_t<T>>,
        };
        return &ops;
    }
};

// Resolves the type of a Ref target (GameObject or a component type).
template <class T>
const TypeInfo* StaticTypeOf() {
    return T::StaticType();
}

template <class T>
struct FieldTraits<Ref<T>> {
    static void copy(void* d, const void* s, const CloneContext& ctx) {
        auto& dst = *static_cast<Ref<T>*>(d);
        const auto& src = *static_cast<const Ref<T>*>(s);
        T* p = src.get();
        if (!p || !ctx.remap) {
            dst = src;
            return;
        }
        dst = Ref<T>(static_cast<T*>(ctx.remap(p)));
    }
    static const FieldOps* Ops() {
        static const FieldOps ops{
            .typeName = "ref",
            .kind = FieldKind::Ref,
            .copy = &copy,
            .refType = &StaticTypeOf<T>,
            .refGet = [](const void* f) -> Object* { return static_cast<const Ref<T>*>(f)->get(); },
            .refSet = [](void* f, Object* o) { *static_cast<Ref<T>*>(f) = Ref<T>(static_cast<T*>(o)); },
        };
        return &ops;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    using V = std::vector<T>;
    static void copy(void* d, const void* s, const CloneContext& ctx) {
        auto& dst = *static_cast<V*>(d);
        const auto& src = *static_cast<const V*>(s);
        dst.resize(src.size());
        const FieldOps* e = OpsOf<T>();
        for (size_t i = 0; i < src.size(); ++i) e->copy(&dst[i], &src[i], ctx);
    }
    static const FieldOps* Ops() {
        static const FieldOps ops{
            .typeName = "list",
            .kind = FieldKind::List,
            .copy = &copy,
            .element = OpsOf<T>(),
            .listSize = [](const void* l) { return static_cast<const V*>(l)->size(); },
            .listAt = [](void* l, size_t i) -> void* { return &(*static_cast<V*>(l))[i]; },
            .listResize = [](void* l, size_t n) { static_cast<V*>(l)->resize(n); },
            .listMake = []() -> void* { return new V(); },
            .listMoveInto =
                [](void* d, void* made) {
                    *static_cast<V*>(d) = std::move(*static_cast<V*>(made));
                    delete static_cast<V*>(made);
                },
            .listFree = [](void* made) { delete static_cast<V*>(made); },
        };
        return &ops;
    }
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

namespace detail {
// Copies every field of a struct declared with TABBY_STRUCT.
void CopyStructFields(const StructInfo& info, void* dst, const void* src, const CloneContext& ctx);
}  // namespace detail

template <class T>
struct FieldTraits<T, std::void_t<decltype(T::tabby_struct_info())>> {
    static void copy(void* d, const void* s, const CloneContext& ctx) {
        detail::CopyStructFields(T::tabby_struct_info(), d, s, ctx);
    }
    static const FieldOps* Ops() {
        static const FieldOps ops{
            .typeName = "struct",
            .kind = FieldKind::Struct,
            .copy = &copy,
            .structInfo = &T::tabby_struct_info,
        };
        return &ops;
    }
};

}  // namespace tabby
