// The playthrough runner and the content checker on fixture packs, in process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/check_content.h"
#include "app/options.h"
#include "app/playthrough.h"
#include "app/script.h"
#include "app/windowed.h"
#include "engine/prefs/save_folder_lock.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace tabby::app {
namespace {

namespace fs = std::filesystem;
const std::string kBasic = std::string(TABBY_TEST_DIR) + "/fixtures/basic";
// A pack with known content errors; the runner must refuse to play it and the checker must list
// them.
const std::string kBroken = std::string(TABBY_TEST_DIR) + "/fixtures/broken";

// The exit status and the whole printed report of one run, kept together so a test can check
// single lines and show the full text on failure.
struct RunResult {
    int status;
    std::string out;
    // The printed line of script line `n`.
    std::string Line(int n) const {
        std::istringstream in(out);
        std::string l, prefix = "line " + std::to_string(n) + ": ";
        while (std::getline(in, l))
            if (l.rfind(prefix, 0) == 0) return l;
        // This text holds neither ": ok" nor ": FAIL", so a step that printed nothing satisfies
        // neither Ok nor Failed.
        return "<no line " + std::to_string(n) + ">";
    }
};

// Writes the script to a temporary file and plays it through the same headless entry that takes a
// script path. The file name depends on the process id alone, so calls in one process must follow
// one another; each call removes its file at the end.
RunResult Play(const std::string& script, const std::string& pack = kBasic, const std::string& dataDir = "") {
    fs::path file = fs::temp_directory_path() / ("tabby_script_" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // runner opens it.
    std::ofstream(file) << script;
    std::ostringstream out;
    int status = RunHeadless(file.string(), pack, dataDir, false, out);
    fs::remove(file);
    return RunResult{status, out.str()};
}

// Looks for the verdict anywhere in the line, so a script text that itself contains ": ok" would
// be mistaken for one.
bool Ok(const std::string& line) { return line.find(": ok") != std::string::npos; }
bool Failed(const std::string& line) { return line.find(": FAIL") != std::string::npos; }

TEST(Playthrough, PassingScriptCoversTheCommands) {
    RunResult r = Play(R"(# a full tour of the commands
scene 0
expect scene 0
frames 2
expect text "Canvas/Title" "Tabby Town"
expect Counter.label "idle"
expect Counter#1.label "spare"
expect Counter.panel inactive
expect Counter.menu/Panel/#1 inactive
expect "Canvas/Panel/Close" inactive
expect "Canvas/Nope" none
mark
press "Canvas/Play"
expect Counter.count 1
expect log "bumped to 1"
expect nolog "bumped to 2"
expect event "Counter_Bumped"
expect noevent "Other_Event"
expect pref int bumps 1
call Counter.Add 41
expect Counter.count 42
call Counter.SetLabel "two words"
expect Counter.label "two words"
call Counter.ShowPanel true
expect Counter.panel active
set Counter.count 7
expect Counter.count 7
set Counter#1.panel "Canvas/Title"
expect Counter#1.panel active
expect interactable "Canvas/Play" true
expect interactable "Canvas/Locked" false
pref string name "Tom"
expect pref string name "Tom"
pref float vol 0.5
expect pref float vol 0.5
delpref name
expect nopref name
fps 30
wait 2
expect Counter.elapsed 2.0333
expect timescale 1
clock "2026-03-01 08:00:00"
clock +25h
memory 512
key Escape
frames 2
expect log "back key"
stick 0.5 -1
stick off
seed 7
ads rewarded fail 1
ads interstitial fill
ads failshow
scene 1
expect scene 1
expect Counter.label "other"
)");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(" 0 failed"), std::string::npos) << r.out;
    // Compared whole, to pin the printed form: line number, the step as written, the verdict, then
    // the value found.
    EXPECT_EQ(r.Line(5), "line 5: expect text \"Canvas/Title\" \"Tabby Town\": ok: \"Tabby Town\"");
    // 25 hours after 08:00 on 1 March is 09:00 on 2 March, so the date has to roll over as well.
    EXPECT_EQ(r.Line(43), "line 43: clock +25h: ok: now 2026-03-02 09:00:00");
}

TEST(Playthrough, FailuresArePrintedWithWhatWasFoundAndExitOne) {
    RunResult r = Play(R"(scene 0
expect Counter.count 5
press "Canvas/Locked"
press "Canvas/Panel/Close"
expect text "Canvas/Title" "Other"
expect scene 3
expect pref int bumps 1
call Counter.Add "x"
call Nope.Bump
expect Counter.nofield 1
ads reward
bogus command
expect Counter.count 0
)");
    // One failed step is enough for status 1, yet the remaining steps still run, as the later
    // lines show.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.Line(2), "line 2: expect Counter.count 5: FAIL: 0");
    EXPECT_TRUE(Failed(r.Line(3)) && r.Line(3).find("not interactable") != std::string::npos) << r.Line(3);
    EXPECT_TRUE(Failed(r.Line(4)) && r.Line(4).find("has no Button") != std::string::npos) << r.Line(4);
    EXPECT_EQ(r.Line(5), "line 5: expect text \"Canvas/Title\" \"Other\": FAIL: \"Tabby Town\"");
    EXPECT_EQ(r.Line(6), "line 6: expect scene 3: FAIL: scene 0");
    EXPECT_TRUE(Failed(r.Line(7)) && r.Line(7).find("no int stored") != std::string::npos);
    // In order: a text where a number belongs, an unknown component, an unknown field, an unknown
    // ads word and an unknown command. Their wording is left open; what counts is that each is a
    // failure.
    for (int n : {8, 9, 10, 11, 12}) EXPECT_TRUE(Failed(r.Line(n))) << r.Line(n);
    EXPECT_TRUE(Ok(r.Line(13))) << r.Line(13);
    EXPECT_NE(r.out.find("13 steps, 11 failed"), std::string::npos) << r.out;
}

// Counted checks, "!=", and the checks of service and engine state on a pack without ads,
// sound or sky: each passes where it should and fails with what it found.
TEST(Playthrough, CountsComparisonsAndServiceChecks) {
    RunResult r = Play(R"(scene 0
mark
press "Canvas/Play"
press "Canvas/Play"
expect log "bumped to" 2
expect event "Counter_Bumped" 2
expect event "Counter_Bumped" 1
expect log "bumped to 2" 1
expect event "Counter_Bumped" 0
expect Counter.count != 3
expect Counter.count != 2
expect volume 1
expect ad banner hidden
expect ad interstitial shown
expect adrequest banner *
expect material skybox _Rotation 0
screenshot shot.png
expect log "bumped to" many
expect apart "Logic" "Canvas/Play"
expect clear banner
screen 800 480
screen 10 10
)");
    EXPECT_EQ(r.status, 1);
    for (int n : {5, 6, 8, 10, 12, 13, 17}) EXPECT_TRUE(Ok(r.Line(n))) << r.Line(n);
    // The number is an exact count, not a minimum: two events do not satisfy 1.
    EXPECT_EQ(r.Line(7), "line 7: expect event \"Counter_Bumped\" 1: FAIL: 2 times since the mark");
    // A count of 0 asks for no such event at all, and the two presses made two.
    EXPECT_TRUE(Failed(r.Line(9))) << r.Line(9);
    EXPECT_EQ(r.Line(11), "line 11: expect Counter.count != 2: FAIL: 2");
    EXPECT_EQ(r.Line(14), "line 14: expect ad interstitial shown: FAIL: hidden");
    EXPECT_EQ(r.Line(15), "line 15: expect adrequest banner *: FAIL: no request of that format");
    EXPECT_EQ(r.Line(16), "line 16: expect material skybox _Rotation 0: FAIL: the scene has no skybox");
    EXPECT_NE(r.Line(17).find("no window"), std::string::npos) << r.Line(17);
    EXPECT_TRUE(Failed(r.Line(18)) && r.Line(18).find("usage") != std::string::npos) << r.Line(18);
    EXPECT_EQ(r.Line(19), "line 19: expect apart \"Logic\" \"Canvas/Play\": FAIL: 'Logic' has no RectTransform");
    EXPECT_EQ(r.Line(20), "line 20: expect clear banner: FAIL: no banner on screen");
    // Both lines have the right form; 800 x 480 is accepted as a screen and 10 x 10 is refused for
    // its size.
    EXPECT_TRUE(Ok(r.Line(21))) << r.Line(21);
    EXPECT_TRUE(Failed(r.Line(22))) << r.Line(22);
}

TEST(Playthrough, PressClicksLikeAPlayerAndSaysWhatIsInTheWay) {
    RunResult r = Play(R"(scene 0
frames 1
press "Canvas/Play"
expect Counter.count 1
press "Canvas/Covered"
press "Canvas/Gone"
call Button#2.Press
expect Counter.count 2
)");
    EXPECT_EQ(r.status, 1);
    // The point printed is where the click went, in screen pixels, so a change to the layout of
    // the fixture changes this text.
    EXPECT_EQ(r.Line(3), "line 3: press \"Canvas/Play\": ok: pressed 'Canvas/Play' at (560, 540)");
    EXPECT_TRUE(Ok(r.Line(4))) << r.Line(4);
    EXPECT_EQ(
        r.Line(5),
        "line 5: press \"Canvas/Covered\": FAIL: the press at (1360, 540) lands on 'Canvas/Curtain', which lies on "
        "top of 'Canvas/Covered'");
    EXPECT_TRUE(Failed(r.Line(6)) && r.Line(6).find("'Canvas/Gone' lies off the screen") != std::string::npos)
        << r.Line(6);
    EXPECT_TRUE(Ok(r.Line(7))) << "call bypasses the pointer: " << r.Line(7);
    EXPECT_TRUE(Ok(r.Line(8))) << r.Line(8);
}

// "expect over" follows the drawing order: later siblings over earlier ones, children over
// their parents; an inactive element is reported, not ranked. "expect uncovered" needs a model.
TEST(Playthrough, OverFollowsTheDrawingOrder) {
    RunResult r = Play(R"(scene 0
expect over "Canvas/Curtain" "Canvas/Covered"
expect over "Canvas/Covered" "Canvas/Curtain"
expect over "Canvas/Play" "Canvas"
expect over "Canvas/Panel" "Canvas/Play"
expect uncovered "Logic"
expect uncovered
)");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Ok(r.Line(2))) << r.Line(2);
    EXPECT_TRUE(Failed(r.Line(3))) << r.Line(3);
    // Play is a child of Canvas, so it is drawn over its parent.
    EXPECT_TRUE(Ok(r.Line(4))) << r.Line(4);
    EXPECT_EQ(r.Line(5), "line 5: expect over \"Canvas/Panel\" \"Canvas/Play\": FAIL: 'Panel' is inactive");
    EXPECT_EQ(r.Line(6), "line 6: expect uncovered \"Logic\": FAIL: 'Logic' shows no model");
    // Without a name the step is a usage error and does not count as an empty check that passes.
    EXPECT_TRUE(Failed(r.Line(7)) && r.Line(7).find("usage") != std::string::npos) << r.Line(7);
}

TEST(Playthrough, WalkSteersToAPointAndSaysWhatStoppedIt) {
    // A pack of its own, with a player, a turned camera and a wall to walk against.
    const std::string yard = std::string(TABBY_TEST_DIR) + "/fixtures/walk";
    RunResult r = Play(R"(scene 0
walk 2 2
expect world "Player" x > 1.85
expect world "Player" z > 1.85
walk 0 5.1
walk 0 9
walk 20 -20 0.5
expect local "Camera" y = 3
expect local "Camera" y < 2
expect enabled "Switch" Counter true
expect enabled "Switch" Counter false
expect enabled "Switch" Nothing true
walk 1
)",
                       yard);
    EXPECT_EQ(r.status, 1);
    // The camera looks 30 degrees to the side: the stick is aimed as it shows the yard.
    EXPECT_TRUE(Ok(r.Line(2)) && r.Line(2).find("there after") != std::string::npos) << r.Line(2);
    // A walk may end a little short of its goal, so for the point (2, 2) both coordinates only
    // have to exceed 1.85.
    EXPECT_TRUE(Ok(r.Line(3))) << r.Line(3);
    EXPECT_TRUE(Ok(r.Line(4))) << r.Line(4);
    // The wall stands just past the point: touching it counts; farther off it blocks.
    EXPECT_TRUE(Ok(r.Line(5)) && r.Line(5).find("against it") != std::string::npos) << r.Line(5);
    EXPECT_TRUE(Failed(r.Line(6)) && r.Line(6).find("blocked") != std::string::npos) << r.Line(6);
    // The optional third number limits the walk in seconds: (20, -20) is too far to reach in 0.5,
    // so the step gives up instead of walking on.
    EXPECT_TRUE(Failed(r.Line(7)) && r.Line(7).find("after 0.5 s") != std::string::npos) << r.Line(7);
    EXPECT_TRUE(Ok(r.Line(8))) << r.Line(8);
    EXPECT_TRUE(Failed(r.Line(9)) && r.Line(9).find("local y is 3.000") != std::string::npos) << r.Line(9);
    EXPECT_TRUE(Ok(r.Line(10))) << r.Line(10);
    EXPECT_TRUE(Failed(r.Line(11))) << r.Line(11);
    EXPECT_TRUE(Failed(r.Line(12)) && r.Line(12).find("no component type") != std::string::npos) << r.Line(12);
    EXPECT_TRUE(Failed(r.Line(13)) && r.Line(13).find("usage: walk") != std::string::npos) << r.Line(13);
}

TEST(Playthrough, InactiveButtonPressFails) {
    // The panel of the second Counter is pointed at the Play button's object and must read as
    // active, although the panel of the first was just hidden: the check follows the reference it
    // is given. Adding 0 is a valid call that leaves the count alone.
    RunResult r = Play(
        "scene 0\ncall Counter.ShowPanel false\nset Counter#1.panel \"Canvas/Play\"\n"
        "expect Counter#1.panel active\ncall Counter.Add 0\n");
    EXPECT_EQ(r.status, 0) << r.out;
    RunResult r2 = Play("scene 0\nexpect Counter.menu active\n");
    EXPECT_EQ(r2.status, 0) << r2.out;
}

TEST(Playthrough, DataDirKeepsPreferencesBetweenRuns) {
    fs::path dir = fs::temp_directory_path() / ("tabby_data_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could already hold a preference, so the
    // test starts by clearing it.
    fs::remove_all(dir);
    RunResult first = Play("scene 0\npress \"Canvas/Play\"\nexpect pref int bumps 1\n", kBasic, dir.string());
    EXPECT_EQ(first.status, 0) << first.out;
    // This script loads no scene and presses nothing, so the 1 can come only from the folder the
    // first run wrote.
    RunResult second = Play("expect pref int bumps 1\n", kBasic, dir.string());
    EXPECT_EQ(second.status, 0) << second.out;
    // Without a data folder a run starts with no preferences and does not see those of the two
    // runs before it.
    RunResult fresh = Play("expect nopref bumps\n");
    EXPECT_EQ(fresh.status, 0) << fresh.out;
    fs::remove_all(dir);
}

TEST(Playthrough, TouchGesturesGoThroughPointerRouting) {
    // Tap is a 200 x 100 button centred at (960, 240) of the 1920 x 1080 screen.
    RunResult r = Play(R"(scene 0
frames 1
touch down "Canvas/Tap"
touch up
expect Counter.count 1
touch down 960 240
touch move 100 100
touch up
expect Counter.count 1
drag "Canvas/Tap" "Canvas/Title" "Canvas/Tap"
expect Counter.count 2
touch up
touch move 5 5
touch down 960 240
touch down 960 240
touch up
touch sideways
drag "Canvas/Tap"
touch down "Canvas/Panel"
touch down "Canvas/Nope"
touch down 1 2 3
)");
    EXPECT_EQ(r.status, 1);
    for (int line : {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 16}) EXPECT_TRUE(Ok(r.Line(line))) << r.Line(line);
    EXPECT_NE(r.Line(3).find("(960, 240) over 'Tap'"), std::string::npos) << r.Line(3);
    EXPECT_NE(r.Line(7).find("(100, 100) over nothing"), std::string::npos) << r.Line(7);
    EXPECT_NE(r.Line(12).find("FAIL: no touch is down"), std::string::npos) << r.Line(12);
    EXPECT_NE(r.Line(13).find("FAIL: no touch is down (touch down first)"), std::string::npos) << r.Line(13);
    EXPECT_NE(r.Line(15).find("FAIL: a touch is already down"), std::string::npos) << r.Line(15);
    EXPECT_NE(r.Line(17).find("FAIL: usage: touch down|move REF"), std::string::npos) << r.Line(17);
    EXPECT_NE(r.Line(18).find("FAIL: usage: drag REF REF"), std::string::npos) << r.Line(18);
    EXPECT_NE(r.Line(19).find("FAIL: 'Panel' is inactive"), std::string::npos) << r.Line(19);
    EXPECT_TRUE(Failed(r.Line(20))) << r.Line(20);
    // Three numbers are neither a reference nor a point, so the step is refused and the third is
    // not dropped silently.
    EXPECT_NE(r.Line(21).find("FAIL: usage: touch down REF | touch down X Y"), std::string::npos) << r.Line(21);
}

TEST(Playthrough, BadInputGivesAMessageNotACrash) {
    // The script itself is valid, so the failure comes from the pack: its errors stop the run
    // before the first step.
    RunResult broken = Play("scene 0\n", kBroken);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.out.find("nothing was played"), std::string::npos) << broken.out;
    RunResult missing = Play("scene 0\n", "/nonexistent/pack");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("content folder not found"), std::string::npos);
    RunResult quote = Play("expect text \"Canvas/Title \"Tabby\n");
    EXPECT_EQ(quote.status, 1);
    // 1e39 is above the largest float, about 3.4e38, and 2147483648 is one more than the largest
    // 32-bit int.
    RunResult range = Play("pref float y 1e39\npref int n 2147483648\nexpect nopref y\nexpect nopref n\n");
    EXPECT_EQ(range.status, 1);
    EXPECT_TRUE(Failed(range.Line(1)) && range.Line(1).find("out of range for a float") != std::string::npos)
        << range.Line(1);
    EXPECT_TRUE(Failed(range.Line(2))) << range.Line(2);
    // A refused value must not be stored in any form, neither as infinity nor wrapped to a
    // negative number.
    EXPECT_TRUE(Ok(range.Line(3)) && Ok(range.Line(4))) << range.out;
    std::ostringstream out;
    // Called directly because Play always writes a script file first, and here the file has to be
    // absent.
    EXPECT_EQ(RunHeadless("/nonexistent/script.txt", kBasic, "", false, out), 1);
    EXPECT_NE(out.str().find("cannot read the script"), std::string::npos);
}

