// Menu screen routing, the back key, the sky, the hourly bonus chest and the outward links.
#include "engine/core/clock.h"
#include "engine/core/reflect.h"
#include "engine/input/input_system.h"
#include "game/frontend/hourly_bonus_clock.h"
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

// Takes the menu controller past its start-up, calls its handlers directly, by name or through the
// back key, and checks active screens, stored mode, events and opened addresses. SetUp empties
// events and logs after the cover is gone, so exact comparisons see just what the test caused.
// Handler calls switch screens at once, while the back key, the sky and the chest sequence need
// frames to run. The chest tests control the shared hourly clock, and MenuLinks runs one link test
// over a table of cases.
class MenuRouting : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        LoadMenu();
        world->RunSeconds(4.1);  // past the loading cover
        analytics.Clear();
        logs.clear();
    }
    void PressBack() {
        // The tap is only queued here; the two frames let the menu see it and let the key come up
        // before another press.
        InputSystem::Current()->InjectKeyTap(KeyCode::Escape);
        world->RunFrames(2);
    }
};

TEST_F(MenuRouting, PlayThenModeThenBackWalksTheScreens) {
    ASSERT_TRUE(InvokeMethod(menu, "playButton", {}));
    EXPECT_FALSE(mainMenu->activeSelf());
    EXPECT_FALSE(mainMenu3d->activeSelf());
    EXPECT_TRUE(characterSelection->activeSelf());
    // Play stores mode 1 before any mode has been picked; Select_Mode(3) below replaces it.
    EXPECT_EQ(Prefs::GetInt("mode"), 1);
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);

    // Play leads to character selection, so the mode screen is opened by hand to give Select_Mode
    // something to close.
    modeSelection->SetActive(true);
    ASSERT_TRUE(InvokeMethod(menu, "Select_Mode", 3));
    EXPECT_EQ(Prefs::GetInt("mode"), 3);
    EXPECT_TRUE(analytics.Contains("mode_clicked_3"));
    EXPECT_FALSE(modeSelection->activeSelf());
    EXPECT_TRUE(levelPage[3]->activeSelf());
    EXPECT_EQ(page(3)->mode(), 3);
    EXPECT_TRUE(menu->inLevelSelection(3));

    menu->backButton_levelselection();
    EXPECT_FALSE(levelPage[3]->activeSelf());
    EXPECT_FALSE(menu->inLevelSelection(3));
    // Back from a level page goes to character selection and not to the mode screen it was opened
    // from.
    EXPECT_TRUE(characterSelection->activeSelf());

    menu->backButton_Dogselection();
    EXPECT_FALSE(characterSelection->activeSelf());
    EXPECT_FALSE(character3d->activeSelf());
    EXPECT_TRUE(mainMenu->activeSelf());
    EXPECT_TRUE(mainMenu3d->activeSelf());
}

TEST_F(MenuRouting, SelectModeFourStoresAndLogsButOpensNoPage) {
    modeSelection->SetActive(true);
    menu->Select_Mode(4);
    // The number is stored and logged even though there are pages for modes 1 to 3 only.
    EXPECT_EQ(Prefs::GetInt("mode"), 4);
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"mode_clicked_4"});
    EXPECT_FALSE(modeSelection->activeSelf());
    for (int m = 1; m <= 3; ++m) {
        EXPECT_FALSE(levelPage[m]->activeSelf());
        EXPECT_FALSE(menu->inLevelSelection(m));
    }
}

TEST_F(MenuRouting, SelectDogOpensModeOnesLevelPage) {
    menu->playButton();
    // No mode is picked here; the page that opens matches the mode 1 stored by Play.
    menu->Select_Dog();
    EXPECT_FALSE(characterSelection->activeSelf());
    EXPECT_FALSE(character3d->activeSelf());
    EXPECT_TRUE(levelPage[1]->activeSelf());
    EXPECT_TRUE(menu->inLevelSelection(1));
}

