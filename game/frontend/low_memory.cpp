/*
 * Ties a system memory notice to a smaller render size, registering one listener at the first
 * frame and removing it with the object.
 */
#include "game/frontend/low_memory.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace tabby::game {

void LowMemory::Start() {
    if (!instance.Claim(this)) return;  // a copy removes its object and does not listen
    if (Device::systemMemorySize() > kMaxMemoryMB || listener_) return;
    // The callback can outlive this object, so it goes through a Ref.
    Ref<LowMemory> self(this);
    listener_ = Device::AddLowMemoryListener([self] {
        if (self) self->OnLowMemory();
    });
}

void LowMemory::OnDestroy() {
    if (listener_) Device::RemoveLowMemoryListener(listener_);
    // Zero means not listening, which listening() and Start test.
    listener_ = 0;
    instance.Release(this);
}

void LowMemory::OnLowMemory() {
    // Successive notices compound: 1920x1080 becomes 1536x864, then 1228x691.
    const int w = int(std::floor(float(Screen::width()) * kShrink));
    const int h = int(std::floor(float(Screen::height()) * kShrink));
    Screen::SetResolution(w, h, false);
    Log("LowMemory: memory is low, rendering at " + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace tabby::game
