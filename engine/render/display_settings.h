// DisplaySettings: the player's display choices, kept in the preference store: a full-screen
// window on the desktop ("fullScreenWindow"), the interface text size ("textSize": a factor on
// every label, 0.8..1.4) and the graphics quality ("qualityChoice": -1 lets the quality handlers
// choose, 0..3 fixes that level). The window applies the first two each frame; the quality
// handlers honour the third.
#pragma once

namespace tabby {

class DisplaySettings {
public:
    static constexpr float kMinTextScale = 0.8f;
    static constexpr float kMaxTextScale = 1.4f;
    static constexpr int kAutomaticQuality = -1;

    static void Load();
    static bool fullScreenWindow() { return fullScreen_; }
    static float textScale() { return textScale_; }
    static int qualityChoice() { return quality_; }
    static void SetFullScreenWindow(bool on);
    static void SetTextScale(float s);
    // -1 (automatic) or a level 0..3; other values are refused (false).
    static bool SetQualityChoice(int level);

private:
    static inline bool fullScreen_ = false;
    static inline float textScale_ = 1;
    static inline int quality_ = kAutomaticQuality;
};

}  // namespace tabby
