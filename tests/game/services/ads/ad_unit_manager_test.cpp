// The ad unit manager: initialization, calls made before it, and the walk down each id list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads_fixture.h"
#include "engine/core/reflect.h"
#include "engine/render/screen.h"

namespace tabby::game::testing {
namespace {

// Runs frames until `done` holds, for at most `seconds`.
template <class F>
bool RunUntil(World& world, F done, double seconds = 5) {
    // Time is counted in frames of a sixtieth of a second, so the default limit of 5 is about 300
    // frames. The condition is tested before each frame, so one that already holds runs no frame
    // at all.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        world.RunFrames(1);
    }
    // The last frame may have met the condition after the loop's own test, so it is asked once
    // more.
    return done();
}

// Makes every call twice over where it can, through the static facade and on the manager itself,
// because the two log different lines. Nothing may reach the service, and the reward action must
// not run.
TEST_F(AdsTest, CallsBeforeInitializationOnlyLogTheirLine) {
    AdMobManager* m = MakeManager();
    bool noVideo = false;
    bool rewarded = false;
    ZelkAdsManager::ShowRewardedAd([&] { rewarded = true; }, [&] { noVideo = true; });
    EXPECT_TRUE(noVideo) << "no video before initialization: the no-video action runs inside the call";
    ZelkAdsManager::ShowInterstitialAd();
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
    ZelkAdsManager::HideBannerAd();
    EXPECT_FALSE(ZelkAdsManager::isRewardedInterAdAvailable());
    m->ShowRewardedAd([&] { rewarded = true; });
    m->ShowRewardedInterstitialAd(nullptr);
    // A second of frames gives a delayed request or callback time to appear before the checks that
    // nothing happened.
    Seconds(1);

    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(ads.Requests().empty());
    // The texts are matched as they are logged, odd spellings such as "RewaredAvailable" included,
    // so correcting a message means changing it here too.
    for (const char* line :
         {"Zelk Plugin::RewardedAd Called",
          "Zelk Plugin:: AdMobManager:: RewaredAvailable! AdMob is Not Initialized yet.",
          "Zelk Plugin::InterstitialAd Called",
          "Zelk Plugin:: AdMobManager:: isInterstitialAvailable! AdMob is Not Initialized yet.",
          "Zelk Plugin::ShowBanner Called", "Zelk Plugin:: AdMobManager:: BannerShow! AdMob is Not Initialized yet.",
          "Zelk Plugin::ShowLargeBanner Called",
          "Zelk Plugin:: AdMobManager:: LargeBannerShow! AdMob is Not Initialized yet.",
          "Zelk Plugin::HideBanner Called",
          "Zelk Plugin:: AdMobManager:: isRewardedInterstitialAvailable! AdMob is Not Initialized yet.",
          "Zelk Plugin:: AdMobManager:: RewardedShow! AdMob is Not Initialized yet.",
          "Zelk Plugin:: AdMobManager:: ShowRewardedInterstitialAvailable! AdMob is Not Initialized yet."})
        EXPECT_TRUE(logs.contains(line)) << line;
}

// Follows one start-up with consent given: the call returns first, the service answers during
// later frames, and only then do the first loads go out.
TEST_F(AdsTest, InitializationCompletesOnTheMainThreadAndLoadsTheFirstAds) {
    AdMobManager* m = MakeManager();
    int callbacks = 0;
    std::thread::id callbackThread;
    ZelkAdsManager::InitializeAds(true, [&] {
        ++callbacks;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(ZelkAdsManager::IsInitialized()) << "set before the caller's callback runs";
    });
    EXPECT_EQ(callbacks, 0) << "the callback waits for the service";
    EXPECT_FALSE(ZelkAdsManager::IsInitialized());
    auto lines = logs.lines();
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Zelk Plugin::Initialize Calling");
    // The manager's line stands between the facade's two, which shows that the facade calls the
    // manager directly and does not put the call off to a later frame.
    EXPECT_EQ(lines[1].text, "Zelk Plugin:: AdMobManager:: InitializationCalling");
    EXPECT_EQ(lines[2].text, "Zelk Plugin::Initialize Called");

    Seconds(0.2);
    EXPECT_EQ(callbacks, 1);
    // The test's own thread runs the frames, so equal ids mean that the callback ran inside a
    // frame and not on a thread of the service.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_TRUE(logs.contains("Zelk Plugin:: AdMobManager:: Initialization Successful"));
    EXPECT_EQ(Requested(AdFormat::Interstitial), Strings{"inter-1"});
    EXPECT_EQ(Requested(AdFormat::Rewarded), Strings{"rewarded-1"});
    EXPECT_TRUE(Requested(AdFormat::RewardedInterstitial).empty()) << "not required: not loaded at start-up";
    for (const auto& r : ads.Requests()) EXPECT_EQ(r.extras, (std::map<std::string, std::string>{{"npa", "0"}}));

    // ...but asking for it starts one, with no extra.
    EXPECT_FALSE(ZelkAdsManager::isRewardedInterAdAvailable());
    // The query answers false and starts the load as a side effect. Callers can therefore ask
    // again later, as is done below.
    EXPECT_EQ(Requested(AdFormat::RewardedInterstitial), Strings{"ri-1"});
    EXPECT_TRUE(ads.Requests().back().extras.empty());
    Seconds(0.6);
    EXPECT_TRUE(ZelkAdsManager::isRewardedInterAdAvailable());
    // Still one request: asking while an ad is ready does not load another.
    EXPECT_EQ(Requested(AdFormat::RewardedInterstitial).size(), 1u);
}

// Consent false turns the "npa" extra from "0" to "1" on the start-up requests. The null callback
// shows that a caller need not pass one.
TEST_F(AdsTest, RequiredRewardedInterstitialLoadsAtStartUpAndNoConsentAsksNonPersonalised) {
    MakeManager(true);
    AdMobManager::sharedManager()->initializeAds(false, nullptr);
    Seconds(0.2);
    EXPECT_EQ(Requested(AdFormat::RewardedInterstitial), Strings{"ri-1"});
    for (const auto& r : ads.Requests()) {
        // Requests of this format carry no extras, and at() would throw on the missing key.
        if (r.format == AdFormat::RewardedInterstitial) continue;
        EXPECT_EQ(r.extras.at("npa"), "1") << ToString(r.format);
    }
}

// The first manager stays the shared one and lives in the persistent scene. A later one removes
// its whole object, not just its component, which is why the lookup by name finds nothing after a
// frame.
TEST_F(AdsTest, SecondManagerDestroysItsOwnObjectAndTheScreenStaysAwake) {
    AdMobManager* first = MakeManager();
    GameObject* second = world.CreateObject("again");
    second->AddComponent<AdMobManager>();
    Frames(1);
    EXPECT_EQ(AdMobManager::sharedManager(), first);
    EXPECT_EQ(world.Find("again"), nullptr);
    EXPECT_EQ(first->gameObject()->sceneHandle(), kPersistentScene);
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
}

// No manager is made here. The facade must still run the no-video action, so that a caller waiting
// for one of the two outcomes is not left hanging.
TEST_F(AdsTest, FacadeWithoutManagerIsALoggedNoOp) {
    bool noVideo = false;
    ZelkAdsManager::ShowRewardedAd([] {}, [&] { noVideo = true; });
    ZelkAdsManager::ShowInterstitialAd();
    ZelkAdsManager::InitializeAds(true, nullptr);
    EXPECT_TRUE(noVideo);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no AdMobManager"));
}

TEST_F(AdsTest, WithoutAnInstalledServiceNothingIsRequestedAndTheErrorIsSaid) {
    // Replaces the installed service with none while this object lives, so it has to come before
    // the manager is made and initialized.
    ServiceSlot<AdService>::Scope none(nullptr);
    bool done = false;
    MakeManager();
    ZelkAdsManager::InitializeAds(true, [&] { done = true; });
    Seconds(1);
    // The callback reports success only. With no service it does not run, and the log is where the
    // failure shows.
    EXPECT_FALSE(done);
    EXPECT_FALSE(ZelkAdsManager::IsInitialized());
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no advertising service is installed"));
}

// Fields and types are found by their names as strings, so renaming a member in the class and its
// declaration would compile and still break content that uses the old name. This test pins those
// names.
TEST_F(AdsTest, ContentConfiguresTheIdListsThroughTheDeclaredFields) {
    const TypeInfo* type = FindType("AdMobManager");
    ASSERT_NE(type, nullptr);
    AdMobManager* m = MakeManager();
    const Json config = {{"interID", {"a", "b"}}, {"rewardedInterstitialID", {"c"}}, {"isRewardedInterRequired", true}};
    for (auto it = config.begin(); it != config.end(); ++it) {
        const FieldInfo* field = type->FindField(it.key());
        ASSERT_NE(field, nullptr) << it.key();
        std::string err;
        // Writes the JSON value straight into this manager's member through the field's address,
        // the way content does. The checks after the loop then read the plain members.
        ASSERT_TRUE(field->ops->fromJson(field->at(m), it.value(), nullptr, err)) << err;
    }
    EXPECT_EQ(m->interID, (Strings{"a", "b"}));
    EXPECT_EQ(m->rewardedInterstitialID, Strings{"c"});
    EXPECT_TRUE(m->isRewardedInterRequired);
    for (const char* name : {"bannerID", "BigBannerID", "rewardedID"})
        EXPECT_NE(type->FindField(name), nullptr) << name;
    for (const char* type : {"AppOpenAdManager", "initialize_sdk", "show_bigbanner"})
        EXPECT_NE(FindType(type), nullptr) << type;
}

//---- The walk down each id list, for all five formats ------------------------------------

struct FormatCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    AdFormat format;
    // Start of the unit ids: "big" gives "big-1", "big-2" and "big-3". It tells the two banner
    // rows apart, since both use the Banner format.
    std::string stem;
    // Pointers to members let one test body read each format's own flag and index, as in
    // m->*c.loading.
    bool AdMobManager::*loading;
    int AdMobManager::*index;
    // The call that starts a load when none is under way: an availability query for three of the
    // formats, the show call for the two banners.
    std::function<void(AdMobManager&)> freshRequest;
    const char* failedLine;
    const char* loadedLine;
};
// Test names show the case by its name.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the ads fixture, so each TEST_P below runs once for each row of kFormats.
class WalkTest : public AdsTest, public ::testing::WithParamInterface<FormatCase> {};

