// SettingsControls: the controls and display page of the settings dialog. Every choice is
// applied at once and kept in the preference store (engine/input/input_settings.h,
// engine/render/display_settings.h):
//   ResetBindings          every key back to its default
//   ChangeSensitivity      from `sensitivitySlider` (0.25..3)
//   ToggleInvert           inverted vertical look on or off
//   ToggleFullScreen       full-screen window on or off (F11 does the same)
//   NextTextSize           interface text size: 0.8, 1, 1.2, 1.4, then round again
//   NextQuality            graphics quality: automatic (as the quality handlers choose), then
//                          each fixed level, then automatic again
// The labels (`invertLabel`, `fullScreenLabel`, `textSizeLabel`, `qualityLabel`) show the
// current choices whenever the page shows.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace tabby::game {

class SettingsControls : public Behaviour {
public:
    Ref<Slider> sensitivitySlider;
    Ref<Text> invertLabel;
    Ref<Text> fullScreenLabel;
    Ref<Text> textSizeLabel;
    Ref<Text> qualityLabel;

    void ResetBindings();
    void ChangeSensitivity();
    void ToggleInvert();
    void ToggleFullScreen();
    void NextTextSize();
    void NextQuality();
    void Refresh();

    void OnEnable() override { Refresh(); }

    TABBY_COMPONENT(SettingsControls,
                    FIELDS(sensitivitySlider, invertLabel, fullScreenLabel, textSizeLabel, qualityLabel),
                    METHODS(ResetBindings, ChangeSensitivity, ToggleInvert, ToggleFullScreen, NextTextSize, NextQuality,
                            Refresh))
};

}  // namespace tabby::game
