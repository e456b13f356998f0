// QualitySettings: the graphics quality preset (levels 0 to 3, 0 lowest) and the
// level-of-detail bias. Process-wide; the front end draws with what the current level turns
// on (see QualityLevel). The content pack defines the levels (QualityPreset assets); a level
// it leaves out keeps the built-in values. Changes are not stored between launches.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tabby {

enum class ShadowQuality { Off = 0, Hard = 1, Soft = 2 };

// What one quality level draws. Built in: Low: no shadows, no anti-aliasing, textures at half
// size, no fog, the 3D scene at 75 % of the screen and a quarter of the particles; Medium:
// hard shadows, 90 % scene and half the particles; High: soft shadows (2 x 2 filtered
// comparisons) and 2x multisampling; Very High: wider soft filtering (3 x 3), shadows further
// out, 4x multisampling and anisotropic textures.
struct QualityLevel {
    ShadowQuality shadows = ShadowQuality::Off;
    int shadowResolution = 1024;  // texels on a side of the shadow map
    float shadowDistance = 20;    // metres from the camera that shadows reach
    int softShadowTaps = 1;       // filter taps on a side (1: a single comparison)
    int antiAliasing = 0;         // multisample count (0: none)
    int textureLimit = 0;         // mip levels dropped from the top (1: half size)
    float anisotropy = 1;         // anisotropic filtering (1: off)
    bool fog = true;
    float renderScale = 1;    // the 3D scene's resolution relative to the screen (used 0.5 to 1)
    float particleScale = 1;  // share of each effect's particles that are emitted (used 0 to 1)

    TABBY_STRUCT(QualityLevel, FIELDS(shadows, shadowResolution, shadowDistance, softShadowTaps, antiAliasing,
                                      textureLimit, anisotropy, fog, renderScale, particleScale))
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 4;
    // Sets the level, clamped to 0..3. `applyExpensiveChanges` tells the front end it may
    // rebuild costly state (anti-aliasing buffers) now; without it such changes wait.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int GetQualityLevel() { return level_; }
    // Whether the last SetQualityLevel allowed expensive changes.
    static bool lastChangeWasExpensive() { return lastExpensive_; }
    // The level names, lowest first: "Low", "Medium", "High", "Very High".
    static const std::vector<std::string>& names();
    // What the current level (or level `level`, clamped) draws: the content's preset of that
    // level when the pack defines one, else the built-in values. Cheap enough for every frame.
    static const QualityLevel& current() { return Level(level_); }
    static const QualityLevel& Level(int level);
    // The built-in values of `level` (clamped).
    static const QualityLevel& BuiltIn(int level);
    // The highest level an automatic choice may take (the settings' "Automatic"); a level the
    // player fixed is not bound by it. The window lowers it on a renderer that draws on the CPU.
    static int automaticCeiling() { return ceiling_; }
    static void SetAutomaticCeiling(int level) { ceiling_ = Clamp(level); }
    // `level` as an automatic choice may take it.
    static int AutomaticLevel(int level) { return Clamp(level) < ceiling_ ? Clamp(level) : ceiling_; }
    // Multiplies the distances at which detailed models switch to simpler ones (1 = as authored).
    static inline float lodBias = 1.0f;
    static void Reset();

private:
    static int Clamp(int level) { return level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level); }
    static inline int level_ = 2;
    static inline int ceiling_ = kLevelCount - 1;
    static inline bool lastExpensive_ = true;
};

}  // namespace tabby