// Walks the list twice. First all three ids fail, then a new request starts again at the first id
// and succeeds at the third. The index names the id being tried, from 0 to 2.
TEST_P(WalkTest, EachFreshRequestWalksTheListOnceFromTheFirstId) {
    const FormatCase& c = GetParam();
    const std::string id1 = c.stem + "-1", id2 = c.stem + "-2", id3 = c.stem + "-3";
    // Set before initialization, because interstitial and rewarded ads are requested at start-up
    // and must already meet these outcomes.
    SetUnits({{id1, AdOutcome::Fail(0.5, "No fill")},
              {id2, AdOutcome::Fail(0.5, "No fill")},
              {id3, AdOutcome::Fail(0.5, "No fill")}});
    AdMobManager* m = Initialized();
    c.freshRequest(*m);
    // One request for every format. Where start-up has already begun a load, the fresh request
    // finds it under way and adds no second one.
    EXPECT_EQ(Requested(c.format), Strings{id1});
    EXPECT_TRUE(m->*c.loading);

    // Every id fails: each failure requests the next id with the flag still set; after the
    // last one the flag is cleared and nothing more is requested.
    ASSERT_TRUE(RunUntil(world, [&] { return Requested(c.format).size() == 2; }));
    EXPECT_TRUE(m->*c.loading);
    EXPECT_EQ(m->*c.index, 1);
    ASSERT_TRUE(RunUntil(world, [&] { return Requested(c.format).size() == 3; }));
    EXPECT_TRUE(m->*c.loading);
    ASSERT_TRUE(RunUntil(world, [&] { return !(m->*c.loading); }));
    // Failures take half a second, so two seconds would show a fourth request if the walk went on
    // past the end or wrapped round.
    Seconds(2);
    EXPECT_EQ(Requested(c.format), (Strings{id1, id2, id3}));
    // One failure line for each id, with the service's message at its end.
    EXPECT_EQ(logs.count(std::string(AdMobManager::TAG) + c.failedLine + "No fill"), 3);

    // The next fresh request starts over at the first id; now the third one fills.
    SetUnits({{id3, AdOutcome::Fill(0.5)}});
    // Only the third id was given a new outcome; the first two fail again, so the walk has to pass
    // them to reach the ad.
    c.freshRequest(*m);
    EXPECT_EQ(m->*c.index, 0);
    EXPECT_TRUE(m->*c.loading);
    ASSERT_TRUE(RunUntil(world, [&] { return !(m->*c.loading); }));
    EXPECT_EQ(Requested(c.format), (Strings{id1, id2, id3, id1, id2, id3}));
    // The index stays on the id that filled, and goes back to 0 only with the next fresh request.
    EXPECT_EQ(m->*c.index, 2);
    EXPECT_TRUE(logs.contains(std::string(AdMobManager::TAG) + c.loadedLine));

    const bool hasExtra = c.format != AdFormat::RewardedInterstitial;
    for (const auto& r : ads.Requests())
        if (r.format == c.format) {
            EXPECT_EQ(r.extras.count("npa"), hasExtra ? 1u : 0u);
        }
}