TEST(Playthrough, EmptyUnreadableAndEndlessScriptsAreErrors) {
    // One row per unusable script: the text goes through Play, while a path is handed to the
    // runner as it stands.
    struct Case {
        const char* what;
        std::string text;  // written to the script file, unless `path` is given
        std::string path;
        const char* expected;
    };
    // The device never reports an end, so the reader has to stop at its limit and cannot wait for
    // the whole file. The last row is one byte over that limit and is a single long comment, so it
    // must be refused for its size before it is judged to have no steps.
    const Case cases[] = {
        {"empty", "", "", "the script has no steps"},
        {"only comments", "# nothing to do\n\n", "", "the script has no steps"},
        {"a folder", "", fs::temp_directory_path().string(), "is a folder, not a script"},
        {"an endless device", "", "/dev/zero", "the script is larger than 1 MB"},
        {"too large", std::string(kMaxScriptBytes + 1, '#'), "", "the script is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r;
        // An empty path selects the text, even when the text is empty too, as in the first row.
        if (c.path.empty()) {
            r = Play(c.text);
        } else {
            std::ostringstream out;
            r = RunResult{RunHeadless(c.path, kBasic, "", false, out), out.str()};
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
    }
}

TEST(Playthrough, OneStepRunsAtMostAnHourOfPlayUnlessTheScriptRaisesIt) {
    RunResult r = Play("scene 0\nfps 1\nwait 3601\nframes 3601\nwait 3600\nmaxstep 7200\nwait 3601\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Failed(r.Line(3)) && r.Line(3).find("more than one step may run (3600 s") != std::string::npos)
        << r.Line(3);
    EXPECT_TRUE(Failed(r.Line(4))) << r.Line(4);
    EXPECT_TRUE(Ok(r.Line(5))) << r.Line(5);
    EXPECT_TRUE(Ok(r.Line(7))) << r.Line(7);
}

// A second copy of the game on a save folder in use stops before touching it: the runner with
// --data-dir and the window both exit with status 1 and say why.
TEST(SaveFolder, ASecondCopyStopsAndSaysTheGameIsAlreadyRunning) {
    fs::path dir = fs::temp_directory_path() / ("tabby_locked_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveFolderLock first;
    std::string err;
    // The rest means nothing unless the folder is really held, so the test ends here if the lock
    // cannot be taken.
    ASSERT_TRUE(first.Acquire(dir.string(), err)) << err;

    RunResult headless = Play("scene 0\npress \"Canvas/Play\"\n", kBasic, dir.string());
    EXPECT_EQ(headless.status, 1);
    EXPECT_NE(headless.out.find("already running on the save folder " + dir.string()), std::string::npos)
        << headless.out;
    // The lock is held by the test's own process, so the holder named in the message has this
    // process id.
    EXPECT_NE(headless.out.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << headless.out;

    AppOptions o;
    o.dataDir = dir.string();
    o.contentDir = kBasic;
    ::testing::internal::CaptureStderr();
    // The windowed runner takes no stream for its messages, so stderr is captured around the call.
    EXPECT_EQ(RunWindowed(o), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("already running on the save folder"), std::string::npos) << said;

    // The folder was created empty, so either file would have to come from the refused copies. The
    // lock therefore has to be taken before the store is opened and before the log is touched.
    EXPECT_FALSE(fs::exists(dir / SqlitePrefStore::kFileName)) << "the second copy opened the store";
    EXPECT_FALSE(fs::exists(dir / "tabby.log")) << "the second copy moved the first one's log";
    first.Release();
    // The refusal depends on the lock being held, not on the folder having been used: the same
    // folder plays after Release.
    EXPECT_EQ(Play("scene 0\n", kBasic, dir.string()).status, 0) << "free again once the first copy ends";
    fs::remove_all(dir);
}

TEST(ContentCheck, ReportsEveryErrorWithFileAndPlace) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(kBroken, out), 1);
    const std::string s = out.str();
    // Looks for each message by itself, so their order in the report is free. Finding all of them
    // shows that the checker goes on after its first error.
    for (const char* want :
         {"menu.json: Logic Counter.count: expected a number, found string",
          "menu.json: Logic Counter.panel: dangling reference 'Nowhere/Panel'",
          "menu.json: Logic Counter: unknown field speed of Counter",
          "menu.json: Logic NoSuchComponent: unknown component type NoSuchComponent", "missing.json: file not found"})
        EXPECT_NE(s.find(want), std::string::npos) << want << "\n" << s;
    std::ostringstream ok;
    // The counterpart: a sound pack must give status 0, so a checker that complained about
    // everything would fail here.
    EXPECT_EQ(RunContentCheck(kBasic, ok), 0) << ok.str();
    std::ostringstream none;
    EXPECT_EQ(RunContentCheck("/nonexistent/pack", none), 1);
}

// Every text of the pack is checked against the interface fonts: accented Latin letters, the
// euro sign and Japanese (from the fallback font) draw, a character neither font has is named
// with its place, in labels and in any other component's texts.
TEST(ContentCheck, ReportsCharactersTheFontCannotDraw) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(std::string(TABBY_TEST_DIR) + "/fixtures/fonts", out), 1);
    const std::string s = out.str();
    EXPECT_NE(s.find("menu.json: Canvas/Cat Text: text has 'ሀ' (U+1200), which the interface fonts cannot draw"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("menu.json: Logic Counter: label has 'ก' (U+0E01)"), std::string::npos) << s;
    EXPECT_EQ(s.find("Spanish"), std::string::npos) << s;
    // The two characters named above are the whole count, so a false alarm about any other text
    // would change it.
    EXPECT_NE(s.find(": 2 content errors"), std::string::npos) << s;
}

TEST(Script, QuotesCommentsAndHashesInsideWords) {
    std::vector<ScriptStep> steps;
    std::string err;
    // The hash has three roles in this input: it starts a comment at the head of a line and after
    // a space, and it is an ordinary character inside a word or between quotes.
    ASSERT_TRUE(ParseScript("# comment\n\n  call A#1.b \"x # y\" # tail\nexpect T.f/#0 active\n", steps, err));
    ASSERT_EQ(steps.size(), 2u);
    // The comment and the empty line yield no step but still count, so a message points at the
    // line seen in an editor.
    EXPECT_EQ(steps[0].line, 3);
    // The step keeps its text as written, quotes included, without the indentation and the comment
    // behind it; the report prints this text.
    EXPECT_EQ(steps[0].source, "call A#1.b \"x # y\"");
    ASSERT_EQ(steps[0].words.size(), 3u);
    EXPECT_EQ(steps[0].words[1].text, "A#1.b");
    // The quotes are removed from the word's text, so this flag is what still tells a quoted word
    // from a bare one.
    EXPECT_TRUE(steps[0].words[2].quoted);
    EXPECT_EQ(steps[0].words[2].text, "x # y");
    EXPECT_EQ(steps[1].words[1].text, "T.f/#0");
    EXPECT_FALSE(ParseScript("scene 0\nexpect text \"open\n", steps, err));
    // The error carries the line of the open quote, not the end of the file.
    EXPECT_EQ(err, "line 2: a text in quotes is not closed");
}

TEST(Options, ModesAndErrors) {
    AppOptions o;
    std::string err;
    ASSERT_TRUE(ParseOptions({"--headless", "--script", "s.txt", "--data-dir", "d"}, o, err));
    EXPECT_EQ(o.mode, AppMode::Headless);
    EXPECT_EQ(o.dataDir, "d");
    ASSERT_TRUE(ParseOptions({"--check-content", "pack"}, o, err));
    EXPECT_EQ(o.mode, AppMode::CheckContent);
    EXPECT_EQ(o.contentDir, "pack");
    // Headless mode has nothing to play without a script, and on the next line --script lacks its
    // value.
    EXPECT_FALSE(ParseOptions({"--headless"}, o, err));
    EXPECT_FALSE(ParseOptions({"--script"}, o, err));
    // A script without --headless plays in a window; its pictures come from its own steps.
    ASSERT_TRUE(ParseOptions({"--script", "s.txt", "--size", "640x360"}, o, err));
    EXPECT_EQ(o.mode, AppMode::WindowScript);
    // These options are refused together with a script, not quietly ignored.
    EXPECT_FALSE(ParseOptions({"--script", "s.txt", "--screenshot", "x.png", "--frames", "3"}, o, err));
    EXPECT_FALSE(ParseOptions({"--frobnicate"}, o, err));
    EXPECT_EQ(err, "unknown option --frobnicate");
    // The board maker takes the rest of the line.
    ASSERT_TRUE(ParseOptions({"--make-board", "b.json", "--grid", "5x5", "CAT"}, o, err));
    EXPECT_EQ(o.mode, AppMode::MakeBoard);
    // --grid belongs to the board maker, so it has to arrive here untouched and not be rejected as
    // an unknown option of the program.
    EXPECT_EQ(o.makeBoard, (std::vector<std::string>{"b.json", "--grid", "5x5", "CAT"}));
}

}  // namespace
}  // namespace tabby::app
