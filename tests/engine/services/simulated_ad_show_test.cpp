// Simulated ads: full-screen ads on show, rewards by watch time, closing early, show failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "ad_test_support.h"

namespace tabby::testing {
namespace {

// Fixture for the show tests. A test loads an ad, calls Show(), moves the virtual time with At()
// and compares the notes its listeners left with an exact, ordered list. Show(), Close() and
// Reward() don't deliver their notifications by themselves: the following At() lets them out,
// which is why many tests call At() with the time it already is. Take() hands over the notes and
// empties the list, so a later comparison sees just what came since.
class ShowTest : public SimulatedAdsTest {
protected:
    ShowTest() {
        SimulatedAdConfig c;
        // The times below rest on these 5 s: a rewarded ad shown at 1 earns its coins at 6.
        c.rewardSeconds = 5;
        c.reward = {"coins", 25};
        ads.SetConfig(c);
    }
    // A rewarded video loaded by `now`, or half a second from now if later (loads take 0.5 s).
    RewardedAdPtr LoadedRewarded(const std::string& tag, double now) {
        auto ad = ads.CreateRewarded("unit-" + tag);
        ad->Subscribe(notes.Rewarded(tag));
        ad->LoadAd({});
        // The max covers a `now` that leaves too little time for the load. With the clock at 11
        // and `now` 11, it moves on to 11.5.
        At(std::max(now, ads.Now() + 0.5));
        EXPECT_TRUE(ad->IsLoaded());
        // Drops the load notifications, so that a test's first Take() starts with the show.
        notes.Take();
        return ad;
    }
    InterstitialAdPtr LoadedInterstitial(const std::string& tag, double now) {
        auto ad = ads.CreateInterstitial("unit-" + tag);
        ad->Subscribe(notes.Interstitial(tag));
        ad->LoadAd({});
        At(std::max(now, ads.Now() + 0.5));
        EXPECT_TRUE(ad->IsLoaded());
        notes.Take();
        return ad;
    }
};

TEST_F(ShowTest, RewardedWatchedToTheEndEarnsTheRewardThenCloses) {
    auto ad = LoadedRewarded("rw", 1);
    ad->Show();
    // The clock is already at 1, so no time is watched here; the call delivers what Show() queued.
    At(1);
    EXPECT_EQ(notes.Take(), (Notes{"rw:opened", "rw:paid"}));
    EXPECT_FALSE(ad->IsLoaded()) << "an ad on show is used up";

    At(3);
    auto shown = ads.CurrentShownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, AdFormat::Rewarded);
    EXPECT_EQ(shown->unitId, "unit-rw");
    // Shown at 1 and now at 3, so 2 s watched.
    EXPECT_DOUBLE_EQ(shown->secondsWatched, 2);
    EXPECT_DOUBLE_EQ(shown->rewardSeconds, 5);
    EXPECT_FALSE(shown->rewardGranted);

    // The reward is due at 1 + 5 = 6, and a moment before that nothing may have been sent.
    At(5.999);
    EXPECT_TRUE(notes.Notes().empty());
    At(6);
    EXPECT_EQ(notes.Take(), Notes{"rw:reward:coins:25"});
    EXPECT_TRUE(ads.CurrentShownAd()->rewardGranted);
    At(9);
    EXPECT_TRUE(ads.CurrentShownAd()) << "still on show until the player closes it";

