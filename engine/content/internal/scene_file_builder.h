// SceneFileBuilder: instantiates the objects of one scene or prefab file in a world, in file order
// (depth first), inside the caller's open batch. Work is done in two passes: first every
// object and component is made (prefab placements expanded, their overrides noted), then every
// field value is set through the reflected field operations, so references may point forward.
// Every problem is reported with its file and place, and building goes on to find the rest.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_report.h"
#include "engine/core/reflect.h"

namespace tabby {

class ContentPack;
class World;
class GameObject;
class Transform;

// A component made by a build, with where it was declared (for the content checks).
struct MadeComponent {
    Component* component;
    std::string file;
    std::string place;
};

class SceneFileBuilder {
public:
    SceneFileBuilder(ContentPack& pack, World& world, ContentReport& report,
                     std::vector<MadeComponent>* made = nullptr);
    ~SceneFileBuilder();

    // Makes the root objects of `file` (a scene, or a prefab's single root) under `parent`
    // and appends them to `roots`.
    void BuildFile(const std::string& file, Transform* parent, std::vector<GameObject*>& roots, bool prefab = false);
    // Sets every noted field value. Call once after the BuildFile calls.
    void Finish();
    // No error so far.
    bool ok() const { return errors_ == 0; }
    int errors() const { return errors_; }

    static constexpr int kMaxObjectDepth = 100;    // nesting of children and placed prefabs
    static constexpr size_t kMaxObjects = 200000;  // objects one build may make

private:
    struct Scope;
    struct Job;
    void Error(const std::string& file, const std::string& place, const std::string& message);
    void TooManyObjects(const std::string& file, const std::string& place);
    GameObject* BuildObject(const Json& j, Transform* parent, Scope& scope, const std::string& path, int depth);
    GameObject* PlacePrefab(const Json& j, Transform* parent, Scope& scope, const std::string& path, int depth);
    void ApplyProperties(const Json& j, GameObject* go, Scope& scope, const std::string& path, bool placement);
    void AddComponents(const Json& list, GameObject* go, Scope& scope, const std::string& path);
    void NoteFields(const Json& fields, Component* c, Scope& scope, const std::string& place);
    void ApplyOverrides(const Json& list, GameObject* root, Scope& scope, const std::string& path);
    void BuildChildren(const Json& list, GameObject* go, Scope& scope, const std::string& path, int depth);
    Scope& NewScope(const std::string& file, const std::string& prefabRoot, const std::string& placedAt);

    ContentPack& pack_;
    World& world_;
    ContentReport& report_;
    std::vector<MadeComponent>* made_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<Job> jobs_;
    std::vector<std::string> prefabStack_;  // prefab files being expanded (cycle check)
    size_t objects_ = 0;
    bool tooMany_ = false;  // the object limit was passed: nothing more is made
    int errors_ = 0;
};

// Finds `path` ("Name/Child/#2") among the roots of one file instance (see object_path.h; a
// prefab's paths start with its root's name `firstRootName`). Null with `err` when some step
// does not match.
GameObject* FindContentPath(const std::vector<GameObject*>& roots, const std::string& path, std::string& err,
                            const std::string& firstRootName = "");

}  // namespace tabby
