// QualityPreset: a quality level as the content pack defines it, an asset:
//   {"type": "QualityPreset", "name": "Low", "fields": {"level": 0, "settings": {"shadows": 0, ...}}}
// QualitySettings::Level(n) hands out the settings of the pack's preset of level n.
#pragma once
#include "engine/core/asset.h"
#include "engine/render/quality_settings.h"

namespace tabby {

class QualityPreset : public Asset {
public:
    int level = 0;          // which level this defines, 0 to 3
    QualityLevel settings;  // what it draws

    TABBY_ASSET(QualityPreset, Asset, FIELDS(level, settings))
};

}  // namespace tabby
