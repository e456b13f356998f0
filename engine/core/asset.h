// Assets: shared content that is not part of a scene (sprites, audio clips, materials,
// textures, fonts). Each asset is an Object, so fields refer to it with Ref<T> like to scene
// objects; the content loader resolves such a reference by the asset's name.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tabby {

class Asset : public Object {
public:
    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }
};

// Declares an asset type (derived from Base) with its fields: TABBY_ASSET(Sprite, Asset, FIELDS(...)).
#define TABBY_ASSET(Type, Base, ...) TABBY_DECLARE_TYPE_(Type, Base, ::tabby::RegisterAssetType, __VA_ARGS__)

// Makes a fresh, unnamed asset of one registered type (the content loader creates assets by
// type name through this).
using AssetFactory = std::unique_ptr<Object> (*)();
void AddAssetFactory(const TypeInfo* t, AssetFactory f);
// The factory of an asset type; null for types that are not assets or cannot be made.
AssetFactory FindAssetFactory(const TypeInfo* t);

template <class C, class B, class Fill>
const TypeInfo* RegisterAssetType(const char* name, Fill fill) {
    auto* t = new TypeInfo();
    t->name = name;
    t->qualifiedName = QualifiedTypeName<C>();
    t->base = B::StaticType();
    TypeBuilder<C> b(*t);
    fill(b);
    AddType(t);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        AddAssetFactory(t, []() -> std::unique_ptr<Object> { return std::make_unique<C>(); });
    }
    return t;
}

// The process-wide store of loaded assets, by type and name. Assets live until cleared.
class Assets {
public:
    template <class T>
    static T* Find(const std::string& name) {
        return static_cast<T*>(FindOfType(T::StaticType(), name));
    }
    // Adds (or replaces) an asset under its name and returns it.
    template <class T>
    static T* Add(const std::string& name) {
        auto a = std::make_unique<T>();
        a->setName(name);
        T* raw = a.get();
        AddAsset(T::StaticType(), std::move(a));
        return raw;
    }
    static Object* FindOfType(const TypeInfo* t, const std::string& name);
    static void AddAsset(const TypeInfo* t, std::unique_ptr<Object> a);
    static std::vector<Object*> AllOfType(const TypeInfo* t);
    static void Clear();
    // Changes whenever an asset is added or the store is cleared (for caches of look-ups).
    static uint64_t generation();
};

}  // namespace tabby
