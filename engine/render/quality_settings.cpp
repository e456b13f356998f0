/*
 * Keeps the chosen level and answers what it draws. Level() consults a table of the content's
 * presets, refilled when the asset store's generation changes, and falls back to BuiltIn() level
 * by level. SetQualityLevel() also pushes the level's particle share into ParticleSystem, so a
 * preset loaded later reaches the emission scale at the next such call.
 */
#include "engine/render/quality_settings.h"

#include "engine/anim/particle_system.h"
#include "engine/core/asset.h"
#include "engine/render/quality_preset.h"

namespace tabby {

namespace {
// The content's preset per level, looked up again only when the asset store changes.
struct DefinedLevels {
    uint64_t generation = ~uint64_t(0);
    const QualityPreset* level[QualitySettings::kLevelCount] = {};
};
DefinedLevels& defined() {
    static DefinedLevels d;
    return d;
}
}  // namespace

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    level_ = Clamp(level);
    lastExpensive_ = applyExpensiveChanges;
    // Reads through level_, so the new level has to be stored first; a share of 1.5 is used as 1
    // and -0.2 as 0.
    const float share = current().particleScale;
    ParticleSystem::emissionScale = share < 0 ? 0 : (share > 1 ? 1 : share);
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n = {"Low", "Medium", "High", "Very High"};
    return n;
}

const QualityLevel& QualitySettings::BuiltIn(int level) {
    static const QualityLevel levels[kLevelCount] = {
        {ShadowQuality::Off, 1024, 0, 1, 0, 1, 1, false, 0.75f, 0.25f},
        {ShadowQuality::Hard, 1024, 20, 1, 0, 0, 1, true, 0.9f, 0.5f},
        {ShadowQuality::Soft, 2048, 30, 2, 2, 0, 2, true, 1, 1},
        {ShadowQuality::Soft, 2048, 40, 3, 4, 0, 4, true, 1, 1},
    };
    return levels[Clamp(level)];
}

const QualityLevel& QualitySettings::Level(int level) {
    level = Clamp(level);
    DefinedLevels& d = defined();
    if (d.generation != Assets::generation()) {
        d.generation = Assets::generation();
        for (auto& l : d.level) l = nullptr;
        for (Object* o : Assets::AllOfType(QualityPreset::StaticType())) {
            auto* p = static_cast<QualityPreset*>(o);
            // Presets outside 0 to 3 are ignored, and of two for one level the first found wins.
            if (p->level >= 0 && p->level < kLevelCount && !d.level[p->level]) d.level[p->level] = p;
        }
    }
    return d.level[level] ? d.level[level]->settings : BuiltIn(level);
}

void QualitySettings::Reset() {
    level_ = 2;
    ceiling_ = kLevelCount - 1;
    lastExpensive_ = true;
    lodBias = 1.0f;
    ParticleSystem::emissionScale = 1;
}

}  // namespace tabby
