// Reflection: each component declares its fields and bindable methods once, with
// TABBY_COMPONENT(Type, FIELDS(a, b), METHODS(m)). That one list serves content loading,
// Instantiate (copy and remap), the playthrough runner and debug views.
//
// This header gathers the parts a component needs:
//   reflect_types.h    TypeInfo, FieldInfo, MethodInfo and the registry of types by name
//   reflect_actions.h  bound calls: ActionArg, Action, ActionList, InvokeMethod
//   reflect_fields.h   FieldOps: copying fields and reading them from json (field types listed there)
//   reflect_builder.h  TypeBuilder and RegisterType, behind the macros
//   reflect_macros.h   TABBY_COMPONENT, TABBY_COMPONENT_OF, TABBY_STRUCT, FIELDS, METHODS
// Bindable methods take no argument or one of: int, float, bool, std::string, an object.
#pragma once
#include "engine/core/reflect_actions.h"
#include "engine/core/reflect_builder.h"
#include "engine/core/reflect_fields.h"
#include "engine/core/reflect_macros.h"
#include "engine/core/reflect_types.h"
