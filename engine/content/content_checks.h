// Content checks: per-type rules that only the game knows (a reference a component cannot do
// without, a list a component indexes by another field). Game modules register them; the
// checker runs each on every loaded component of that type or a type derived from it.
//
//   static const ContentCheckRegistration check("Level_Selection_Handler",
//       [](const Component& c, ContentCheckContext& ctx) {
//           ctx.RequireRefs({"backButton"});
//           ctx.RequireListAtLeast("Objectives", ctx.IntField("levels"), "levels");
//       });
//
// Asset checks (RegisterAssetCheck) do the same for the pack's assets, reported against the
// asset file and the asset's name.
#pragma once
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_report.h"
#include "engine/core/component.h"

namespace tabby {

class ContentCheckContext {
public:
    // `checked` is the component or asset under check.
    ContentCheckContext(const Object& checked, ContentReport& report, std::string file, std::string place);

    const Object& checked() const { return checked_; }
    // Reports a problem with this component.
    void Error(const std::string& message);

    // A declared field as json (null when the type has no such field, with an error).
    Json Field(const std::string& name);
    int IntField(const std::string& name);
    // An error for each named reference field that is empty.
    void RequireRefs(std::initializer_list<const char*> fields);
    // An error when list field `list` has fewer than `n` entries (`why` names what needs them).
    void RequireListAtLeast(const std::string& list, int n, const std::string& why);
    // For a field holding a text the code shows (or a list of them, or of records whose
    // `member` is one): an error for each text with a Latin letter that the string tables do
    // not carry as an English text (Localization::IdOf), so no language shows it untranslated.
    // Does nothing while no tables are loaded.
    void RequireTranslated(const std::string& field, const std::string& member = "");

private:
    const Object& checked_;
    ContentReport& report_;
    std::string file_;
    std::string place_;
};

using ContentCheck = std::function<void(const Component&, ContentCheckContext&)>;

// What a check looks at: the scene data alone, or also the media files the scene names (model
// files, whose problems the game survives by drawing a stand-in, so it need not refuse to start
// over them; the content checker runs both kinds).
enum class ContentCheckKind { Structure, Files };

// Adds a check for components of `typeName` (and types derived from it).
void RegisterContentCheck(const std::string& typeName, ContentCheck fn,
                          ContentCheckKind kind = ContentCheckKind::Structure);

struct ContentCheckRegistration {
    ContentCheckRegistration(const std::string& typeName, ContentCheck fn,
                             ContentCheckKind kind = ContentCheckKind::Structure) {
        RegisterContentCheck(typeName, std::move(fn), kind);
    }
};

// A check across the whole pack, for rules between components of different places (two shop
// cards that store under one key): `note` runs on every component of `typeName` (and types
// derived from it) in every scene and returns what the rule needs of it; `judge` runs once
// after the last scene with every note, in pack order.
struct PackNote {
    std::string file;
    std::string place;
    Json value;
};
using PackNoteFn = std::function<Json(const Component&)>;
using PackJudgeFn = std::function<void(const std::vector<PackNote>&, ContentReport&)>;
void RegisterPackCheck(const std::string& typeName, PackNoteFn note, PackJudgeFn judge);

struct PackCheckRegistration {
    PackCheckRegistration(const std::string& typeName, PackNoteFn note, PackJudgeFn judge) {
        RegisterPackCheck(typeName, std::move(note), std::move(judge));
    }
};

// One run of the pack checks: Note each component as the scenes are built, then Finish.
class PackCheckRun {
public:
    void Note(const Component& c, const std::string& file, const std::string& place);
    void Finish(ContentReport& report);

private:
    std::vector<std::vector<PackNote>> notes_;  // by registered pack check
};

// Runs every check that applies to `c` (file checks too when `withFiles`).
void RunContentChecks(const Component& c, ContentReport& report, const std::string& file, const std::string& place,
                      bool withFiles = true);
using AssetCheck = std::function<void(const Object&, ContentCheckContext&)>;

// Adds a check for assets of `typeName` (and types derived from it).
void RegisterAssetCheck(const std::string& typeName, AssetCheck fn);

struct AssetCheckRegistration {
    AssetCheckRegistration(const std::string& typeName, AssetCheck fn) { RegisterAssetCheck(typeName, std::move(fn)); }
};

// Runs every asset check that applies to `asset`, described at `place` of `file`.
void RunAssetChecks(const Object& asset, ContentReport& report, const std::string& file, const std::string& place);

// Names of registered checks whose type is not known (a typo in a game module).
std::vector<std::string> ChecksForUnknownTypes();

}  // namespace tabby
