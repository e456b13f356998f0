// ContentPack: a folder of content files (see FORMAT.md): the scene index `scenes.json`, scene
// and prefab files, and asset descriptions. Files are read and parsed once and kept; scenes are
// instantiated from the parsed files whenever they load.
//
//   ContentPack pack;
//   ContentReport report;
//   if (!pack.Open("content", report) || (pack.Check(report), !report.ok())) { print report; exit }
//   pack.LoadAssets(report);
//   pack.RegisterScenes(world);      // scene n loads through world.scenes().LoadScene(n)
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_report.h"
#include "engine/core/localization.h"
#include "engine/core/reflect.h"

namespace tabby {

class World;
class GameObject;
struct ContentFileField;

// Where an asset was described: its type and name, its file and its place there.
struct LoadedAsset {
    const TypeInfo* type;
    std::string name;
    std::string file;
    std::string place;
};

struct SceneIndexEntry {
    int number = 0;
    std::string name;
    std::string file;  // relative to the pack folder
};

class ContentPack {
public:
    ContentPack();
    ~ContentPack();
    ContentPack(const ContentPack&) = delete;
    ContentPack& operator=(const ContentPack&) = delete;

    static constexpr const char* kIndexFile = "scenes.json";

    // Reads the index of the pack in `dir`. False (with errors) when the folder or its index is
    // missing or unusable; scene and asset files are read when first used.
    bool Open(const std::filesystem::path& dir, ContentReport& report);
    // A pack made of files held in memory (tests, the fuzz target): path -> text. The index is
    // the file "scenes.json" among them.
    bool OpenInMemory(std::map<std::string, std::string> files, ContentReport& report);

    const std::vector<SceneIndexEntry>& scenes() const { return scenes_; }
    const SceneIndexEntry* FindScene(int number) const;
    const std::vector<std::string>& assetFiles() const { return assetFiles_; }

    // The parsed file at `path` (relative, inside the pack), or null with an error reported
    // against `fromFile`/`place` when it is missing, outside the pack or malformed.
    const Json* Document(const std::string& path, ContentReport& report, const std::string& fromFile = "",
                         const std::string& place = "");

    // Creates every described asset in the asset store, once (later calls return the first
    // result). All or nothing: with any error, none is added. The string tables of the index's
    // "strings" list (one file per language, the first the fallback) become the game's
    // Localization tables.
    bool LoadAssets(ContentReport& report);
    // Reads the string tables and reports what is wrong with them: a file that is not
    // {"code": ..., "name": ..., "texts": {id: text}}, a text that is not UTF-8, an id that some
    // language has and another lacks.
    bool LoadStringTables(std::vector<StringTable>& out, ContentReport& report);
    const std::vector<std::string>& stringFiles() const { return stringFiles_; }

    // Makes scene `number` in `world` (call inside an open batch; SceneManager's builders do).
    // Nothing is kept of a scene with errors: the caller discards the batch.
    bool BuildScene(int number, World& world, ContentReport& report);
    // Builds from a scene file directly.
    bool BuildSceneFile(const std::string& file, World& world, ContentReport& report);
    // The template object of a prefab file in `world` (made once per world; never active,
    // never found by the world's finds), for Instantiate. Null with errors.
    GameObject* PrefabTemplate(const std::string& file, World& world, ContentReport& report);

    // Registers a builder for every scene of the index. A scene that fails logs its errors and
    // does not load. The pack must outlive the world's use of it. `checkOnLoad`: each scene's
    // components also get their content checks as it loads (errors logged), for a program that
    // starts without the full Check.
    void RegisterScenes(World& world, bool checkOnLoad = false);

    // Reports every content error of the pack: index, assets (and their registered checks),
    // every scene built in a scratch world (no component is activated) and the registered
    // content checks; with `withFiles` also the checks of the media files the scenes use (model
    // files). The game starts without those: it survives a broken model by drawing a stand-in.
    void Check(ContentReport& report, bool withFiles = true);
    // The index and the assets with their registered checks: what a game checks before it starts
    // (its scenes are checked as they load; see RegisterScenes).
    void CheckAssets(ContentReport& report);

    // Puts a path the pack names through its one normalisation and its real-path check: `norm`
    // is the normalised path of a regular file inside the pack (also after following links).
    // False with a reason (that names the path) otherwise.
    bool CheckFilePath(const std::string& path, std::string& norm, std::string& error) const;

    // Reads the whole file at a pack path (model files and other media). False with a reason
    // when the path leaves the pack or the file cannot be read.
    bool ReadFile(const std::string& path, std::string& bytes, std::string& error) const;
    // ReadFile as a function (what the model cache reads files with); the pack must outlive it.
    std::function<bool(const std::string&, std::string&, std::string&)> FileReader() const;

    // A file an asset names (see content_files.h), noted when the assets load, decoded by Check.
    struct FileUse {
        std::string path;  // normalised
        const ContentFileField* field;
        std::string file;   // the asset file that names it
        std::string place;  // the asset and field
    };

private:
    bool ReadIndex(ContentReport& report);
    // Reads a normalised path. `missing` is set when the file itself could not be had (not
    // found, not a regular file, outside the pack) rather than read.
    bool ReadText(const std::string& path, std::string& text, std::string& err, bool* missing = nullptr) const;
    // The file of a normalised path on disk, when it is a regular file inside the pack.
    bool ResolveOnDisk(const std::string& norm, std::filesystem::path& full, std::string& err) const;

    std::filesystem::path dir_;
    std::filesystem::path realDir_;  // dir_ with every link followed
    bool inMemory_ = false;
    std::map<std::string, std::string> memFiles_;
    struct Doc {
        bool ok = false;
        bool missing = false;  // the error is about having the file, not its text
        std::string error;
        Json json;
    };
    std::map<std::string, Doc> docs_;
    std::vector<SceneIndexEntry> scenes_;
    std::vector<std::string> assetFiles_;
    std::vector<std::string> stringFiles_;
    int assetsLoaded_ = 0;  // 0 not yet, 1 loaded, -1 failed
    std::vector<FileUse> fileUses_;
    std::vector<LoadedAsset> loadedAssets_;
};

// A relative path inside a pack, normalised ("a/./b" -> "a/b"); false for absolute paths and
// paths that climb out of the pack.
bool NormalizePackPath(const std::string& path, std::string& out);

}  // namespace tabby
