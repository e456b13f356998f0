/*
 * Keeps the process-wide asset store and the table of asset factories. Assets are filed by exact
 * type name and then by asset name, so a look-up for a base type goes through the type buckets and
 * tests each name match with IsA. Adding and clearing both raise the generation, by which callers
 * can tell that cached look-ups are stale.
 */
#include "engine/core/asset.h"

namespace tabby {

namespace {
struct Store {
    // By exact type name, then asset name.
    std::map<std::string, std::map<std::string, std::unique_ptr<Object>>> byType;
    uint64_t generation = 0;
};
// A function-local static, so registration run at start-up from another source file finds it
// constructed; factories() does the same.
Store& store() {
    static Store s;
    return s;
}
std::map<const TypeInfo*, AssetFactory>& factories() {
    static std::map<const TypeInfo*, AssetFactory> f;
    return f;
}
}  // namespace

void AddAssetFactory(const TypeInfo* t, AssetFactory f) { factories()[t] = f; }

AssetFactory FindAssetFactory(const TypeInfo* t) {
    auto it = factories().find(t);
    return it == factories().end() ? nullptr : it->second;
}

const TypeInfo* Asset::StaticType() {
    static const TypeInfo* t = [] {
        auto* ti = new TypeInfo();
        ti->name = "Asset";
        AddType(ti);
        return ti;
    }();
    return t;
}

Object* Assets::FindOfType(const TypeInfo* t, const std::string& name) {
    for (auto& [typeName, items] : store().byType) {
        auto it = items.find(name);
        // When two types derived from t hold the same name, the bucket whose type name sorts first
        // wins.
        if (it != items.end() && it->second->GetType()->IsA(t)) return it->second.get();
    }
    return nullptr;
}

void Assets::AddAsset(const TypeInfo* t, std::unique_ptr<Object> a) {
    std::string n = a->name();
    // An asset already filed under this type and name is destroyed here, which ends raw pointers
    // to it.
    store().byType[t->name][n] = std::move(a);
    ++store().generation;
}

std::vector<Object*> Assets::AllOfType(const TypeInfo* t) {
    std::vector<Object*> out;
    for (auto& [typeName, items] : store().byType)
        for (auto& [n, a] : items)
            if (a->GetType()->IsA(t)) out.push_back(a.get());
    return out;
}

void Assets::Clear() {
    store().byType.clear();
    ++store().generation;
}

uint64_t Assets::generation() { return store().generation; }

// Registered at start-up so FindType("Asset") works before any asset type is declared.
namespace {
[[maybe_unused]] const TypeInfo* const kAssetType = Asset::StaticType();
}  // namespace

}  // namespace tabby
