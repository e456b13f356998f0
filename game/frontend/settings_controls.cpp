/*
 * Connects the settings page to the shared input and display settings. A toggle or step button
 * changes the setting first and then calls Refresh, which reads everything back, so the labels
 * show what was stored and not what was asked for. The page keeps no copy of its own.
 */
#include "game/frontend/settings_controls.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input_settings.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"
#include "game/frontend/key_binding_button.h"
#include "game/frontend/quality_handler.h"

namespace tabby::game {

namespace {
constexpr float kTextSizes[] = {0.8f, 1.0f, 1.2f, 1.4f};

void OnOff(const Ref<Text>& label, bool on) {
    if (Text* t = label.get()) t->SetTextId(on ? "settings.on" : "settings.off");
}
}  // namespace

void SettingsControls::Refresh() {
    // Set without notifying, so that showing the stored value does not count as the player moving
    // the slider.
    if (Slider* s = sensitivitySlider.get()) s->SetValueWithoutNotify(InputSettings::lookSensitivity());
    OnOff(invertLabel, InputSettings::invertLook());
    OnOff(fullScreenLabel, DisplaySettings::fullScreenWindow());
    if (Text* t = textSizeLabel.get()) {
        char buf[16];
        // Rounded rather than truncated, so a scale a hair under a whole percentage does not show
        // one less.
        std::snprintf(buf, sizeof buf, "%d%%", int(std::lround(DisplaySettings::textScale() * 100)));
        t->SetText(buf);
    }
    if (Text* t = qualityLabel.get()) {
        const int q = DisplaySettings::qualityChoice();
        const auto& names = QualitySettings::names();
        if (q == DisplaySettings::kAutomaticQuality)
            t->SetTextId("settings.quality_auto");
        else
            t->SetText(size_t(q) < names.size() ? names[size_t(q)] : std::to_string(q));
    }
}

void SettingsControls::ResetBindings() {
    InputSettings::ResetBindings();
    if (World* w = gameObject()->world())
        for (KeyBindingButton* row : w->FindObjectsOfType<KeyBindingButton>()) row->Refresh();
}

void SettingsControls::ChangeSensitivity() {
    if (Slider* s = sensitivitySlider.get()) InputSettings::SetLookSensitivity(s->value);
}

void SettingsControls::ToggleInvert() {
    InputSettings::SetInvertLook(!InputSettings::invertLook());
    Refresh();
}

void SettingsControls::ToggleFullScreen() {
    DisplaySettings::SetFullScreenWindow(!DisplaySettings::fullScreenWindow());
    Refresh();
}

void SettingsControls::NextTextSize() {
    const float now = DisplaySettings::textScale();
    float next = kTextSizes[0];
    // Takes the first size clearly above the current one: 1.0 gives 1.2, while at 1.4 none
    // qualifies and 0.8 stands. The 0.01 margin keeps a tiny rounding difference from selecting
    // the same size again.
    for (float s : kTextSizes)
        if (s > now + 0.01f) {
            next = s;
            break;
        }
    DisplaySettings::SetTextScale(next);
    Refresh();
}

void SettingsControls::NextQuality() {
    // Stepping on from automatic reaches level 0 only while kAutomaticQuality is one below it.
    int q = DisplaySettings::qualityChoice() + 1;
    if (q >= int(QualitySettings::names().size())) q = DisplaySettings::kAutomaticQuality;
    DisplaySettings::SetQualityChoice(q);
    // Applied now: the fixed level, or the one the device's memory gives (the frame-rate
    // handler may lower it again as it would have).
    ApplyQualityLevel(QualityHandler::LevelForMemory(Device::systemMemorySize()), true, "the settings");
    Refresh();
}

}  // namespace tabby::game
