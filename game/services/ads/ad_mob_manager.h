// AdMobManager: the one component that talks to the advertising service. For each format it
// keeps an ordered list of ad unit ids, loads one ad ahead of need, walks down the list once
// when a load fails, shows ads on request and turns the service's notifications into state the
// game reads on the main thread. Only the ad facade (ZelkAdsManager) calls it.
//
// Lives on an object of the first scene; the first one created becomes `adManager`, survives
// every scene load and keeps the screen awake; a later one destroys its own object.
//
// Designer-set fields (content):
//   interID, bannerID, BigBannerID, rewardedID, rewardedInterstitialID
//                            ad unit ids of each format, in order of preference (at least one)
//   isRewardedInterRequired  load a rewarded interstitial as soon as initialization completes
//
// Threading. The service notifies on its own thread. Handlers never touch the manager's state:
// they post to an inbox that Update drains on the main thread (load results, the id-list walk,
// banner hides, closes), and the three flags that concern game code (`isRewarded`,
// `isRewardedInterClosed`, `isRewardedInterReward`) are atomics. Game callbacks (the reward
// action, the rewarded-interstitial handler, the initialization completion) run only from Update.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/services/ad_service.h"
#include "game/services/ads/banner_status.h"
#include "game/services/ads/rewarded_interstitial_handler.h"
#include "game/services/ads/service_inbox.h"

namespace tabby::game {

class AdMobManager : public Behaviour {
public:
    static inline SingleInstance<AdMobManager> adManager;  // the shared instance
    static constexpr const char* TAG = "Zelk Plugin:: AdMobManager:: ";

    //---- Configuration
    std::vector<std::string> interID;
    std::vector<std::string> bannerID;
    std::vector<std::string> BigBannerID;
    std::vector<std::string> rewardedID;
    bool isRewardedInterRequired = false;
    std::vector<std::string> rewardedInterstitialID;

    //---- State
    std::function<void()> RewardHandle;  // pending reward action of the video being shown
    IRewardedInterstitialHandler* _rewardedInterHandler = nullptr;

    InterstitialAdPtr interstitial;
    BannerViewPtr bannerView;
    BannerViewPtr largeBannerView;
    RewardedAdPtr rewardedAd;
    RewardedInterstitialAdPtr rewardedInterstitialAd;

    BannerStatus bannerStatus = BannerStatus::Showing;
    BannerStatus largeBannerStatus = BannerStatus::Showing;
    bool consent = false;
    bool isInitialized = false;
    std::atomic<bool> isRewarded{false};             // reward reported, not yet delivered
    std::atomic<bool> isRewardedInterClosed{false};  // dismissed, handler not yet called
    std::atomic<bool> isRewardedInterReward{false};  // the shown rewarded interstitial granted its reward

    int interIndex = 0, rewardedIndex = 0, bannerIndex = 0, BigBannerIndex = 0, rewardedInterIndex = 0;
    bool isInterLoading = false, isRewardedLoading = false, isBannerLoading = false, isBigBannerLoading = false,
         isRewardedInterLoading = false;

    AdSize bannerAdSize = AdSize::FullWidthBanner();
    AdPosition bannerAdPosition = AdAnchor::Top;
    AdSize largeBannerAdSize = AdSize::MediumRectangle();
    AdPosition largeBannerAdPosition = AdAnchor::BottomRight;

    //---- Operations
    // The shared instance; when none is set, adopts an AdMobManager of the loaded objects.
    static AdMobManager* sharedManager();
    // Writes TAG followed by `msg` to the debug log.
    static void log(const std::string& msg);

    bool IsInitialized() const { return isInitialized; }
    // Initializes the service; on completion loads the first ads, then runs `callBack` (main thread).
    void initializeAds(bool consent, std::function<void()> callBack);

    void ShowBannerAd(AdSize adSize, AdPosition bannerPosition);
    void ShowLargeBannerAd(AdSize adSize, AdPosition bannerPosition);
    void HideBannerAd();
    void HideLargeBannerAd();

