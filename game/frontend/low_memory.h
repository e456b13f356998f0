// LowMemory: shrinks the rendering resolution when the system warns of memory pressure. On
// its first frame the first one becomes the kept instance (its object survives scene loads)
// and, on devices with at most 4096 MB, listens for the low-memory notice; each notice sets
// the resolution to 80 % of the current one (each side rounded down, not full screen). Only
// the kept instance listens: a copy made by loading its scene again removes its own object
// and never shrinks the resolution a second time.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/render/texture.h"

namespace tabby::game {

class LowMemory : public Behaviour {
public:
    static inline SingleInstance<LowMemory> instance;  // the kept instance
    static constexpr int kMaxMemoryMB = 4096;
    static constexpr float kShrink = 0.8f;

    std::vector<Ref<Texture>> _textures;  // not used

    void OnLowMemory();
    bool listening() const { return listener_ != 0; }

    void Start() override;
    void OnDestroy() override;

    TABBY_COMPONENT(LowMemory, FIELDS(_textures) METHODS(OnLowMemory))

private:
    int listener_ = 0;
};

}  // namespace tabby::game
