// Declaration macros: TABBY_COMPONENT, TABBY_COMPONENT_OF and TABBY_STRUCT, with their FIELDS(...)
// and METHODS(...) lists, and the preprocessor helpers that expand a list name by name.
#pragma once

// Gives its argument one more scan. A preprocessor that hands __VA_ARGS__ to the inner macro as
// one single argument splits it at the commas only on this extra pass, so the ladder below wraps
// every nested step in it.
#define TABBY_PP_EXPAND(...) __VA_ARGS__
// End of the ladder: exactly one name, and no rest to pass on. As it takes no variable arguments,
// a step entered with too many names ends here in a macro argument error instead of dropping the
// surplus.
#define TABBY_PP_FE_1(M, a) M(a)
// Each FE_n applies M to its first name and leaves the others to FE_(n-1). A macro is not expanded
// again inside its own expansion, so a single recursive macro cannot do this and every length
// needs its own step. M travels along unchanged as the first argument.
#define TABBY_PP_FE_2(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_1(M, __VA_ARGS__))
// For example FE_3(M, a, b, c) gives M(a) and FE_2(M, b, c), which gives M(b) and FE_1(M, c), so
// the result is M(a) M(b) M(c). Names keep their written order, and nothing is put between the
// results: M has to bring its own semicolon if it needs one.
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
// Top of the ladder. A longer list needs more steps here, and also as many more placeholders in
// TABBY_PP_NTH and numbers in TABBY_PP_COUNT; the three have to end at the same length.
#define TABBY_PP_FE_64(M, a, ...) M(a) TABBY_PP_EXPAND(TABBY_PP_FE_63(M, __VA_ARGS__))
// Yields its 65th argument: 64 placeholders are skipped, N is kept, and whatever follows is
// swallowed by the dots. On its own it counts nothing; the number comes from how TABBY_PP_COUNT
// lines up its arguments.
#define TABBY_PP_NTH(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                     _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                     _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59,  \
                     _60, _61, _62, _63, _64, N, ...)                                                                \
    N
// Counts its arguments by letting them push a descending row of numbers to the right. With one
// name, the 65th argument is the last number, 1; with three names (a, b, c, 64, 63, ...) it is the
// 62nd number, 3. With 65 names the 65th name itself would come out instead of a number. An empty
// list also counts as 1, because an empty argument still takes a place, so TABBY_PP_FOR_EACH
// handles that case before counting.
#define TABBY_PP_COUNT(...)                                                                                           \
    TABBY_PP_NTH(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, \
                 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18,  \
                 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
// Joins two tokens after expanding them. The detour through TABBY_PP_CAT_ matters: arguments next
// to ## are pasted as written, so joining here directly would produce TABBY_PP_FE_TABBY_PP_COUNT
// instead of, say, TABBY_PP_FE_3.
#define TABBY_PP_CAT(a, b) TABBY_PP_CAT_(a, b)
// The paste itself; call it through TABBY_PP_CAT, which has the arguments expanded first.
#define TABBY_PP_CAT_(a, b) a##b
// Applies M to each name by picking the ladder step that fits the count: for (M, a, b) the count
// is 2, the joined name is TABBY_PP_FE_2, and the result is M(a) M(b). With no names __VA_OPT__
// leaves nothing at all, so FIELDS() or a declaration without groups is valid; otherwise M would
// be called once with an empty name.
#define TABBY_PP_FOR_EACH(M, ...) __VA_OPT__(TABBY_PP_CAT(TABBY_PP_FE_, TABBY_PP_COUNT(__VA_ARGS__))(M, __VA_ARGS__))

// One registration statement: hp becomes tabby_b.Field("hp", &tabby_self::hp); with its own
// semicolon, as the ladder adds none. It relies on the enclosing declaration macro for both names:
// tabby_self is the declared class and tabby_b the builder in scope. The text of the member is
// also its registered name, so renaming the member changes the name that lookups must use. The
// statement sits inside a static function of the class, so private members may be listed.
#define TABBY_FIELD_ONE(f) tabby_b.Field(#f, &tabby_self::f);
// As for fields, but hands the builder a pointer to a member function. In a TABBY_STRUCT the
// builder's Method has an empty body, so listed methods must exist but are not bound.
#define TABBY_METHOD_ONE(m) tabby_b.Method(#m, &tabby_self::m);
// Lists of declared fields and bindable methods (up to 64 names each; more groups for more).
#define FIELDS(...) TABBY_PP_FOR_EACH(TABBY_FIELD_ONE, __VA_ARGS__)
// Produces statements, not a value, so it only makes sense as an argument of a declaration macro,
// where tabby_b and tabby_self exist.
#define METHODS(...) TABBY_PP_FOR_EACH(TABBY_METHOD_ONE, __VA_ARGS__)
// The groups of a declaration, written with or without commas between them:
// FIELDS(a, b), METHODS(m)  or  FIELDS(a, b) METHODS(m).
#define TABBY_PP_GROUP(g) g
// Emits the statements of all groups one after another. The groups are arguments, so FIELDS(...)
// and METHODS(...) are expanded before the loop here starts; that is why TABBY_PP_FOR_EACH can be
// used both inside the groups and around them. In the expanded statements commas stand only within
// parentheses, so a group stays one argument. FIELDS(a, b), METHODS(m) therefore counts as 2 and
// FIELDS(a, b) METHODS(m) as 1, with the same statements in the end.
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
// FIELDS(...) and METHODS(...) groups). Use inside the class body. Components of the type are
// allocated from its pool (engine/core/component_pool.h).
#define TABBY_COMPONENT_OF(Type, Base, ...)                             \
    TABBY_DECLARE_TYPE_(Type, Base, ::tabby::RegisterType, __VA_ARGS__) \
    TABBY_POOLED_NEW_(Type)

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
