// Forward declarations of the core's types, for headers that only name them (pointers,
// references, Ref<T> members declared elsewhere). Include the full header where a type is used.
#pragma once

namespace tabby {

class Object;
template <class T>
class Ref;
class GameObject;
class Component;
class Behaviour;
class Transform;
class World;
class WorldSystem;
class SceneManager;
class Asset;
class Routine;
struct RoutineHandle;
struct Clock;
struct PointerEventData;

// Reflection (reflect.h and the reflect_*.h headers).
struct TypeInfo;
struct FieldInfo;
struct FieldOps;
struct MethodInfo;
struct StructInfo;
struct Action;
struct ActionList;
struct CloneContext;
class LoadContext;

}  // namespace tabby
