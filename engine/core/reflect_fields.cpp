// The json side of field operations: one reader and one writer per kind of field value.
#include "engine/core/reflect_fields.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace tabby {

namespace {

// Names the json kind for error texts, as in "expected a number, found string".
std::string Found(const Json& j) { return std::string(j.type_name()); }

// True when the json number `j` fits a whole number of `size` bytes as to range (within the
// type's limits); else false with `err` saying the range.
bool WholeFits(const Json& j, int size, bool isSigned, std::string& err) {
    // One signed byte gives -128 to 127, one unsigned byte 0 to 255. The 64-bit limits are taken
    // from constants because the shifts used for the smaller sizes would overflow there.
    const int bits = 8 * size;
    const int64_t min = isSigned ? (bits == 64 ? INT64_MIN : -(int64_t(1) << (bits - 1))) : 0;
    const uint64_t max = isSigned ? uint64_t(bits == 64 ? INT64_MAX : (int64_t(1) << (bits - 1)) - 1)
                                  : (bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1);
    bool fits = true;
    // Unsigned is tested first because is_number_integer is also true for unsigned numbers, and
    // reading a large one as int64_t would lose its value.
    if (j.is_number_unsigned()) {
        fits = j.get<uint64_t>() <= max;
    } else if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        // The cast to unsigned is reached only for v of zero or more; a negative v would turn into
        // a huge number and fail against max.
        fits = v >= min && (v < 0 || uint64_t(v) <= max);
    } else {
        // The limits as doubles: powers of two, so exact; the top one is excluded.
        const double v = j.get<double>();
        const double lo = double(min);
        // Halving before adding 1 keeps the sum inside 64 bits. For one unsigned byte, 255 / 2 + 1
        // is 128 and doubled is 256, so 255.5 passes the range test here and is left for
        // WholeFromJson to refuse as not whole.
        const double hi = isSigned ? -double(min) : 2.0 * double(max / 2 + 1);
        fits = v >= lo && v < hi;
    }
    if (!fits)
        err = j.dump() + " is out of range: a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return fits;
}

// True when the json number `j` is no larger than the largest float either way.
bool FloatFits(const Json& j, std::string& err) {
    // Compared as a double, before narrowing: 1e39 is an ordinary double but lies beyond the
    // largest float, so it is refused instead of being stored as something else.
    const double v = j.get<double>();
    const bool fits = !(v > double(FLT_MAX) || v < double(-FLT_MAX));
    if (!fits) err = j.dump() + " is out of range for a float (at most 3.4e38 either way)";
    return fits;
}

// Needs exactly n numbers. Elements are written to `dst` as they are read, so a bad one leaves the
// earlier ones changed; callers pass a temporary array and build the real value only after true.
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
        if (!FloatFits(j[i], err)) return false;
        dst[i] = j[i].get<float>();
    }
    return true;
}

// Whole numbers and enums are stored in `size` bytes; these move them through 64 bits.
template <class T>
void Put(void* d, T v) {
    // Copying bytes lets an enum or any integer type of the same size be written without treating
    // its storage as another type. The number of bytes comes from T, so the caller must pick a T
    // as wide as the field.
    std::memcpy(d, &v, sizeof v);
}
template <class T>
T Take(const void* s) {
    T v;
    std::memcpy(&v, s, sizeof v);
    return v;
}

// Whole numbers of `size` bytes, through the signed (or unsigned) types I8..I64 of each size.
template <class I8, class I16, class I32, class I64>
void PutSized(void* d, int size, I64 v) {
    // Callers name the three smaller types and I64 is deduced from `v`. The value is narrowed by
    // the cast, so its range must have been checked before; any size other than 1, 2 or 4 stores
    // the full 64 bits.
    switch (size) {
        case 1:
            return Put(d, I8(v));
        case 2:
            return Put(d, I16(v));
        case 4:
            return Put(d, I32(v));
        default:
            return Put(d, v);
    }
}
// The counterpart of PutSized. Reading through a type of the right signedness matters: the byte
// 0xFF becomes -1 as int8_t and 255 as uint8_t.
template <class I8, class I16, class I32, class I64>
Json TakeSized(const void* s, int size) {
    switch (size) {
        case 1:
            return Take<I8>(s);
        case 2:
            return Take<I16>(s);
        case 4:
            return Take<I32>(s);
        default:
            return Take<I64>(s);
    }
}

