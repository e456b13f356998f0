// QualityHandler: picks the graphics quality level from the device's memory when created:
// below 2048 MB level 0, below 3072 MB level 1, below 4096 MB level 2, else level 3 (applying
// the costly changes at once). Its object carries the tag "QualityHandler", by which
// FPSBasedQualityHandler finds it.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace tabby::game {

class QualityHandler : public Behaviour {
public:
    static constexpr const char* kTag = "QualityHandler";

    // The level for a memory size in megabytes.
    static int LevelForMemory(int megabytes);

    void Awake() override;

    TABBY_COMPONENT(QualityHandler, FIELDS())
};

// Sets the quality level and writes one log line naming it and why.
void ApplyQualityLevel(int level, bool applyExpensiveChanges, const std::string& why);

}  // namespace tabby::game