TEST_P(WalkTest, AnEmptyIdListIsReportedNotRequested) {
    const FormatCase& c = GetParam();
    AdMobManager* m = MakeManager();
    // Cleared before initialization, so the loads made at start-up meet empty lists as well as the
    // request made below.
    for (auto* list : {&m->interID, &m->rewardedID, &m->bannerID, &m->BigBannerID, &m->rewardedInterstitialID})
        list->clear();
    ZelkAdsManager::InitializeAds(true, nullptr);
    Seconds(0.2);
    c.freshRequest(*m);
    Seconds(1);
    EXPECT_TRUE(Requested(c.format).empty());
    // The flag must not stay set when nothing was requested, since a set flag stands for a load
    // under way.
    EXPECT_FALSE(m->*c.loading);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no ad unit id is configured"));
}

// To cover another format, add a row here: its id stem, its flag and index, the call that starts a
// load, and the two log texts without the tag.
const FormatCase kFormats[] = {
    {"Interstitial", AdFormat::Interstitial, "inter", &AdMobManager::isInterLoading, &AdMobManager::interIndex,
     [](AdMobManager& m) { m.isInterstitialAdAvailable(); },
     "HandleFailedToReceiveInterstitialAd event received with message: ", "HandleInterstitialAdLoaded event received"},
    {"Rewarded", AdFormat::Rewarded, "rewarded", &AdMobManager::isRewardedLoading, &AdMobManager::rewardedIndex,
     [](AdMobManager& m) { m.isRewardedAdAvailable(); },
     "HandleRewardedAdFailedToLoad event received with message: ", "HandleRewardedAdLoaded event received"},
    {"Banner", AdFormat::Banner, "banner", &AdMobManager::isBannerLoading, &AdMobManager::bannerIndex,
     [](AdMobManager& m) { m.ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top); },
     "HandleFailedToReceiveBannerAd event received with message: ", "HandleBannerAdLoaded event received"},
    {"LargeBanner", AdFormat::Banner, "big", &AdMobManager::isBigBannerLoading, &AdMobManager::BigBannerIndex,
     [](AdMobManager& m) { m.ShowLargeBannerAd(AdSize::MediumRectangle(), AdAnchor::BottomRight); },
     "HandleFailedToReceiveLargeBannerAd event received with message: ", "HandleLargeBannerAdLoaded event received"},
    {"RewardedInterstitial", AdFormat::RewardedInterstitial, "ri", &AdMobManager::isRewardedInterLoading,
     &AdMobManager::rewardedInterIndex, [](AdMobManager& m) { m.isRewardedInterstitialAdAvailable(); },
     "RewardedInterstitial load Failed: ", "RewardedInterstitial loaded"},
};

// Five rows and two tests make ten runs, with names ending in the row's name, such as
// AllFormats/WalkTest.AnEmptyIdListIsReportedNotRequested/LargeBanner.
INSTANTIATE_TEST_SUITE_P(AllFormats, WalkTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tabby::game::testing