// Does no checking of its own: the callers run WholeFits first, since neither the conversion from
// json nor the narrowing in PutSized reports a value that is too large. Booleans are stored as 1
// or 0.
void StoreWhole(const FieldOps& ops, void* d, const Json& j) {
    if (ops.isSigned)
        PutSized<int8_t, int16_t, int32_t>(d, ops.size, j.is_boolean() ? int64_t(j.get<bool>()) : j.get<int64_t>());
    else
        PutSized<uint8_t, uint16_t, uint32_t>(d, ops.size,
                                              j.is_boolean() ? uint64_t(j.get<bool>()) : j.get<uint64_t>());
}

Json LoadWhole(const FieldOps& ops, const void* s) {
    return ops.isSigned ? TakeSized<int8_t, int16_t, int32_t, int64_t>(s, ops.size)
                        : TakeSized<uint8_t, uint16_t, uint32_t, uint64_t>(s, ops.size);
}

// Whole numbers are accepted too, with anything but 0 meaning true. A number written with a
// fraction part, such as 1.0, is a float to json and is refused.
bool BoolFromJson(bool& d, const Json& j, std::string& err) {
    if (j.is_boolean()) {
        d = j.get<bool>();
        return true;
    }
    if (j.is_number_integer()) {
        d = j.get<int64_t>() != 0;
        return true;
    }
    err = "expected true or false, found " + Found(j);
    return false;
}

// Takes a json number or a boolean. A float is accepted when it has no fraction: 3.0 is stored as
// 3, 3.5 is refused. The field is written only after all checks pass.
bool WholeFromJson(const FieldOps& ops, void* d, const Json& j, std::string& err) {
    if (j.is_number()) {
        // The range comes first because StoreWhole converts a json float to a 64-bit integer,
        // which has no defined result for a value such as 1e30.
        if (!WholeFits(j, ops.size, ops.isSigned, err)) return false;
        if (j.is_number_float() && std::trunc(j.get<double>()) != j.get<double>()) {
            err = "expected a whole number";
            return false;
        }
    } else if (!j.is_boolean()) {
        err = "expected a number, found " + Found(j);
        return false;
    }
    StoreWhole(ops, d, j);
    return true;
}

bool RealFromJson(const FieldOps& ops, void* d, const Json& j, std::string& err) {
    if (!j.is_number()) {
        err = "expected a number, found " + Found(j);
        return false;
    }
    // Only float fields need the limit; a field stored as a double takes 1e39 as it is.
    if (ops.size == sizeof(float) && !FloatFits(j, err)) return false;
    if (ops.size == sizeof(float))
        Put(d, j.get<float>());
    else
        Put(d, j.get<double>());
    return true;
}

// Reads either text or a list, and assigns `d` only when the whole value is good. Text channels
// run from 0 to 255 and are divided by 255, while list components are taken as they stand, with no
// clamping.
bool ColorFromJson(Color& d, const Json& j, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // "#ff8000" has 7 characters and gives r 255, g 128, b 0, with alpha left at 255, so the
        // colour is about (1, 0.5, 0, 1). The length test is needed because sscanf would ignore
        // extra characters after the last pair.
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
        // Starts at 1 throughout so that a list of three components gets full alpha.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                err = "expected colour components as numbers";
                return false;
            }
            if (!FloatFits(j[i], err)) return false;
            c[i] = j[i].get<float>();
        }
        d = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
    return false;
}

