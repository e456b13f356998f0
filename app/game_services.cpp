#include "app/game_services.h"

#include "engine/input/input_settings.h"
#include "engine/prefs/prefs.h"
#include "engine/render/display_settings.h"
#include "engine/services/simulated_ad_service.h"
#include "game/core/pref_keys.h"
#include "game/frontend/set_langu.h"

namespace tabby::app {

namespace {
// The event a level completion sends (the ad caps may wait for the first one).
constexpr const char* kLevelCompletedEvent = "Level_Completed_";
constexpr int kModes = 5;
}  // namespace

// Passes every analytics event on, and tells the simulated ad service of it.
class GameServices::AdEventTee : public AnalyticsService {
public:
    AdEventTee(AnalyticsService* inner, SimulatedAdService& ads) : inner_(inner), ads_(ads) {}
    void SendEvent(const AnalyticsEvent& event) override {
        ads_.NoteEvent(event.name);
        if (inner_) inner_->SendEvent(event);
    }

private:
    AnalyticsService* inner_;
    SimulatedAdService& ads_;
};

GameServices::GameServices(const Set& services)
    : prefs_(services.prefs),
      device_(services.device),
      ads_(services.ads),
      tee_(services.ads && dynamic_cast<SimulatedAdService*>(services.ads)
               ? std::make_unique<AdEventTee>(services.analytics, *dynamic_cast<SimulatedAdService*>(services.ads))
               : nullptr),
      analytics_(tee_ ? static_cast<AnalyticsService*>(tee_.get()) : services.analytics) {
    ApplyStoredSettings();
    // A player who completed a level in an earlier run has passed that cap already.
    if (auto* simulated = dynamic_cast<SimulatedAdService*>(services.ads))
        for (int mode = 1; mode <= kModes; ++mode)
            if (Prefs::GetInt(game::PrefKeys::UnlockLevelMode(mode), 1) > 1) {
                simulated->NoteEvent(kLevelCompletedEvent);
                break;
            }
}

GameServices::~GameServices() = default;

void GameServices::ApplyStoredSettings() {
    InputSettings::Load();
    DisplaySettings::Load();
    game::set_langu::ApplyStoredLanguage();
}

}  // namespace tabby::app
