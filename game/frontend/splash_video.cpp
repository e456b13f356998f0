/*
 * Suspends a routine for the splash delay instead of blocking, then switches the scene.
 */
#include "game/frontend/splash_video.h"

#include "engine/core/scene_manager.h"

namespace tabby::game {

void SplashVideo::Start() { StartRoutine(wait()); }

Routine SplashVideo::wait() {
    co_await WaitSeconds(kSplashSeconds);
    LoadScene(kNextScene);
}

}  // namespace tabby::game