// For vectors `ops.size` is the number of components, not bytes. All of them are read into `tmp`
// first, so a bad element leaves the vector untouched.
bool VecFromJson(const FieldOps& ops, void* d, const Json& j, std::string& err) {
    float tmp[4];
    if (!FloatsFromJson(tmp, ops.size, j, err)) return false;
    switch (ops.size) {
        case 2:
            *static_cast<Vec2*>(d) = Vec2(tmp[0], tmp[1]);
            break;
        case 3:
            *static_cast<Vec3*>(d) = Vec3(tmp[0], tmp[1], tmp[2]);
            break;
        default:
            *static_cast<Vec4*>(d) = Vec4(tmp[0], tmp[1], tmp[2], tmp[3]);
            break;
    }
    return true;
}

// Walks the components by index from the address of x, so the vector types must keep their floats
// next to each other in the order x, y, z, w.
Json VecToJson(const FieldOps& ops, const void* s) {
    const float* v = ops.size == 2   ? &static_cast<const Vec2*>(s)->x
                     : ops.size == 3 ? &static_cast<const Vec3*>(s)->x
                                     : &static_cast<const Vec4*>(s)->x;
    Json a = Json::array();
    for (int i = 0; i < ops.size; ++i) a.push_back(v[i]);
    return a;
}

bool RefFromJson(const FieldOps& ops, void* d, const Json& j, LoadContext* ctx, std::string& err) {
    // Null is handled before the context is looked at, so a reference can be cleared even where
    // there is no LoadContext to resolve names.
    if (j.is_null()) {
        ops.refSet(d, nullptr);
        return true;
    }
    if (!ctx) {
        err = "references cannot be set here";
        return false;
    }
    Object* o = nullptr;
    // The field's own target type is passed along, and the field is set only when resolving
    // succeeds.
    if (!ctx->ResolveRef(j, ops.refType(), o, err)) return false;
    ops.refSet(d, o);
    return true;
}

bool ListFromJson(const FieldOps& ops, void* d, const Json& j, LoadContext* ctx, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list, found " + Found(j);
        return false;
    }
    // Read into a fresh list, so that a bad element leaves the field as it was.
    void* made = ops.listMake();
    // Sized before the loop because listAt hands out the address of an existing element for the
    // element's reader to fill.
    ops.listResize(made, j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        std::string e;
        if (!ops.element->fromJson(ops.listAt(made, i), j[i], ctx, e)) {
            // Adds the position at each level, so nested failures read as a path, such as "[2]:
            // [0]: expected a number, found string".
            err = "[" + std::to_string(i) + "]: " + e;
            ops.listFree(made);
            return false;
        }
    }
    // From here the temporary list belongs to listMoveInto; only the failure path above frees it
    // directly.
    ops.listMoveInto(d, made);
    return true;
}

Json ListToJson(const FieldOps& ops, const void* s) {
    Json a = Json::array();
    // The cast is there because listAt takes a non-const pointer; the elements are only read.
    void* list = const_cast<void*>(s);
    for (size_t i = 0, n = ops.listSize(s); i < n; ++i) a.push_back(ops.element->toJson(ops.listAt(list, i)));
    return a;
}

// std::vector<bool> packs its elements as bits, so there is no address of a bool to give to an
// element reader as ListFromJson does. Hence a separate reader, which also fills a new list and
// replaces the field only on success.
bool BoolListFromJson(std::vector<bool>& d, const Json& j, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of true/false";
        return false;
    }
    std::vector<bool> out;
    for (size_t i = 0; i < j.size(); ++i) {
        bool b = false;
        std::string e;
        if (!BoolFromJson(b, j[i], e)) {
            err = "[" + std::to_string(i) + "]: " + e;
            return false;
        }
        out.push_back(b);
    }
    d = std::move(out);
    return true;
}

// The accessors in FieldInfo take an Object pointer, but a struct's storage is not an Object. The
// pointer only carries the address to the accessor and must not be used as an Object in between.
Object* AsObject(const void* p) { return reinterpret_cast<Object*>(const_cast<void*>(p)); }

