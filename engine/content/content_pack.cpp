/*
 * Turns a folder, or a map of texts, into assets and scenes. A path is first normalised, ReadText
 * then fetches the bytes (through ResolveOnDisk for a folder), and Document keeps the parsed
 * result in docs_. Opening fills the scene, asset and string lists from the index, and the other
 * steps work from those lists. Loading assets also records the files they name, which Check
 * decodes later. Scenes are built in the caller's world or, for Check, in a scratch world each.
 * Errors go to a report, and work goes on past a bad entry where it can.
 */
#include "engine/content/content_pack.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/content/content_checks.h"
#include "engine/content/content_files.h"
#include "engine/content/internal/asset_loader.h"
#include "engine/content/internal/content_json.h"
#include "engine/content/internal/prefab_templates.h"
#include "engine/content/internal/scene_file_builder.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace tabby {

namespace fs = std::filesystem;

// Works on the text alone and does not look at the disk. "a/../b" becomes "b", while "a/../../b"
// becomes "../b" and is refused for its first part. `out` may be written even when the result is
// false, so use it only after true.
bool NormalizePackPath(const std::string& path, std::string& out) {
    // A zero byte would end the path early in system calls, and a backslash separates folders on
    // Windows but is an ordinary character elsewhere.
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    fs::path p = fs::path(path).lexically_normal();
    if (p.is_absolute() || p.has_root_name() || p.empty()) return false;
    auto first = p.begin();
    if (first == p.end() || *first == "..") return false;
    out = p.generic_string();
    // Refuses what can only name a folder: "a/.." normalises to "." and "a/" keeps its slash.
    return !out.empty() && out != "." && out.back() != '/';
}

ContentPack::ContentPack() = default;
ContentPack::~ContentPack() = default;

bool ContentPack::Open(const fs::path& dir, ContentReport& report) {
    dir_ = dir;
    inMemory_ = false;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        report.Add(dir.string(), "", "content folder not found");
        return false;
    }
    // ResolveOnDisk compares real paths, so the root must have its links followed too; otherwise a
    // pack opened through a link would seem to lie outside itself.
    realDir_ = fs::canonical(dir, ec);
    if (ec) {
        report.Add(dir.string(), "", "cannot read the content folder (" + ec.message() + ")");
        return false;
    }
    return ReadIndex(report);
}

// The keys must already be in normalised form, because lookups use the normalised path: a file
// stored as "./a.json" is not found under "a.json".
bool ContentPack::OpenInMemory(std::map<std::string, std::string> files, ContentReport& report) {
    inMemory_ = true;
    memFiles_ = std::move(files);
    return ReadIndex(report);
}

// Needs a path that NormalizePackPath accepted. That check sees only the text; this one follows
// links, so a link inside the pack that points elsewhere is caught here. `full` is set even on
// failure.
bool ContentPack::ResolveOnDisk(const std::string& norm, fs::path& full, std::string& err) const {
    full = dir_ / norm;
    std::error_code ec;
    const fs::file_status st = fs::status(full, ec);  // follows links
    if (!fs::exists(st)) {
        err = "file not found";
        return false;
    }
    const fs::path real = fs::canonical(full, ec);
    if (ec) {
        err = "cannot be read (" + ec.message() + ")";
        return false;
    }
    // Compares whole path parts, not characters: with the root /x/pack, the file /x/pack2/a gives
    // "../pack2/a" and is refused, though the two strings share a prefix. An empty result means
    // that no relative path exists.
    const fs::path inside = real.lexically_relative(realDir_);
    if (inside.empty() || *inside.begin() == "..") {
        err = "leads outside the pack (to " + real.string() + ")";
        return false;
    }
    // The type is settled before anything opens the file, since opening a named pipe for reading
    // can block until something writes to it.
    switch (st.type()) {
        case fs::file_type::regular:
            return true;
        case fs::file_type::directory:
            err = "is a folder, not a file";
            return false;
        case fs::file_type::fifo:
            err = "is a FIFO (a named pipe), not a file";
            return false;
        case fs::file_type::socket:
            err = "is a socket, not a file";
            return false;
        case fs::file_type::block:
        case fs::file_type::character:
            err = "is a device, not a file";
            return false;
        default:
            err = "is not a regular file";
            return false;
    }
}