TEST_F(MenuRouting, ModeSelectionBackReturnsToTheMainMenuWithThePageEffect) {
    modeSelection->SetActive(true);
    mainMenu->SetActive(false);
    menu->backbutton_Modeselection();
    EXPECT_FALSE(modeSelection->activeSelf());
    EXPECT_TRUE(mainMenu->activeSelf());
    EXPECT_TRUE(character3d->activeSelf());
    EXPECT_FALSE(menu->reverse_page_anim->activeSelf());  // on and off in the same step
}

TEST_F(MenuRouting, SettingsDialogOpensAndClosesWithAClick) {
    ASSERT_TRUE(InvokeMethod(menu, "settingsDialoug", true));
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);
    menu->settingsDialoug(false);
    EXPECT_FALSE(settings->activeSelf());
}

TEST_F(MenuRouting, BackKeyOpensTheExitDialogOutsideLevelPages) {
    PressBack();
    EXPECT_TRUE(exitDialog->activeSelf());
}

TEST_F(MenuRouting, BackKeyOnALevelPageReturnsToCharacterSelection) {
    menu->playButton();
    modeSelection->SetActive(true);
    menu->Select_Mode(2);
    ASSERT_TRUE(levelPage[2]->activeSelf());
    // The same key does two things: on a level page it leaves the page and clears its flag, and
    // with no flag set the next press opens the exit dialog.
    PressBack();
    EXPECT_FALSE(levelPage[2]->activeSelf());
    EXPECT_FALSE(menu->inLevelSelection(2));
    EXPECT_TRUE(characterSelection->activeSelf());
    EXPECT_FALSE(exitDialog->activeSelf());
    PressBack();  // now off the level page
    EXPECT_TRUE(exitDialog->activeSelf());
}

TEST_F(MenuRouting, SkyTurnsTwoDegreesPerSecondOfGameTime) {
    world->RunSeconds(1);
    // The angle follows total game time, including the seconds run in SetUp: at 5.1 seconds it is
    // about 10.2 degrees.
    EXPECT_NEAR(sky.GetFloat("_Rotation"), 2 * Time::timeD(), 1e-3);
    const float before = sky.GetFloat("_Rotation");
    // With a time scale of 0 frames still run but game time stands still, so the angle must not
    // move.
    Time::setTimeScale(0);
    world->RunSeconds(1);
    EXPECT_FLOAT_EQ(sky.GetFloat("_Rotation"), before);
}

// A published hourly clock with a given time left.
class FakeHourlyClock : public Behaviour, public HourlyBonusClock {
public:
    // Seconds until the bonus: anything above 0 keeps the chest shut, and 0 makes it due.
    double left = 0;
    double RemainingTime() const override { return left; }
    TABBY_COMPONENT(FakeHourlyClock, FIELDS(left) METHODS())
};

TEST_F(MenuRouting, ChestOpensWhenNoClockIsRunning) {
    // The published clock is shared state, so one left by another test is removed first.
    HourlyBonusClock::Publish(nullptr);
    ASSERT_TRUE(HourlyBonusClock::IsBonusDue());
    menu->GiveHourlyBonus();
    EXPECT_TRUE(chestDialog->activeSelf());
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);
    Time::setTimeScale(0);  // the chest plays in real time
    // The checks fall between the steps: at 0.15 seconds there is sound but no particles, at 1.15
    // particles but no dialog, and at 2.15 the dialog has replaced chest and particles.
    world->RunSeconds(0.15);
    EXPECT_TRUE(chestSound->isPlaying());
    EXPECT_FALSE(chestParticles->activeSelf());
    world->RunSeconds(1.0);
    EXPECT_TRUE(chestParticles->activeSelf());
    EXPECT_TRUE(chestParticles->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(hourlyDialog->activeSelf());
    world->RunSeconds(1.0);
    EXPECT_TRUE(hourlyDialog->activeSelf());
    EXPECT_FALSE(chestDialog->activeSelf());
    EXPECT_FALSE(chestParticles->activeSelf());
}