// Goes by the keys present in the json: fields that are not mentioned keep their current values.
// Values are written straight into the struct, so those read before an error stay changed.
bool StructFromJson(const StructInfo& info, void* d, const Json& j, LoadContext* ctx, std::string& err) {
    if (!j.is_object()) {
        err = "expected an object, found " + Found(j);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* fi = nullptr;
        for (auto& f : info.fields)
            if (f.name == it.key()) fi = &f;
        // An unknown key is an error rather than being skipped, so a misspelt field name in
        // content is noticed.
        if (!fi) {
            err = "unknown field '" + it.key() + "' of " + info.name;
            return false;
        }
        std::string e;
        if (!fi->ops->fromJson(fi->at(AsObject(d)), it.value(), ctx, e)) {
            err = it.key() + ": " + e;
            return false;
        }
    }
    return true;
}

Json StructToJson(const StructInfo& info, const void* s) {
    // Begins as an object so that a struct without fields is written as {} and not null, which
    // StructFromJson would refuse.
    Json o = Json::object();
    for (auto& f : info.fields) o[f.name] = f.ops->toJson(f.at(AsObject(s)));
    return o;
}

// Copies a list of calls so that the copy acts on the cloned objects: the target and an object
// argument both go through `ctx.remap`. `dst` and `src` must be different lists, because `dst` is
// cleared before `src` is read.
void CopyActions(void* dst, const void* src, const CloneContext& ctx) {
    auto& d = *static_cast<ActionList*>(dst);
    const auto& s = *static_cast<const ActionList*>(src);
    d.calls.clear();
    for (auto& c : s.calls) {
        // Begins as a plain copy, so a reference that is already gone, or a clone without a remap
        // function, keeps what the source had.
        Action a = c;
        if (Object* t = c.target.get(); t && ctx.remap) a.target = Ref<Object>(ctx.remap(t));
        if (auto* r = std::get_if<Ref<Object>>(&c.arg); r && r->get() && ctx.remap)
            a.arg = Ref<Object>(ctx.remap(r->get()));
        d.calls.push_back(std::move(a));
    }
    // Callbacks are copied as they are; objects captured inside them are not remapped.
    d.listeners = s.listeners;
}

// Builds the whole list aside and replaces the field's calls only when every entry is good. Each
// entry is checked in full at load time: type, method, target and argument, with the entry's index
// put before the error.
bool ActionsFromJson(ActionList& d, const Json& j, LoadContext* ctx, std::string& err) {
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
        // "Door.Open" looks for Open on the type Door, while a name without a dot is looked up on
        // GameObject.
        const TypeInfo* want = GameObject::StaticType();
        size_t dot = method.find('.');
        if (dot != std::string::npos) {
            std::string why;
            want = FindType(method.substr(0, dot), &why);
            if (!want) {
                err = where + why;
                return false;
            }
            // Only the bare name is kept, since InvokeMethod searches the target's own type for
            // it.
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
        // A missing "target" is passed on as json null. The wanted type goes with it, so that the
        // object found is one that has the method.
        if (!ctx->ResolveRef(c.value("target", Json()), want, target, err)) {
            err = where + err;
            return false;
        }
        // Covers a lookup that succeeds but yields no object; such a call would only be skipped at
        // run time.
        if (!target) {
            err = where + "no target";
            return false;
        }
        ActionArg arg;
        // A missing "arg" becomes null, which is accepted for methods without an argument and for
        // object arguments, and refused for the other kinds.
        const Json a = c.value("arg", Json());
        bool ok = true;
        switch (mi->arg) {
            case ArgKind::None:
                break;
            // Stricter than ArgAs: a json float is refused for an int parameter even when it is
            // whole, so 3 passes and 3.0 does not.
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
            // Null leaves `o` null and stores an empty reference. Other values are resolved as a
            // GameObject, whatever class the method's parameter has.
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
            // Tests the json number and not `arg`, which has already been narrowed: 3000000000 no
            // longer shows in a 32-bit int, but WholeFits still sees it and the call is refused
            // before being added.
            if (mi->arg == ArgKind::Int ? !WholeFits(a, sizeof(int), true, range) : !FloatFits(a, range)) {
                err = where + "arg: " + range;
                return false;
            }
        }
        out.calls.push_back(Action{Ref<Object>(target), method, std::move(arg)});
    }
    // Only the calls are replaced; callbacks added from code stay in the list.
    d.calls = std::move(out.calls);
    return true;
}

