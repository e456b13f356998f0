/*
 * Keeps one shared manager per scene: Awake claims the shared slot and OnDestroy releases it,
 * leaving it free for a later one.
 */
#include "game/world/camera/camera_manager.h"

#include "engine/core/find_or_create.h"

namespace tabby::game {

CameraManager* CameraManager::Instance() { return FindOrCreateInstance(instance_, "CameraManager"); }

void CameraManager::Awake() { instance_.Claim(this, InstanceLifetime::WithScene); }

void CameraManager::OnDestroy() { instance_.Release(this); }

}  // namespace tabby::game
