/*
 * Keeps one process-wide table of layer names and builds masks by looking names up in it. Reads
 * and writes of the table take the same mutex, which is not recursive, so code holding it must not
 * call back into these functions.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <mutex>

#include "engine/core/log.h"

namespace tabby {

namespace {
constexpr int kFirstUserLayer = 8;

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
std::mutex& NamesMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots such as layer 3 hold empty strings, so an empty name would otherwise match one
    // of them.
    if (name.empty()) return -1;
    std::lock_guard<std::mutex> lock(NamesMutex());
    auto& n = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    std::lock_guard<std::mutex> lock(NamesMutex());
    // Returns a copy, made while the lock is held, so a later rename cannot change it.
    return Names()[layer];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < kFirstUserLayer || layer >= kLayerCount) {
        LogError("layer " + std::to_string(layer) + " cannot be named: game layers are 8..31");
        return false;
    }
    std::lock_guard<std::mutex> lock(NamesMutex());
    Names()[layer] = std::move(name);
    return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0) {
            LogError("layer mask: no layer is named '" + std::string(n) + "'");
            continue;
        }
        // "Water" and "UI" give 0x10 | 0x20 = 0x30.
        mask |= Of(l);
    }
    return mask;
}

}  // namespace tabby