// Takes a path that is already normalised; Document and ReadFile see to that.
bool ContentPack::ReadText(const std::string& path, std::string& text, std::string& err, bool* missing) const {
    if (missing) *missing = true;
    if (inMemory_) {
        auto it = memFiles_.find(path);
        if (it == memFiles_.end()) {
            err = "file not found";
            return false;
        }
        text = it->second;
        return true;
    }
    fs::path full;
    if (!ResolveOnDisk(path, full, err)) return false;
    std::error_code ec;
    // The size is tested before reading, so an oversized file is never pulled into memory.
    // ReadFile comes through here as well, so media files on disk have the same limit as JSON.
    auto size = fs::file_size(full, ec);
    if (ec || size > kMaxContentFileBytes) {
        err = ec ? "cannot read the file" : "file is too large";
        return false;
    }
    // On disk, failures above this point count as not having the file, and a failure to open it
    // below does not. Document uses the flag to choose which file to blame.
    if (missing) *missing = false;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        err = "cannot open the file";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

bool ContentPack::CheckFilePath(const std::string& path, std::string& norm, std::string& error) const {
    if (!NormalizePackPath(path, norm)) {
        error = "'" + path + "' is not a path inside the pack";
        return false;
    }
    if (inMemory_) {
        if (memFiles_.count(norm)) return true;
        error = "file " + norm + " not found";
        return false;
    }
    fs::path full;
    if (ResolveOnDisk(norm, full, error)) return true;
    // The reasons from ResolveOnDisk do not name the path, so it is added here: "is a folder, not
    // a file" becomes "a.glb is a folder, not a file". The comparison relies on the exact text
    // "file not found", as does the one in Document.
    error = error == "file not found" ? "file " + norm + " not found" : norm + " " + error;
    return false;
}

// Failures are kept in docs_ like successes, so a bad file is read once but reported to each
// caller that asks for it. The returned pointer stays good while other documents are added,
// because inserting into a std::map does not move its entries.
const Json* ContentPack::Document(const std::string& path, ContentReport& report, const std::string& fromFile,
                                  const std::string& place) {
    std::string norm;
    if (!NormalizePackPath(path, norm)) {
        report.Add(fromFile, place, "'" + path + "' is not a path inside the pack");
        return nullptr;
    }
    auto it = docs_.find(norm);
    if (it == docs_.end()) {
        Doc d;
        std::string text, err;
        if (!ReadText(norm, text, err, &d.missing))
            d.error = err;
        else if (!ParseContentJson(text, d.json, err))
            d.error = err;
        else
            d.ok = true;
        it = docs_.emplace(norm, std::move(d)).first;
    }
    if (!it->second.ok) {
        // An error flagged `missing` is reported against the file that names the path, where the
        // reference can be corrected; the others are reported against the file itself. The index
        // is asked for without a `fromFile`, so its errors take the last branch.
        if (it->second.error == "file not found" && !fromFile.empty())
            report.Add(fromFile, place, "file " + norm + " not found");
        else if (it->second.missing && !fromFile.empty())
            report.Add(fromFile, place, norm + " " + it->second.error);
        else
            report.Add(norm, "", it->second.error);
        return nullptr;
    }
    return &it->second.json;
}

bool ContentPack::ReadIndex(ContentReport& report) {
    scenes_.clear();
    assetFiles_.clear();
    const std::string file = kIndexFile;
    const Json* doc = Document(file, report);
    if (!doc) return false;
    // The report may already hold errors from earlier work, so success is judged by whether it
    // grows from here.
    size_t before = report.size();
    // The order matters: operator[] on a const Json needs the key to exist, so contains() has to
    // come first.
    if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_object()) {
        report.Add(file, "", "expected {\"scenes\": {\"0\": \"scenes/menu.json\", ...}}");
        return false;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "scenes" && it.key() != "assets" && it.key() != "strings")
            report.Add(file, "", "unknown key \"" + it.key() + "\"");
    for (auto it = (*doc)["scenes"].begin(); it != (*doc)["scenes"].end(); ++it) {
        const std::string& key = it.key();
        std::string place = "scenes." + key;
        int number = -1;
        auto r = std::from_chars(key.data(), key.data() + key.size(), number);
        // The whole key must be used up: "12a" stops at the "a", "-1" parses but is negative, and
        // an empty or overflowing key sets ec. Such an entry is skipped and the rest are still
        // read.
        if (r.ec != std::errc() || r.ptr != key.data() + key.size() || number < 0) {
            report.Add(file, place, "a scene number is a whole number from 0");
            continue;
        }
        SceneIndexEntry e;
        e.number = number;
        const Json& v = it.value();
        std::string path;
        if (v.is_string()) {
            path = v.get<std::string>();
        } else if (v.is_object() && v.contains("file") && v["file"].is_string()) {
            path = v["file"].get<std::string>();
            if (v.contains("name")) {
                if (v["name"].is_string())
                    e.name = v["name"].get<std::string>();
                else
                    report.Add(file, place, "name: expected a text");
            }
        } else {
            report.Add(file, place, "expected a file name or {\"file\": ..., \"name\": ...}");
            continue;
        }
        if (!NormalizePackPath(path, e.file)) {
            report.Add(file, place, "'" + path + "' is not a path inside the pack");
            continue;
        }
        // Without a usable name the file's stem serves: "scenes/menu.json" gives "menu".
        if (e.name.empty()) e.name = fs::path(e.file).stem().string();
        scenes_.push_back(std::move(e));
    }
    // "assets" and "strings" are lists of pack files.
    auto fileList = [&](const char* key, const char* what, std::vector<std::string>& out) {
        // Both lists are optional, unlike "scenes". A bad item is reported by its index, as in
        // "assets[2]", and the good ones are still kept.
        if (!doc->contains(key)) return;
        const Json& a = (*doc)[key];
        if (!a.is_array()) {
            report.Add(file, key, std::string("expected a list of ") + what);
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            std::string norm;
            if (!a[i].is_string() || !NormalizePackPath(a[i].get<std::string>(), norm))
                report.Add(file, std::string(key) + "[" + std::to_string(i) + "]",
                           "expected a file name inside the pack");
            else
                out.push_back(norm);
        }
    };
    fileList("assets", "asset files", assetFiles_);
    stringFiles_.clear();
    fileList("strings", "string table files, one per language", stringFiles_);
    return report.size() == before;
}

