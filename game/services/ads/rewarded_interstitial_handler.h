// IRewardedInterstitialHandler: implemented by whoever starts a rewarded interstitial (the
// gameplay controller). After the ad is dismissed exactly one operation is called, on the main
// thread, in the frame update after the dismissal; none when the ad fails to present.
// A handler that is also a game object or component is not called once it has been destroyed.
#pragma once

namespace tabby::game {

class IRewardedInterstitialHandler {
public:
    virtual ~IRewardedInterstitialHandler() = default;
    // The player watched the ad long enough to earn its reward.
    virtual void onRewardGranted() = 0;
    // The player closed the ad before the reward.
    virtual void onRewardAdDismissedBeforeGrant() = 0;
};

}  // namespace tabby::game
