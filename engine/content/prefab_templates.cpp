#include "engine/content/internal/prefab_templates.h"

#include <algorithm>

#include "engine/core/scene_manager.h"

namespace tabby {

GameObject* PrefabTemplates::Get(ContentPack& pack, const std::string& file, World& world, ContentReport& report) {
    auto it = templates_.find(file);
    if (it != templates_.end()) {
        if (GameObject* t = it->second.get()) return t;
        templates_.erase(it);
    }
    // A file whose template is unfinished (it has no single root yet) asked for again from
    // its own fields, directly or through other prefabs: making it again would never end.
    if (IsBuilding(file)) {
        std::string through;
        for (size_t i = size_t(std::find(building_.begin(), building_.end(), file) - building_.begin()) + 1;
             i < building_.size(); ++i)
            through += (through.empty() ? " (through " : ", ") + building_[i];
        report.Add(file, "", "prefab " + file + " refers to itself" + (through.empty() ? "" : through + ")"));
        return nullptr;
    }
    building_.push_back(file);
    // Build apart from every scene, inside a batch that is never closed over these roots, so
    // the template's objects stay pending: they get no lifecycle calls.
    const int previous = world.creationScene();
    const bool previousWasDefault = previous == world.scenes().activeHandle();
    world.SetCreationScene(kTemplateSceneHandle);
    world.BeginBatch();
    std::vector<GameObject*> roots;
    std::vector<MadeComponent> made;
    SceneFileBuilder b(pack, world, report, &made);
    b.BuildFile(file, nullptr, roots, /*prefab=*/true);
    if (roots.size() == 1)
        templates_[file] = Ref<GameObject>(roots[0]);  // references to itself resolve
    else if (b.ok())
        report.Add(file, "", "a prefab file holds exactly one root object");
    world.SetCreationScene(previousWasDefault ? 0 : previous);
    b.Finish();
    building_.pop_back();
    if (!b.ok() || roots.size() != 1) {
        templates_.erase(file);
        world.DiscardBatch(roots);
        return nullptr;
    }
    world.EndBatch({});
    made_.insert(made_.end(), made.begin(), made.end());
    return roots[0];
}

bool PrefabTemplates::IsBuilding(const std::string& file) const {
    return std::find(building_.begin(), building_.end(), file) != building_.end();
}

void PrefabTemplates::CollectMade(std::vector<MadeComponent>& out) const {
    out.insert(out.end(), made_.begin(), made_.end());
}

void PrefabTemplates::OnObjectRemoved(GameObject* go) {
    made_.erase(std::remove_if(made_.begin(), made_.end(),
                               [go](const MadeComponent& m) { return m.component->gameObject() == go; }),
                made_.end());
}

}  // namespace tabby