    EXPECT_TRUE(ads.Close());
    EXPECT_FALSE(ads.CurrentShownAd());
    // Same time again, to let the closed notification out.
    At(9);
    EXPECT_EQ(notes.Take(), Notes{"rw:closed"});
    EXPECT_FALSE(ads.Close()) << "nothing left to close";
}

TEST_F(ShowTest, RewardedClosedEarlyEarnsNothing) {
    auto ad = LoadedRewarded("rw", 1);
    ad->Show();
    // 4.9 s watched, just short of the 5 needed. The jump to 100 after closing would bring out a
    // reward timer that had outlived the show.
    At(5.9);
    EXPECT_TRUE(ads.Close());
    At(100);
    EXPECT_EQ(notes.Take(), (Notes{"rw:opened", "rw:paid", "rw:closed"}));

    // The next video, watched to the end, earns only its own reward, once.
    auto next = LoadedRewarded("next", 101);
    next->Show();
    // Exactly 101 + 5, so the reward falls due before the Close() below.
    At(106);
    ads.Close();
    At(200);
    EXPECT_EQ(notes.Take(), (Notes{"next:opened", "next:paid", "next:reward:coins:25", "next:closed"}));
}

TEST_F(ShowTest, RewardControlGrantsAtOnceAndOnlyOnce) {
    auto ad = LoadedRewarded("rw", 1);
    ad->Show();
    // Half a second watched, far from the 5 s, so the grant can come from Reward() alone.
    At(1.5);
    EXPECT_TRUE(ads.Reward());
    EXPECT_FALSE(ads.Reward()) << "already granted";
    At(1.5);
    EXPECT_EQ(notes.Take(), (Notes{"rw:opened", "rw:paid", "rw:reward:coins:25"}));
    At(10);  // the watch timer does not grant it again
    EXPECT_TRUE(notes.Notes().empty());
    ads.Close();
    EXPECT_FALSE(ads.Reward()) << "nothing on show";
}

TEST_F(ShowTest, RewardedInterstitialRewardsThroughItsShowActionThenDismisses) {
    struct Case {
        bool watched;
        Notes expected;
    };
    // The two lists differ in the reward action alone; the dismissal arrives either way. The
    // reward comes through the callback given to Show(), not through the subscribed content
    // listener.
    const Case cases[] = {
        {true, {"ri:presented", "ri:impression", "ri:paid:USD:1000", "ri:reward-action:coins", "ri:dismissed"}},
        {false, {"ri:presented", "ri:impression", "ri:paid:USD:1000", "ri:dismissed"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.watched ? "watched" : "closed early");
        auto ad = LoadedRewardedInterstitial("ri-unit", ads.Now());
        ASSERT_TRUE(ad);
        ad->Subscribe(notes.Content("ri"));
        // The second case starts where the first left the clock, so its times are counted from its
        // own show.
        const double shownAt = ads.Now();
        ad->Show([this](const AdReward& r) { notes.Add("ri:reward-action:" + r.type); });
        EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::RewardedInterstitial);
        // 5 s just reaches the reward and 4.9 s just misses it.
        At(shownAt + (k.watched ? 5 : 4.9));
        ads.Close();
        // Runs well past the 5 s mark, so a reward arriving after an early close would end up in
        // the notes.
        At(shownAt + 20);
        EXPECT_EQ(notes.Take(), k.expected);
    }
}

TEST_F(ShowTest, AppOpenAndInterstitialReportPresentationPaidValueAndClose) {
    SimulatedAdConfig c = ads.Config();
    // Differs from the 1000 USD seen in the other tests, which shows that the configured value
    // reaches both kinds of listener.
    c.paid = {AdValue::Precision::Precise, 4200, "EUR"};
    ads.SetConfig(c);

    AppOpenAdPtr appOpen;
    std::mutex m;
    ads.LoadAppOpen("ao", {}, AdOrientation::LandscapeLeft, [&](AppOpenAdPtr ad, auto) {
        std::lock_guard lock(m);
        // Moved out to the test's variable so that the ad stays owned after the completion
        // returns.
        appOpen = std::move(ad);
        appOpen->Subscribe(notes.Content("ao"));
        appOpen->Show();  // shown from the completion, as the start-up code does
    });
    // One step covers both the 0.5 s load and the show started from its completion.
    At(0.5);
    auto shown = ads.CurrentShownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, AdFormat::AppOpen);
    // A negative value stands for a format without a reward, even though the configuration asks
    // for 5 s.
    EXPECT_LT(shown->rewardSeconds, 0);
    EXPECT_FALSE(ads.Reward()) << "an app-open ad has no reward";
    ads.Close();
    At(0.5);
    EXPECT_EQ(notes.Take(), (Notes{"ao:presented", "ao:impression", "ao:paid:EUR:4200", "ao:dismissed"}));

    auto inter = LoadedInterstitial("in", 2);
    inter->Show();
    At(2);
    EXPECT_FALSE(ads.Reward());
    ads.Close();
    At(2);
    EXPECT_EQ(notes.Take(), (Notes{"in:opened", "in:paid:4200EUR", "in:closed"}));
}

