// SplashVideo: ends the splash screen. On its first frame it starts wait(), which waits 2 s of
// game time and then loads scene 1 (the gameplay scene). It never restarts.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class SplashVideo : public Behaviour {
public:
    static constexpr double kSplashSeconds = 2;
    static constexpr int kNextScene = 1;

    void Start() override;
    Routine wait();

    TABBY_COMPONENT(SplashVideo, FIELDS() METHODS())
};

}  // namespace tabby::game