    void ShowInterstitialAd();
    // Shows a loaded rewarded video; `callBack` becomes the pending reward action.
    void ShowRewardedAd(std::function<void()> callBack);
    void ShowRewardedInterstitialAd(IRewardedInterstitialHandler* _delegate);

    // Availability; each starts a load when nothing is ready.
    bool isInterstitialAdAvailable();
    bool isRewardedAdAvailable();
    bool isRewardedInterstitialAdAvailable();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(AdMobManager,
                    FIELDS(interID, bannerID, BigBannerID, rewardedID, isRewardedInterRequired, rewardedInterstitialID)
                        METHODS(HideBannerAd, HideLargeBannerAd, ShowInterstitialAd))

    // The five formats, as the load walk sees them.
    enum class Slot { Interstitial, Rewarded, Banner, LargeBanner, RewardedInterstitial };

private:
    struct SlotInfo;
    static const SlotInfo& Info(Slot s);
    std::vector<std::string>& Ids(Slot s);
    int& Index(Slot s);
    bool& Loading(Slot s);

    AdRequest Request() const;
    AdService* Service() const;
    // The availability of a full-screen slot whose ad is `ready`; a fresh load when it is not.
    bool Available(Slot s, bool ready);
    // Whether a fresh load of `s` may start (logs why not).
    bool CanStartLoad(Slot s);
    // A fresh load of `s`: dropped when not initialized or already loading; else walks from id 0.
    void FreshLoad(Slot s);
    // Requests the id at the slot's index (discarding the slot's previous ad first).
    void RequestAt(Slot s);
    void RequestInterstitial(AdService& svc, const std::string& id, std::uint64_t gen);
    void RequestRewarded(AdService& svc, const std::string& id, std::uint64_t gen);
    void RequestBanner(AdService& svc, Slot s, const std::string& id, std::uint64_t gen);
    void RequestRewardedInterstitial(AdService& svc, const std::string& id, std::uint64_t gen);
    // Drops the slot's ad object (handlers first) and makes its pending notifications stale.
    void Discard(Slot s);
    void DropHeldRewardedInterstitial();
    void HideSlot(Slot s);
    void ShowBannerSlot(Slot s, AdSize adSize, AdPosition bannerPosition);

    // Notifications, on the main thread. `gen` names the request they belong to.
    void OnInitialized(const std::function<void()>& callBack);
    void OnLoaded(Slot s, std::uint64_t gen);
    void OnLoadFailed(Slot s, std::uint64_t gen, const std::string& message);
    void OnBannerLoaded(Slot s, std::uint64_t gen, const std::weak_ptr<BannerView>& banner);
    void OnRewardedInterstitialLoaded(std::uint64_t gen, RewardedInterstitialAdPtr ad,
                                      const std::optional<AdError>& error);
    void SubscribeHeldRewardedInterstitial();
    void OnShown(Slot s);
    void OnOffScreen(Slot s, std::uint64_t gen);

    void DeliverReward();
    void DeliverRewardedInterstitialOutcome();

    std::shared_ptr<ServiceInbox> inbox_ = ServiceInbox::Make();
    std::array<std::uint64_t, 5> generation_{};  // bumped whenever a slot's ad is replaced
    // Interstitial and rewarded video: the slot's ad is on screen (shown, not yet closed), and
    // a fresh load was asked for meanwhile. Frames keep running while a full-screen ad is up,
    // so a fresh load must not destroy the ad the player is watching; it waits for the close.
    std::array<bool, 5> onScreen_{};
    std::array<bool, 5> reloadAfterClose_{};
    std::uint64_t heldGeneration_ = 0;  // of the held rewarded interstitial
    AdLoadTicket rewardedInterTicket_ = 0;
    Ref<Object> handlerLife_;  // set when the rewarded-interstitial handler is a game object
    bool handlerIsObject_ = false;
    bool duplicate_ = false;
};

}  // namespace tabby::game
