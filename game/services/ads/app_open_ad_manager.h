// AppOpenAdManager: loads one full-screen app-open ad at launch, shows it as soon as it has
// loaded, and puts the standard banner up when the player closes it. At most one app-open ad
// is shown per run: the first that loads; a closed or failed ad is not replaced.
//
// The first manager to start becomes `instance` and survives scene loads; a later one destroys
// its own object. The main menu reads `Instance()->shownAd` to know whether the ad has been
// shown and closed in this run.
//
// Designer-set fields:
//   AppOpenID     the app-open ad unit requested
//   firstRunOnly  show the first ad that loads, once (default true)
//
// Reads the preference "ConsentValue" (2: personalised ads allowed) for the request's "npa"
// extra. The service's completion and notifications are handled on the main thread, from Update.
#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/services/ad_service.h"
#include "game/services/ads/service_inbox.h"

namespace tabby::game {

class AppOpenAdManager : public Behaviour {
public:
    std::string AppOpenID;
    static inline SingleInstance<AppOpenAdManager> instance;  // the one live manager
    AppOpenAdPtr ad;                                          // loaded and not yet used
    bool isShowingAd = false;
    bool firstRunOnly = true;
    bool shownAd = false;  // an app-open ad has been shown and closed in this run

    static AppOpenAdManager* Instance() { return instance.get(); }
    bool IsAdAvailable() const { return ad != nullptr; }

    // Writes "ZelkPlugin:: " followed by `msg` to the debug log.
    static void Debugger(const std::string& msg);
    // Requests one app-open ad.
    void LoadAd();
    // Shows the loaded ad unless none is loaded or one is on screen.
    void ShowAdIfAvailable();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(AppOpenAdManager, FIELDS(AppOpenID, firstRunOnly) METHODS(LoadAd, ShowAdIfAvailable))

private:
    void OnLoaded(AppOpenAdPtr loaded, const std::optional<AdError>& error);
    void OnDismissed();

    std::shared_ptr<ServiceInbox> inbox_ = ServiceInbox::Make();
    AdLoadTicket ticket_ = 0;
    bool duplicate_ = false;
};

}  // namespace tabby::game
