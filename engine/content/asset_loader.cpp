/*
 * Builds the pack's assets from its JSON asset files and hands them to the asset store only if the
 * whole set loads without an error. Load works in passes over one pending list: create and name
 * the objects, fill their fields, check the files they name, then store them. Creating everything
 * first lets a field refer to an asset defined later or in another file. An error does not end the
 * passes, so one run can report many problems.
 */
#include "engine/content/internal/asset_loader.h"

#include <memory>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/content/content_pack.h"
#include "engine/content/internal/content_json.h"
#include "engine/core/asset.h"

namespace tabby {

namespace {

// An asset built but not yet stored. It owns the object until the last pass moves it out, so a
// failed load frees it; fields is borrowed from the pack's document and is null when there are
// none to apply.
struct Pending {
    const TypeInfo* type;
    std::unique_ptr<Object> asset;
    const Json* fields;
    std::string file;
    std::string place;
};

// Resolves asset references among the pack's new assets first, then the store.
struct AssetScope final : LoadContext {
    std::vector<Pending>* pending = nullptr;
    // A null clears the reference and counts as success. A name may be written "Coin" or {"asset":
    // "Coin"}; an object with further keys is refused.
    bool ResolveRef(const Json& v, const TypeInfo* want, Object*& out, std::string& err) override {
        out = nullptr;
        if (v.is_null()) return true;
        std::string name;
        if (v.is_string())
            name = v.get<std::string>();
        else if (v.is_object() && v.size() == 1 && v.contains("asset") && v["asset"].is_string())
            name = v["asset"].get<std::string>();
        else {
            err = "an asset refers to another asset by its name";
            return false;
        }
        if (!want || !want->IsA(Asset::StaticType())) {
            err = "assets cannot refer to scene objects";
            return false;
        }
        // New assets win over stored ones of the same name, and a derived type satisfies the
        // wanted one. The pointer outlives the later move into the store, since that changes the
        // owner and not the object's address.
        for (auto& p : *pending)
            if (p.asset->name() == name && p.type->IsA(want)) {
                out = p.asset.get();
                return true;
            }
        out = Assets::FindOfType(want, name);
        if (!out) err = "no asset '" + name + "' of type " + want->name;
        return out != nullptr;
    }
};

}  // namespace

bool AssetLoader::Load(ContentReport& report, std::vector<ContentPack::FileUse>& files,
                       std::vector<LoadedAsset>* made) {
    // Counted separately because the caller's report may already hold errors from elsewhere, which
    // must not fail this load.
    int errors = 0;
    auto error = [&](const std::string& file, const std::string& place, const std::string& msg) {
        ++errors;
        report.Add(file, place, msg);
    };
    std::vector<Pending> pending;
    for (const std::string& file : pack_.assetFiles()) {
        // Kept apart from report so that each document error passes through error() and is
        // counted.
        ContentReport docErrors;
        const Json* doc = pack_.Document(file, docErrors, ContentPack::kIndexFile, "assets");
        for (auto& e : docErrors.errors()) error(e.file, e.place, e.message);
        if (!doc) continue;
        if (!doc->is_object() || !doc->contains("assets") || !(*doc)["assets"].is_array()) {
            error(file, "", "expected {\"assets\": [{\"type\": ..., \"name\": ..., \"fields\": {...}}]}");
            continue;
        }
        const Json& list = (*doc)["assets"];
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& a = list[i];
            std::string place = "assets[" + std::to_string(i) + "]";
            if (!a.is_object() || !a.contains("type") || !a["type"].is_string() || !a.contains("name") ||
                !a["name"].is_string() || a["name"].get<std::string>().empty()) {
                error(file, place, "expected {\"type\": TYPE, \"name\": NAME, \"fields\": {...}}");
                continue;
            }
            for (auto it = a.begin(); it != a.end(); ++it)
                if (it.key() != "type" && it.key() != "name" && it.key() != "fields")
                    error(file, place, "unknown key \"" + it.key() + "\"");
            const std::string typeName = a["type"].get<std::string>();
            const std::string name = a["name"].get<std::string>();
            place = name + " (" + typeName + ")";
            const TypeInfo* t = FindType(typeName);
            AssetFactory make = t ? FindAssetFactory(t) : nullptr;
            if (!make) {
                error(file, place, "unknown asset type " + typeName);
                continue;
            }
            bool duplicate = false;
            // Only the same type and name together clash; assets of two different types may share
            // a name.
            for (auto& p : pending)
                if (p.type == t && p.asset->name() == name) duplicate = true;
            if (duplicate) {
                error(file, place, "a second " + typeName + " named '" + name + "'");
                continue;
            }
            const Json* fields = a.contains("fields") ? &a["fields"] : nullptr;
            if (fields && !fields->is_object()) {
                error(file, place, "fields: expected an object of field values");
                // The asset is still created, without its fields, so that references to it do not
                // fail as well.
                fields = nullptr;
            }
            std::unique_ptr<Object> obj = make();
            obj->setName(name);
            pending.push_back(Pending{t, std::move(obj), fields, file, place});
        }
    }
    AssetScope scope;
    scope.pending = &pending;
    for (auto& p : pending) {
        if (!p.fields) continue;
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            const FieldInfo* f = p.type->FindField(it.key());
            if (!f) {
                error(p.file, p.place, "unknown field " + it.key() + " of " + p.type->name);
                continue;
            }
            std::string err;
            if (!f->ops->fromJson(f->at(p.asset.get()), it.value(), &scope, err))
                error(p.file, p.place + "." + it.key(), err);
        }
    }
    // The files assets name: through the pack's normalisation and real-path check, stored back
    // normalised, so whatever reads them later reads the file that was checked.
    for (auto& p : pending)
        for (const ContentFileField* f : ContentFileFieldsOf(p.type)) {
            const FieldInfo* fi = p.type->FindField(f->field);
            // The cast below is valid only for a std::string field, which comparing the ops
            // establishes.
            if (!fi || fi->ops != OpsOf<std::string>()) {
                error(p.file, p.place, "the file field " + f->field + " of " + f->typeName + " is not a text field");
                continue;
            }
            auto& path = *static_cast<std::string*>(fi->at(p.asset.get()));
            if (path.empty()) continue;  // made in code, not read from a file
            std::string norm, err;
            if (!pack_.CheckFilePath(path, norm, err)) {
                error(p.file, p.place + "." + f->field, err);
                continue;
            }
            path = norm;
            // Entries added here remain in files even when Load returns false, whereas made is
            // filled only on success.
            files.push_back(ContentPack::FileUse{norm, f, p.file, p.place + "." + f->field});
        }
    if (errors) return false;
    for (auto& p : pending) {
        // Recorded before the next line moves the asset out, as the name is read from it.
        if (made) made->push_back(LoadedAsset{p.type, p.asset->name(), p.file, p.place});
        Assets::AddAsset(p.type, std::move(p.asset));
    }
    return true;
}

}  // namespace tabby