TEST_F(MenuRouting, ChestFollowsThePublishedClock) {
    auto* clock = world->CreateObject("HourlyBonus")->AddComponent<FakeHourlyClock>();
    HourlyBonusClock::Publish(clock);
    clock->left = 60;
    menu->GiveHourlyBonus();
    // Longer than the whole chest sequence of about two seconds, so a chest or dialog that opened
    // late would still be noticed.
    world->RunSeconds(3);
    EXPECT_FALSE(chestDialog->activeSelf());
    EXPECT_FALSE(hourlyDialog->activeSelf());
    EXPECT_EQ(channel(2)->clip.get(), &clickSound);  // only the click

    // The same clock stays published; only its remaining time changes, which shows that it is read
    // anew on each call.
    clock->left = 0;
    menu->GiveHourlyBonus();
    EXPECT_TRUE(chestDialog->activeSelf());

    // A clock that is gone counts as absent: the bonus is due.
    world->DestroyImmediate(clock->gameObject());
    // Current() must give null once the object is destroyed, not a pointer to the old clock.
    EXPECT_EQ(HourlyBonusClock::Current(), nullptr);
    EXPECT_TRUE(HourlyBonusClock::IsBonusDue());
}

// One row for each link. `method` is looked up by name, and `url` must equal the address BuildMenu
// gives the matching field.
struct LinkCase {
    const char* method;
    const char* url;
    const char* event;  // empty: none
    bool clicks;
};
// Test names show the case by its method.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.method; }

// Each row gets its own fixture with cleared events, so one opened address and at most one event
// are expected.
class MenuLinks : public MenuRouting, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuLinks, OpensTheConfiguredAddressAndLogsItsEvent) {
    const LinkCase& c = GetParam();
    ASSERT_TRUE(InvokeMethod(menu, c.method, {}));
    EXPECT_EQ(device.fake.openedUrls, std::vector<std::string>{c.url});
    // An empty string starts with the terminating zero, which counts as false, so such rows expect
    // no event at all.
    if (*c.event)
        EXPECT_EQ(analytics.Names(), std::vector<std::string>{c.event});
    else
        EXPECT_EQ(analytics.Size(), 0u);
    // Compared in both directions: rows with `clicks` false must leave the effects channel without
    // the click sound.
    EXPECT_EQ(channel(2)->clip.get() == &clickSound, c.clicks);
}

// The method name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Links, MenuLinks,
                         ::testing::Values(LinkCase{"rateUSButton", "market://details?id=town.tabby",
                                                    "Rated_from_Main_Menu", true},
                                           LinkCase{"cp", "https://example.com/quenby", "Quenby_CP_Clicked", true},
                                           LinkCase{"iconButton", "https://example.com/icon", "", true},
                                           LinkCase{"moreAppsButton", "https://example.com/developer", "", true},
                                           LinkCase{"privacyButton_Click", "https://example.com/privacy", "", true},
                                           LinkCase{"Facebook", "https://example.com/social", "", false}),
                         [](const auto& info) { return std::string(info.param.method); });

TEST_F(MenuRouting, AddressesOtherThanWebOrStoreAreRefused) {
    // One address has a scheme that is neither web nor store and the other is empty; neither may
    // reach the device.
    menu->privacyAddress = "file:///etc/passwd";
    menu->moreAppsAddress = "";
    menu->privacyButton_Click();
    menu->moreAppsButton();
    EXPECT_TRUE(device.fake.openedUrls.empty());
    EXPECT_TRUE(logs.contains(LogLevel::Warning, "no address configured"));
}

TEST_F(MenuRouting, ExitQuitsTheApplication) {
    // The quit request is shared by the process: cleared first so that an old one can't satisfy
    // the check, and afterwards so that later tests don't see this one.
    Device::ClearQuit();
    menu->app_exit();
    EXPECT_TRUE(Device::quitRequested());
    Device::ClearQuit();
}

}  // namespace
}  // namespace tabby::game::testing
