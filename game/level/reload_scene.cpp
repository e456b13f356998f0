/*
 * Loads the scene numbered `index` through the world's scene manager; without a world nothing
 * happens.
 */
#include "game/level/reload_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace tabby::game {

void ReloadScene::Reload_Scene() {
    if (World* w = gameObject()->world()) w->scenes().LoadScene(index);
}

}  // namespace tabby::game