const SceneIndexEntry* ContentPack::FindScene(int number) const {
    // Keys such as "1" and "01" give the same number; the first entry in the list is then the one
    // found.
    for (auto& e : scenes_)
        if (e.number == number) return &e;
    return nullptr;
}

bool ContentPack::LoadAssets(ContentReport& report) {
    // A failure is remembered too: a later call returns false without trying again and adds
    // nothing to its report, so keep the report of the first call.
    if (assetsLoaded_ == 0) {
        AssetLoader loader(*this);
        assetsLoaded_ = loader.Load(report, fileUses_, &loadedAssets_) ? 1 : -1;
        std::vector<StringTable> tables;
        // The tables are read even when the assets failed, so that one run reports the errors of
        // both. They are installed only if both steps succeeded.
        if (!LoadStringTables(tables, report)) assetsLoaded_ = -1;
        if (assetsLoaded_ == 1) Localization::SetTables(std::move(tables));
    }
    return assetsLoaded_ == 1;
}

bool ContentPack::BuildSceneFile(const std::string& file, World& world, ContentReport& report) {
    SceneFileBuilder b(*this, world, report);
    std::vector<GameObject*> roots;
    b.BuildFile(file, nullptr, roots);
    b.Finish();
    return b.ok();
}

bool ContentPack::BuildScene(int number, World& world, ContentReport& report) {
    const SceneIndexEntry* e = FindScene(number);
    if (!e) {
        report.Add(kIndexFile, "", "there is no scene " + std::to_string(number));
        return false;
    }
    return BuildSceneFile(e->file, world, report);
}