TEST_F(ShowTest, ShowFailuresReportTheirMessageAndPutNothingOnShow) {
    // Not loaded yet.
    auto pending = ads.CreateInterstitial("slow");
    // The load needs 0.5 s and the show is tried at once, so at 0.1 the failure is the sole note.
    pending->Subscribe(notes.Interstitial("slow"));
    pending->LoadAd({});
    pending->Show();
    At(0.1);
    EXPECT_EQ(notes.Take(), Notes{"slow:show-failed:The ad is not loaded yet."});
    EXPECT_FALSE(ads.CurrentShownAd());

    // Failure armed for the next show: the ad is used up, nothing goes on show.
    auto rw = LoadedRewarded("rw", 1);
    ads.FailShow("Renderer crashed");
    rw->Show();
    At(10);
    EXPECT_EQ(notes.Take(), Notes{"rw:show-failed:Renderer crashed"});
    EXPECT_FALSE(ads.CurrentShownAd());
    EXPECT_FALSE(rw->IsLoaded());
    // A used-up ad gives a different message from one that was never loaded.
    rw->Show();
    At(10);
    EXPECT_EQ(notes.Take(), Notes{"rw:show-failed:The ad has already been shown."});

    // Another ad already on show: the second show fails, the second ad stays loaded.
    auto first = LoadedInterstitial("first", 11);
    auto second = LoadedRewarded("second", 11);
    first->Show();
    second->Show();
    // Loading the second ad took the clock to 11.5, so this call just delivers the waiting
    // notifications.
    At(11);
    EXPECT_EQ(notes.Take(),
              (Notes{"first:opened", "first:paid:1000USD", "second:show-failed:Another full-screen ad is on show."}));
    EXPECT_TRUE(second->IsLoaded());
    ads.Close();
    // No new load is needed, because the refused show did not use the ad up.
    second->Show();
    At(11);
    EXPECT_EQ(notes.Take(), (Notes{"first:closed", "second:opened", "second:paid"}));
}

TEST_F(ShowTest, FailShowHitsTheCurrentShowUntilItIsReportedOpened) {
    auto ri = LoadedRewardedInterstitial("ri", 0);
    ri->Subscribe(notes.Content("ri"));
    std::atomic<int> rewards{0};
    ri->Show([&](const AdReward&) { ++rewards; });
    // Show() has been called but no At() has followed, so the show can still be turned into a
    // failure.
    ads.FailShow("Activity gone");  // before the presented notification went out
    // Far beyond the 5 s watch time: a failed show must not pay out later either.
    At(20);
    EXPECT_EQ(notes.Take(), Notes{"ri:present-failed:Activity gone"});
    EXPECT_FALSE(ads.CurrentShownAd());
    EXPECT_EQ(rewards, 0);

    // Once presented, FailShow arms the next show instead.
    auto a = LoadedInterstitial("a", 21);
    auto b = LoadedInterstitial("b", 21);
    a->Show();
    // Lets a's opened notification out. Without this step the FailShow() below would hit a instead
    // of b.
    At(21);
    ads.FailShow("next one");
    EXPECT_TRUE(ads.CurrentShownAd());
    ads.Close();
    b->Show();
    At(21);
    EXPECT_EQ(notes.Take(), (Notes{"a:opened", "a:paid:1000USD", "a:closed", "b:show-failed:next one"}));
}

TEST_F(ShowTest, AutoCloseEndsTheShowAfterItsTime) {
    SimulatedAdConfig c = ads.Config();
    // Longer than the 5 s for the reward, so a show at 1 pays at 6 and closes itself at 9.
    c.autoCloseSeconds = 8;
    ads.SetConfig(c);
    auto ad = LoadedRewarded("rw", 1);
    ad->Show();
    At(8.9);
    EXPECT_TRUE(ads.CurrentShownAd());
    At(9);
    EXPECT_FALSE(ads.CurrentShownAd());
    EXPECT_EQ(notes.Take(), (Notes{"rw:opened", "rw:paid", "rw:reward:coins:25", "rw:closed"}));
}