// Writes the form that ActionsFromJson reads, with objects given by name. Code callbacks have no
// json form and are left out.
Json ActionsToJson(const ActionList& s) {
    Json a = Json::array();
    for (auto& c : s.calls) {
        Json o;
        Object* t = c.target.get();
        o["target"] = t ? Json(t->name()) : Json();
        // The type prefix comes from the target, so a call whose target is gone is written with a
        // null target and the bare method name.
        o["method"] = (t ? ContentTypeName(t->GetType()) + "." : std::string()) + c.method;
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                // No "arg" key is written for a call without an argument, which keeps it distinct
                // from an object argument that is null.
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

}  // namespace

//---------------------------------------------------------------------------------------------

bool FieldOps::fromJson(void* d, const Json& j, LoadContext* ctx, std::string& err) const {
    // Picks the reader by `kind`, and each cast below trusts that `kind` matches the real type
    // behind `d`. The context is passed only to the kinds that can contain references: Ref, List,
    // Struct and Actions.
    switch (kind) {
        case FieldKind::Bool:
            return BoolFromJson(*static_cast<bool*>(d), j, err);
        case FieldKind::Int:
            return WholeFromJson(*this, d, j, err);
        case FieldKind::Float:
            return RealFromJson(*this, d, j, err);
        case FieldKind::Enum:
            // Stricter than a whole-number field: booleans and floats such as 2.0 are refused. The
            // range check below concerns the enum's storage size only.
            if (!j.is_number_integer()) {
                err = "expected an enum number";
                return false;
            }
            if (!WholeFits(j, size, isSigned, err)) return false;
            StoreWhole(*this, d, j);
            return true;
        case FieldKind::String:
            if (!j.is_string()) {
                err = "expected a string, found " + Found(j);
                return false;
            }
            *static_cast<std::string*>(d) = j.get<std::string>();
            return true;
        case FieldKind::Vec:
            return VecFromJson(*this, d, j, err);
        // Content holds three Euler angles in the order x, y, z, while the field holds a
        // quaternion.
        case FieldKind::Rotation: {
            float e[3];
            if (!FloatsFromJson(e, 3, j, err)) return false;
            *static_cast<Quat*>(d) = QuatFromEuler({e[0], e[1], e[2]});
            return true;
        }
        case FieldKind::Color:
            return ColorFromJson(*static_cast<Color*>(d), j, err);
        case FieldKind::Ref:
            return RefFromJson(*this, d, j, ctx, err);
        case FieldKind::List:
            return ListFromJson(*this, d, j, ctx, err);
        case FieldKind::BoolList:
            return BoolListFromJson(*static_cast<std::vector<bool>*>(d), j, err);
        case FieldKind::Struct:
            return StructFromJson(structInfo(), d, j, ctx, err);
        case FieldKind::Actions:
            return ActionsFromJson(*static_cast<ActionList*>(d), j, ctx, err);
    }
    // Reached only when `kind` holds none of the listed values.
    err = "a field of an unknown kind";
    return false;
}

Json FieldOps::toJson(const void* s) const {
    switch (kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(s);
        case FieldKind::Int:
            return LoadWhole(*this, s);
        case FieldKind::Float:
            // Float fields may be stored as float or double, and `size` tells which one to read.
            if (size == sizeof(float)) return Take<float>(s);
            return Take<double>(s);
        case FieldKind::Enum:
            return LoadWhole(*this, s).get<int64_t>();
        case FieldKind::String:
            return *static_cast<const std::string*>(s);
        case FieldKind::Vec:
            return VecToJson(*this, s);
        case FieldKind::Rotation: {
            // Angles worked out from a quaternion may differ from the ones that were loaded,
            // though they describe the same rotation.
            Vec3 e = EulerFromQuat(*static_cast<const Quat*>(s));
            return Json::array({e.x, e.y, e.z});
        }
        case FieldKind::Color: {
            const Color& c = *static_cast<const Color*>(s);
            return Json::array({c.r, c.g, c.b, c.a});
        }
        case FieldKind::Ref: {
            // A reference is written as the object's name, or as null when it is empty.
            if (Object* p = refGet(s)) return p->name();
            return nullptr;
        }
        case FieldKind::List:
            return ListToJson(*this, s);
        case FieldKind::BoolList: {
            Json a = Json::array();
            for (bool b : *static_cast<const std::vector<bool>*>(s)) a.push_back(b);
            return a;
        }
        case FieldKind::Struct:
            return StructToJson(structInfo(), s);
        case FieldKind::Actions:
            return ActionsToJson(*static_cast<const ActionList*>(s));
    }
    return nullptr;
}

namespace detail {
// Each field is copied by its own operations, so references and call lists inside a struct are
// remapped through `ctx` just like those directly on a component.
void CopyStructFields(const StructInfo& info, void* dst, const void* src, const CloneContext& ctx) {
    for (auto& f : info.fields) f.ops->copy(f.at(AsObject(dst)), f.at(AsObject(src)), ctx);
}
}  // namespace detail

// The table is a function-local static: it is built on first use, which also works during start-up
// of other statics, and its address stays valid for FieldInfo to keep. The same pattern serves the
// types below.
const FieldOps* FieldTraits<bool>::Ops() {
    static const FieldOps ops{.typeName = "bool", .kind = FieldKind::Bool, .copy = &PlainCopy<bool>};
    return &ops;
}
const FieldOps* FieldTraits<std::string>::Ops() {
    static const FieldOps ops{.typeName = "string", .kind = FieldKind::String, .copy = &PlainCopy<std::string>};
    return &ops;
}
// Here `size` counts components, as VecFromJson and VecToJson expect.
const FieldOps* FieldTraits<Vec2>::Ops() {
    static const FieldOps ops{.typeName = "vec2", .kind = FieldKind::Vec, .copy = &PlainCopy<Vec2>, .size = 2};
    return &ops;
}
const FieldOps* FieldTraits<Vec3>::Ops() {
    static const FieldOps ops{.typeName = "vec3", .kind = FieldKind::Vec, .copy = &PlainCopy<Vec3>, .size = 3};
    return &ops;
}
const FieldOps* FieldTraits<Vec4>::Ops() {
    static const FieldOps ops{.typeName = "vec4", .kind = FieldKind::Vec, .copy = &PlainCopy<Vec4>, .size = 4};
    return &ops;
}
const FieldOps* FieldTraits<Quat>::Ops() {
    static const FieldOps ops{.typeName = "rotation", .kind = FieldKind::Rotation, .copy = &PlainCopy<Quat>};
    return &ops;
}
const FieldOps* FieldTraits<Color>::Ops() {
    static const FieldOps ops{.typeName = "color", .kind = FieldKind::Color, .copy = &PlainCopy<Color>};
    return &ops;
}
const FieldOps* FieldTraits<std::vector<bool>>::Ops() {
    static const FieldOps ops{.typeName = "list", .kind = FieldKind::BoolList, .copy = &PlainCopy<std::vector<bool>>};
    return &ops;
}
// Needs CopyActions: a plain copy would leave the clone's calls aimed at the original objects.
const FieldOps* FieldTraits<ActionList>::Ops() {
    static const FieldOps ops{.typeName = "actions", .kind = FieldKind::Actions, .copy = &CopyActions};
    return &ops;
}

}  // namespace tabby
