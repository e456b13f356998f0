// PrefabTemplates: the per-world store of prefab templates, the hidden copies of prefab files
// that fields refer to with {"prefab": FILE} and that game code copies with Instantiate. A
// template is made once per world and file, lives as long as the world, is never activated
// (no Awake, no Update) and is never found by the world's finds.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/content/internal/scene_file_builder.h"
#include "engine/core/world.h"

namespace tabby {

class ContentPack;

class PrefabTemplates : public WorldSystem {
public:
    // The template of `file` (a normalised pack path), made on first use. Null with errors,
    // also when `file` is asked for while its own template is being made (it refers to itself).
    GameObject* Get(ContentPack& pack, const std::string& file, World& world, ContentReport& report);
    // True while the template of `file` is being made.
    bool IsBuilding(const std::string& file) const;
    // The components of every template made so far (for the content checks).
    void CollectMade(std::vector<MadeComponent>& out) const;
    void OnObjectRemoved(GameObject* go) override;

    // Scene handle of template objects (the world keeps them apart from every scene).
    static constexpr int kTemplateSceneHandle = -2;

private:
    std::map<std::string, Ref<GameObject>> templates_;
    std::vector<MadeComponent> made_;
    std::vector<std::string> building_;  // files whose templates are being made, outermost first
};

}  // namespace tabby