TEST_F(ShowTest, ListenersMayCallTheServiceBackAsTheAdManagerDoes) {
    // On close the manager drops the ad (destroying it) and starts the next load, all from
    // inside the notification, on the service thread.
    InterstitialAdPtr current = LoadedInterstitial("one", 1);
    std::mutex m;
    InterstitialEvents e = notes.Interstitial("one");
    e.onClosed = [&] {
        std::lock_guard lock(m);
        notes.Add("one:closed");
        // The assignment after this lets go of the first ad while its own onClosed is still
        // running, so the service has to cope with an ad that disappears inside its callback.
        current->Destroy();
        current = ads.CreateInterstitial("unit-two");
        current->Subscribe(notes.Interstitial("two"));
        current->LoadAd({});
    };
    // The helper has already subscribed a listener to this ad. The single "one:opened" expected
    // below means that this one replaces it.
    current->Subscribe(std::move(e));
    current->Show();
    At(2);
    ads.Close();
    // Closed at 2, and the load started from onClosed takes 0.5 s.
    At(2.5);
    EXPECT_EQ(notes.Take(), (Notes{"one:opened", "one:paid:1000USD", "one:closed", "two:loaded"}));
    std::lock_guard lock(m);
    EXPECT_TRUE(current->IsLoaded());
}

TEST_F(ShowTest, PerFrameQueryReusesTheCallersBuffer) {
    auto ad = LoadedRewarded("rw", 1);
    // One object serves both queries; the first returns false as nothing is on show yet.
    ShownAd out;
    EXPECT_FALSE(ads.GetShownAd(out));
    ad->Show();
    At(2.25);
    ASSERT_TRUE(ads.GetShownAd(out));
    EXPECT_EQ(out.unitId, "unit-rw");
    EXPECT_DOUBLE_EQ(out.secondsWatched, 1.25);
}

}  // namespace
}  // namespace tabby::testing

namespace tabby::testing {
namespace {

// Publisher caps refuse a show as "not ready" and leave the ad loaded for a later show.
TEST_F(ShowTest, FrequencyCapsRefuseShowsAndKeepTheAdLoaded) {
    SimulatedAdConfig c = ads.Config();
    // Caps are kept per format. Interstitials get two rules, an event that must come first and a
    // gap of 90 s, while rewarded ads get a count for the run.
    c.Cap(AdFormat::Interstitial).seconds = 90;
    c.Cap(AdFormat::Interstitial).afterEvent = "Level_Completed_";
    c.Cap(AdFormat::Rewarded).perRun = 1;
    ads.SetConfig(c);

    auto first = LoadedInterstitial("i1", 1);
    first->Show();
    At(1);
    EXPECT_EQ(notes.Take(), Notes{"i1:show-failed:Frequency capped: no interstitial before Level_Completed_..."});
    EXPECT_TRUE(first->IsLoaded());
    // The cap's text is matched as a prefix: this name starts with "Level_Completed_".
    ads.NoteEvent("Level_Completed_modeone_1");
    first->Show();
    At(2);
    EXPECT_EQ(notes.Take(), (Notes{"i1:opened", "i1:paid:1000USD"}));
    ASSERT_TRUE(ads.Close());

    // The first ad was shown at 1, so at 50 only 49 s have passed and the show is refused. At 92
    // it is 91 s since that show and 90 s since its close, and the same ad goes through.
    auto second = LoadedInterstitial("i2", 50);
    second->Show();
    At(50);
    EXPECT_EQ(notes.Take(), Notes{"i2:show-failed:Frequency capped: one interstitial per 90 s"});
    EXPECT_TRUE(second->IsLoaded());
    At(92);
    second->Show();
    At(92);
    EXPECT_EQ(notes.Take(), (Notes{"i2:opened", "i2:paid:1000USD"}));
    ASSERT_TRUE(ads.Close());

    // The interstitials shown before don't count here; this video uses up the one rewarded show,
    // and the next is refused.
    auto video = LoadedRewarded("r1", 100);
    video->Show();
    At(101);
    ASSERT_TRUE(ads.Close());
    notes.Take();
    auto again = LoadedRewarded("r2", 102);
    again->Show();
    At(102);
    EXPECT_EQ(notes.Take(), Notes{"r2:show-failed:Frequency capped: 1 rewarded per run"});
}

}  // namespace
}  // namespace tabby::testing