GameObject* ContentPack::PrefabTemplate(const std::string& file, World& world, ContentReport& report) {
    std::string norm;
    if (!NormalizePackPath(file, norm)) {
        report.Add("", "", "'" + file + "' is not a path inside the pack");
        return nullptr;
    }
    // Templates are stored by file name, so the path is normalised first; otherwise two spellings
    // of one file would get two templates.
    return world.GetSystem<PrefabTemplates>()->Get(*this, norm, world, report);
}

void ContentPack::RegisterScenes(World& world, bool checkOnLoad) {
    for (auto& e : scenes_) {
        int n = e.number;
        // The builder captures the number, not the entry `e`, and looks the scene up again at each
        // load, so it holds no reference into scenes_. It does hold `this`.
        world.scenes().Register(n, e.name, [this, n, checkOnLoad](World& w) {
            ContentReport r;
            bool ok = false;
            if (!checkOnLoad) {
                ok = BuildScene(n, w, r);
            } else if (const SceneIndexEntry* entry = FindScene(n)) {
                std::vector<MadeComponent> made;
                SceneFileBuilder b(*this, w, r, &made);
                std::vector<GameObject*> roots;
                b.BuildFile(entry->file, nullptr, roots);
                b.Finish();
                // The result is taken before the content checks run, so their errors are logged
                // but do not stop the scene from loading.
                ok = b.ok();
                for (auto& m : made) RunContentChecks(*m.component, r, m.file, m.place, false);
            }
            for (auto& err : r.errors()) LogError("content: " + err.ToString());
            return ok;
        });
    }
}

// Unlike Document, this keeps nothing: each call reads the file again.
bool ContentPack::ReadFile(const std::string& path, std::string& bytes, std::string& error) const {
    std::string norm;
    if (!NormalizePackPath(path, norm)) {
        error = "'" + path + "' is not a path inside the pack";
        return false;
    }
    return ReadText(norm, bytes, error);
}

std::function<bool(const std::string&, std::string&, std::string&)> ContentPack::FileReader() const {
    return [this](const std::string& path, std::string& bytes, std::string& error) {
        return ReadFile(path, bytes, error);
    };
}

void ContentPack::CheckAssets(ContentReport& report) {
    // The checks look assets up in the store, so they run only when loading succeeded.
    if (LoadAssets(report))
        for (auto& a : loadedAssets_)
            if (const Object* asset = Assets::FindOfType(a.type, a.name))
                RunAssetChecks(*asset, report, a.file, a.place);
}

void ContentPack::Check(ContentReport& report, bool withFiles) {
    CheckAssets(report);
    if (withFiles)
        for (const FileUse& use : fileUses_) {
            std::string bytes, error;
            // Decoding runs only if the read succeeded; `error` then holds the reason from
            // whichever step failed.
            if (!ReadFile(use.path, bytes, error) || !use.field->decode(bytes, error))
                report.Add(use.file, use.place, use.path + ": " + error);
        }
    // Lives across the whole loop, so that it is told of the components of every scene before
    // Finish reports.
    PackCheckRun packChecks;
    for (auto& e : scenes_) {
        // A new world for each scene keeps objects of one scene out of the next. The open batch is
        // discarded at the end instead of being completed.
        World scratch;
        std::vector<MadeComponent> made;
        scratch.BeginBatch();
        {
            SceneFileBuilder b(*this, scratch, report, &made);
            std::vector<GameObject*> roots;
            b.BuildFile(e.file, nullptr, roots);
            b.Finish();
        }
        // Templates made for references were built with their own builders: check them too.
        if (auto* t = scratch.FindSystem<PrefabTemplates>()) t->CollectMade(made);
        // The components in `made` belong to the scratch world, so they are checked before the
        // batch is discarded.
        for (auto& m : made) {
            RunContentChecks(*m.component, report, m.file, m.place, withFiles);
            packChecks.Note(*m.component, m.file, m.place);
        }
        scratch.DiscardBatch(scratch.RootsOfScene(scratch.creationScene()));
    }
    packChecks.Finish(report);
    for (auto& name : ChecksForUnknownTypes())
        report.Add("", "", "a content check is registered for " + name + ", which is not a known type");
}

}  // namespace tabby
