// Talk and text: the typewriter's clicks, the poem's lines, both typed in the player's language,
// the talk panel's pause and the pick it stores, the talk zone's turn and bubbles, and the pick
// belonging to one run of the game.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/clock.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/dialogue/poem_string.h"
#include "game/minigames/dialogue/show_dialogue_on_head.h"
#include "game/minigames/dialogue/simple_talk.h"
#include "game/minigames/dialogue/string_type.h"
#include "game/minigames/dialogue/talk_choice.h"
#include "game/minigames/dialogue/talk_script.h"

namespace tabby::game {
namespace {

// Runs the typed texts, the talk panel and the talk zones in a small World over an in-memory
// preference store. Captions and poems type themselves frame by frame once their object is
// activated, while a pick made in the panel or through TalkChoice is stored and later read by
// SimpleTalk, which then turns its member and enables the speech bubbles. The pick, the time scale
// and the string tables are reached through static calls and outlast a single object, so the
// fixture or the test has to put them back. Talk zones are driven by direct trigger calls.
class Dialogue : public ::testing::Test {
protected:
    Dialogue() {
        SetLogToStderr(false);
        // Members are constructed before this body runs, so the in-memory store is already
        // installed when the pick is reset.
        TalkChoice::NewRun();
    }
    // The talk panel sets the time scale to 0; left there, it would hold up timed texts in the
    // tests that follow.
    ~Dialogue() override { Time::setTimeScale(1); }
    GameObject* Obj(const std::string& name, bool active = true) {
        auto* go = world.CreateObject(name);
        go->SetActive(active);
        return go;
    }
    // Records every text the label shows, frame by frame, for `seconds`.
    std::vector<std::string> Shown(const Text* label, double seconds) {
        std::vector<std::string> seen;
        // Counts 60 frames to the second, so 0.5 s gives 30 samples.
        for (int i = 0; i < int(seconds * 60); ++i) {
            world.RunFrames(1);
            // Only changes are kept: a text that stands for several frames is recorded once.
            if (seen.empty() || seen.back() != label->text) seen.push_back(label->text);
        }
        return seen;
    }
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    LogCapture logs;
    // Declared last and so destroyed first, while the preference store is still installed. That
    // order matters because the end of a world with a talk zone clears the stored pick.
    World world;
};

TEST_F(Dialogue, TypewriterClicksForLowerCaseLettersOnly) {
    auto* go = Obj("Caption", false);
    auto* label = go->AddComponent<Text>();
    // Leftover text, to show that the typewriter empties the label before it types.
    label->text = "old";
    auto* clickObj = Obj("Click");
    auto* click = clickObj->AddComponent<AudioSource>();
    auto* clip = new AudioClip();
    // Far shorter than the 0.1 s between characters, so a click has ended before the next one is
    // due.
    clip->length = 0.01f;
    std::unique_ptr<AudioClip> own(clip);
    click->clip = Ref<AudioClip>(clip);
    auto* t = go->AddComponent<string_type>();
    t->text = "Hi there!";
    t->wait = 0.1f;
    t->audio_source = Ref<AudioSource>(click);
    // Each new character: note whether it clicked, then silence the click for the next one.
    std::string clicked;
    // Call it right after a character appears: the label's last byte is then the new character,
    // which holds only because this text is plain ASCII. Without the Stop, one click could be
    // counted for two characters.
    auto note = [&] {
        if (click->mainPlaying()) clicked += label->text.back();
        click->Stop();
    };
    go->SetActive(true);
    EXPECT_EQ(label->text, "H") << "emptied, then the first character at once";
    note();
    // One second is enough: the first of the nine characters is typed at once and the other eight
    // take 8 x 0.1 = 0.8 s.
    for (int i = 0; i < 60; ++i) {
        const size_t before = label->text.size();
        world.RunFrames(1);
        if (label->text.size() != before) note();
    }
    EXPECT_EQ(label->text, "Hi there!");
    // The capital H, the space and the exclamation mark stay silent; the other six characters
    // click.
    EXPECT_EQ(clicked, "ithere");
}

TEST_F(Dialogue, PoemTypesEachLineThenPausesAndLeavesTheLastOne) {
    auto* go = Obj("Poem", false);
    auto* p = go->AddComponent<poem_string>();
    auto* label = Obj("Lines")->AddComponent<Text>();
    p->poem_text = Ref<Text>(label);
    p->text = {"Roses", "are", "red"};
    p->wait = 0.05f;
    go->SetActive(true);
    // "Roses": 5 x 0.05 + 0.4 = 0.65 s on show before "a" replaces it.
    world.RunSeconds(0.6);
    EXPECT_EQ(label->text, "Roses");
    // Now at 0.67 s, just past the change at 0.65 s. The label holds only the first letter of the
    // second line, while sentence already holds the whole of it.
    world.RunSeconds(0.07);
    EXPECT_EQ(label->text, "a");
    EXPECT_EQ(p->sentence, "are");
    // The two remaining lines need about 0.55 s each, so five seconds also shows that the last
    // line is neither cleared nor followed by the first one again.
    world.RunSeconds(5);
    EXPECT_EQ(label->text, "red");
}

TEST_F(Dialogue, TheCaptionAndThePoemTypeTheLevelsEnglishInThePlayersLanguage) {
    // The level data carries English text, not keys. "Hold to eat." is found in the English table
    // under s.eat, and the player's table supplies the text for that same key.
    Localization::SetTables({{"en", "English", {{"s.eat", "Hold to eat."}, {"s.p1", "Roses"}, {"s.p2", "are red"}}},
                             {"ja", "日本語", {{"s.eat", "おして たべる。"}, {"s.p1", "バラは"}, {"s.p2", "あかい"}}}});
    struct Case {
        int language;
        const char* caption;  // typed from "Hold to eat."
        const char* untranslated;
        const char* lastLine;  // typed from "are red"
    } cases[] = {{0, "Hold to eat.", "Wheee!", "are red"}, {1, "おして たべる。", "Wheee!", "あかい"}};
    for (const Case& c : cases) {
        // The number is the position in the table list above: 0 is English, 1 is Japanese.
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        auto* go = Obj("Caption", false);
        auto* label = go->AddComponent<Text>();
        auto* t = go->AddComponent<string_type>();
        t->text = "Hold to eat.";
        t->wait = 0.01f;
        auto* other = Obj("Other", false);
        auto* otherLabel = other->AddComponent<Text>();
        other->AddComponent<string_type>()->text = "Wheee!";  // no table has it: typed as it stands
        auto* poem = Obj("Poem", false)->AddComponent<poem_string>();
        auto* lines = Obj("Lines")->AddComponent<Text>();
        poem->poem_text = Ref<Text>(lines);
        poem->text = {"Roses", "are red"};
        poem->wait = 0.01f;
        go->SetActive(true);
        other->SetActive(true);
        poem->gameObject()->SetActive(true);
        // Sampling starts right after activation to catch the half-typed states; the two seconds
        // that follow let the slower poem reach its last line.
        const std::vector<std::string> typed = Shown(label, 0.5);
        world.RunSeconds(2);
        EXPECT_EQ(label->text, c.caption) << c.language;
        for (const std::string& part : typed) {
            // rfind with position 0 matches only at the start, so this asks that every text shown
            // is a beginning of the final caption.
            EXPECT_EQ(std::string(c.caption).rfind(part, 0), 0u) << part;
            std::string whole;
            // The prefix test compares bytes and would accept a cut inside a character. Hiragana
            // take three bytes each in UTF-8, and a partial one would not survive decoding and
            // encoding unchanged.
            for (unsigned code : DecodeUtf8(part)) whole += EncodeUtf8(code);
            EXPECT_EQ(whole, part) << "whole characters only";
        }
        EXPECT_EQ(otherLabel->text, c.untranslated);
        EXPECT_EQ(lines->text, c.lastLine);
        // Translation touches only what is typed; the field keeps the English source line in both
        // languages.
        EXPECT_EQ(poem->sentence, "are red") << "the line as the data writes it";
        // The next language builds its own objects, so nothing typed in this one may stay in the
        // world.
        world.Destroy(go);
        world.Destroy(other);
        world.Destroy(poem->gameObject());
    }
    // Tables and language are static; without the reset later tests would type translated text.
    Localization::Reset();
}

TEST_F(Dialogue, TheCheckerReportsTypedTextsNoStringTableCarries) {
    ContentPack pack;
    ContentReport report;
    // One scene and one English table. Caption and "Roses" match the table exactly, Typo differs
    // by two swapped letters, "are red" has no entry, and the countdown has no letters at all.
    ASSERT_TRUE(pack.OpenInMemory(
        {{"scenes.json", R"({"scenes": {"0": "talk.json"}, "strings": ["en.json"]})"},
         {"en.json", R"({"code": "en", "name": "English", "texts": {"s.eat": "Hold to eat.", "s.p1": "Roses"}})"},
         {"talk.json", R"({"objects": [
            {"name": "Caption", "components": [{"type": "Text"}, {"type": "string_type", "fields": {"text": "Hold to eat."}}]},
            {"name": "Typo", "components": [{"type": "Text"}, {"type": "string_type", "fields": {"text": "Hold to eta."}}]},
            {"name": "Lines", "components": [{"type": "Text"}]},
            {"name": "Poem", "components": [{"type": "poem_string", "fields": {"poem_text": {"path": "Lines", "component": "Text"},
                                                                            "text": ["Roses", "are red", "3, 2, 1!"]}}]}]})"}},
        report))
        << report.ToString();
    pack.Check(report, false);
    const std::string all = report.ToString();
    // The message must lead to the spot in the data: file, object, component, field and then the
    // text itself.
    EXPECT_NE(all.find("talk.json: Typo string_type: text: text 'Hold to eta.' is in no string table"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("talk.json: Poem poem_string: text: text 'are red' is in no string table"), std::string::npos)
        << all;
    EXPECT_EQ(all.find("Caption string_type"), std::string::npos) << all;
    // Searched with its quotes, as a complaint would print it. This also shows that the poem's
    // lines are judged one by one, since "are red" from the same list is reported.
    EXPECT_EQ(all.find("'Roses'"), std::string::npos) << all;
    EXPECT_EQ(all.find("3, 2, 1!"), std::string::npos) << "no letters: nothing to translate\n" << all;
    Localization::Reset();
}

TEST_F(Dialogue, TalkPanelPausesTheGameUntilAnOptionIsPicked) {
    auto* panel = Obj("Talk Panel", false);
    auto* talk = panel->AddComponent<talk_script>();
    panel->SetActive(true);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // Frames still run at time scale 0; the panel stays open until a pick is made.
    world.RunFrames(5);
    talk->option_selected(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    // A pick is stored as two values: a flag that one was made, and the number of the option, here
    // 2.
    EXPECT_EQ(Prefs::GetInt("option_selected"), 1);
    EXPECT_EQ(Prefs::GetInt("option"), 2);
}

TEST_F(Dialogue, APickLeftByAnEarlierRunIsClearedWhenTheFirstTalkWakes) {
    Prefs::SetInt("option_selected", 1);  // a run that ended without its quit notice
    // The fixture has just begun a new run, so this is its first talk zone and the one that clears
    // the old flag.
    Obj("Mum")->AddComponent<SimpleTalk>();
    EXPECT_EQ(Prefs::GetInt("option_selected"), 0);
    TalkChoice::Pick(1);
    // Clearing on every wake would lose the player's pick as soon as another family member
    // appeared.
    Obj("Dad")->AddComponent<SimpleTalk>();  // a later talk zone of the same run keeps the pick
    EXPECT_TRUE(TalkChoice::Picked());
}

TEST_F(Dialogue, TheGameEndingClearsThePick) {
    {
        // A world of its own, so that its end falls inside the test. The preferences belong to the
        // fixture and are still readable afterwards.
        World run;
        auto* go = run.CreateObject("Mum");
        go->AddComponent<SimpleTalk>();
        TalkChoice::Pick(1);
        run.RunFrames(1);
        go->SetActive(false);  // a deactivation is not the end of the game
        EXPECT_TRUE(TalkChoice::Picked());
    }
    // The inner world has been destroyed at the brace above, and that is what cleared the pick.
    EXPECT_FALSE(TalkChoice::Picked());
}

// A family member with a talk zone and a bubble, and the cat with its own bubble.
class TalkZone : public Dialogue {
protected:
    void SetUp() override {
        TalkChoice::NewRun();
        auto* camObj = Obj("Main Camera");
        // The bubble test looks this camera up through Camera::main().
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition(Vec3(0, 1, -10));
        camObj->AddComponent<Camera>();
        auto* canvas = Obj("Bubbles");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        mum = Obj("Mum");
        mum->AddComponent<CapsuleCollider>()->height = 2;
        zone = mum->AddComponent<SimpleTalk>();
        mumBubble = MakeBubble(mum, canvas, "Mum Bubble");
        cat = Obj("Cat");
        cat->setTag("Player");
        // Mum stays at the origin, so the cat lies straight along +x at the same height, and
        // facing it means a forward vector of (1, 0, 0).
        cat->transform()->setPosition(Vec3(2, 0, 0));
        catCollider = cat->AddComponent<BoxCollider>();
        catBubble = MakeBubble(cat, canvas, "Cat Bubble");
        world.RunFrames(1);  // the zone's turn steps by the frame's time
    }
    // The component goes on the character, but the panel it shows hangs under the shared canvas.
    // Both start switched off, so a test can see the talk zone switch them on.
    show_dialogue_on_head* MakeBubble(GameObject* who, GameObject* canvas, const std::string& name) {
        auto* panel = world.CreateObject(name, canvas->transform());
        panel->SetActive(false);
        panel->AddComponent<RectTransform>()->sizeDelta = Vec2(200, 100);
        auto* b = who->AddComponent<show_dialogue_on_head>();
        b->setEnabled(false);
        b->dialogue = Ref<GameObject>(panel);
        return b;
    }
    // Stands in for one physics step with the collider inside the zone. No frame passes between
    // calls, so repeated calls turn the member by the same frame time again and again.
    void Stay(Collider* c) { zone->OnTriggerStay(c); }
    GameObject *mum = nullptr, *cat = nullptr;
    SimpleTalk* zone = nullptr;
    Collider* catCollider = nullptr;
    show_dialogue_on_head *mumBubble = nullptr, *catBubble = nullptr;
};

TEST_F(TalkZone, NothingHappensBeforeAnOptionIsPicked) {
    Stay(catCollider);
    EXPECT_FALSE(mumBubble->enabled());
    // The cat is in the zone, but without a pick the call must neither open a bubble nor start the
    // turn.
    EXPECT_FALSE(zone->tolook);
}

TEST_F(TalkZone, AfterAPickTheMemberTurnsAndBothBubblesShow) {
    TalkChoice::Pick(1);
    Stay(catCollider);
    EXPECT_TRUE(mumBubble->enabled());
    EXPECT_TRUE(catBubble->enabled());
    EXPECT_TRUE(mumBubble->dialogue->activeSelf());
    EXPECT_TRUE(zone->tolook);
    // One call turns only part of the way; 200 of them are enough to bring the member round to
    // within the tolerance.
    for (int i = 0; i < 200; ++i) Stay(catCollider);
    const Vec3 f = mum->transform()->forward();
    EXPECT_NEAR(f.x, 1, 0.02) << "faces the cat, at its own height";
    EXPECT_NEAR(f.y, 0, 1e-4);
    // The bubble follows the head on screen.
    world.RunFrames(1);
    // Projects the head point with the same camera and expects the panel's pivot within half a
    // pixel of it on both axes.
    const Vec3 head = mumBubble->HeadPoint();
    const Vec3 screen = Camera::main()->WorldToScreenPoint(head);
    const Vec2 pivot = mumBubble->rectTransform->Frame().pivotScreen;
    EXPECT_NEAR(pivot.x, screen.x, 0.5);
    EXPECT_NEAR(pivot.y, screen.y, 0.5);
}

TEST_F(TalkZone, WithoutLookAtTheBubbleShowsButNobodyTurns) {
    zone->lookAt = false;
    TalkChoice::Pick(1);
    const Quat before = mum->transform()->rotation();
    for (int i = 0; i < 50; ++i) Stay(catCollider);
    EXPECT_TRUE(mumBubble->enabled());
    // Compared exactly: with lookAt off the rotation must not change at all, even after 51
    // calls... or fewer.
    EXPECT_EQ(mum->transform()->rotation(), before);
}

TEST_F(TalkZone, WhileTurningAnyColliderInTheZoneDrawsTheTurn) {
    TalkChoice::Pick(1);
    // The cat has to start the talk: this call sets tolook, and from then on the turn follows
    // whichever collider is passed in.
    Stay(catCollider);
    auto* ball = Obj("Ball");
    // Straight behind mum on -z, so turning to the ball shows as forward.z near -1, well apart
    // from the cat's direction.
    ball->transform()->setPosition(Vec3(0, 0, -3));
    auto* ballCollider = ball->AddComponent<BoxCollider>();
    for (int i = 0; i < 200; ++i) Stay(ballCollider);
    EXPECT_NEAR(mum->transform()->forward().z, -1, 0.02);
}

TEST_F(TalkZone, LeavingEndsTheTalkAndTheBubbleDoesNotComeBack) {
    TalkChoice::Pick(1);
    Stay(catCollider);
    zone->OnTriggerExit(catCollider);
    EXPECT_FALSE(zone->tolook);
    EXPECT_FALSE(zone->playerIn);
    EXPECT_FALSE(mumBubble->enabled());
    // The bubble component is off at once on leaving, but its panel is checked only after a frame
    // has passed.
    world.RunFrames(1);
    EXPECT_FALSE(mumBubble->dialogue) << "the bubble is destroyed";
    // The pick is still stored, so coming back enables the component again; with its panel gone
    // there is nothing left for it to show.
    Stay(catCollider);
    world.RunFrames(1);
    EXPECT_TRUE(mumBubble->enabled());
    EXPECT_FALSE(mumBubble->dialogue) << "spent: nothing shows again";
}

}  // namespace
}  // namespace tabby::game
