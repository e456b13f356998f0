// Layers and layer masks: an object's layer is 0..31; a mask has bit (1 << layer) set for each
// layer it takes in. Ray casts skip layer 2 ("Ignore Raycast") unless a mask asks for it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tabby {

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;

struct LayerMask {
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0;
    // Every layer but "Ignore Raycast": what a ray cast takes in when given no mask.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    // The mask of one layer (0 for a layer outside 0..31).
    static constexpr uint32_t Of(int layer) { return (layer >= 0 && layer < kLayerCount) ? (1u << layer) : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

    // Layer by name ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI" and names set
    // with SetLayerName), or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Names a game layer (8..31); built-in layers keep their names. False for a bad layer.
    static bool SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are reported and skipped.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tabby
