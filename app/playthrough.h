// Playthrough: plays a script against the game's scenes on the virtual clock and prints one
// line per step: "line N: SOURCE: ok|FAIL: what it found". Commands:
//   scene N | wait SECONDS | frames N | fps N | seed N | mark | maxstep SECONDS
//   timescale X                   (sets the engine time scale, as game code does)
//   press REF | call REFTYPE.METHOD [ARG] | set REFTYPE.FIELD VALUE
//   expect REFTYPE.FIELD VALUE | expect REF active|inactive|none | expect text REF "TEXT"
//   expect interactable REF true|false | expect scene N | expect timescale X
//   expect state REF STATE   (the state REF's Animator is in)
//   pref int|float|string KEY VALUE | delpref KEY | expect pref int|float|string KEY VALUE | expect nopref KEY
//   expect REFTYPE.FIELD != VALUE
//   expect log|nolog "TEXT" | expect event|noevent "NAME"     (since the last mark)
//   expect log "TEXT" N | expect event "NAME" N   (exactly N times since the last mark)
//   expect ad banner|largebanner|interstitial|rewarded|rewardedinterstitial|appopen shown|hidden
//   expect adrequest FORMAT ID|* [KEY=VALUE ...]   (the last request of FORMAT the service got)
//   expect volume X | expect material skybox|MATERIAL|REF PROPERTY X
//   expect texture MATERIAL|REF PROPERTY NAME   (the name of the texture the material holds there)
//   expect apart REF REF          (the two elements' screen rectangles do not overlap)
//   expect over REF REF           (the first element is drawn after, so on top of, the second)
//   expect clear banner           (no banner on screen covers a drawn image or label; what lies
//                                 under a dialog's dimmed full-screen backdrop is out of play)
//   expect uncovered REF [PERCENT] (at most PERCENT, 10 by default, of the nodes of REF's model, as
//                                 posed, lie off screen or under the interface, as the main camera
//                                 sees them)
//   screen W H                    (the screen size the interface lays out for)
//   clock "YYYY-MM-DD HH:MM:SS" | clock +DURATION (+25h, +10m, +3s, +1d2h) | memory MB | lowmemory
//   expect screen W H | expect quality N     (the rendering resolution, the quality level)
//   expect local|world REF x|y|z <|>|= VALUE   (a coordinate of the object's position; = within 0.01)
//   expect enabled REF TYPE true|false         (the object's first component of TYPE is enabled)
//   key NAME | stick X Y | stick off
//   walk X Z [SECONDS]   (the stick steers the player to a point of the ground as a player aims
//                        at it on screen; stopped by what stands there within 0.6 m counts as
//                        there; fails when blocked farther off, or not there within SECONDS
//                        (30 by default))
//   touch down REF|X Y | touch move REF|X Y | touch up | drag REF REF ...   (one finger, through
//     pointer routing; X Y in the 1920 x 1080 interface units from the lower left; a REF is the
//     centre of its interface rectangle or of the object as the main camera sees it; each event
//     takes a frame; drag presses on the first, moves over the others and lifts on the last)
//   ads FORMAT fill|fail [SECONDS] | ads reward | ads close | ads failshow
//   ads cap FORMAT SECONDS | ads cap FORMAT after EVENT|none | ads cap FORMAT perrun N   (frequency
//       caps, as content/config/ads.json sets them; scripts start with none; 0: none)
//   screenshot FILE   (a picture of the window at this step; in a headless run none is taken)
//   quality N         (the graphics quality level, 0 lowest to 3, as quality handlers set it)
// One wait or frames step runs at most an hour of simulated play unless maxstep raises the limit.
// REFTYPE is TYPE or TYPE#K (the K-th live instance in scene order; plain TYPE is the first
// whose object is active in the hierarchy, else the first live one). REF is REFTYPE.FIELD (the
// object that reference field points at) followed by /CHILD steps (a name or #N), or "PATH"
// from a scene root.
//
// press clicks the centre of the button's rectangle through the input system's pointer
// routing, as a player's click goes, between frames (no frame passes). It fails, saying what
// lies there, when the button is inactive or not interactable, off the screen, under a banner
// or a full-screen ad, or covered by another element. call invokes a bound method directly,
// bypassing the pointer (a scripted call no player makes).
#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/reflect.h"
#include "engine/input/touch.h"

namespace tabby {
class World;
class ContentPack;
class Component;
class GameObject;
}  // namespace tabby

namespace tabby::app {

struct RunnerServices;

// The window a playthrough is shown in (`tabby --script FILE` without --headless): every frame
// the script plays is drawn and shown, and `screenshot` saves one.
class PlaythroughView {
public:
    virtual ~PlaythroughView() = default;
    virtual void ShowFrame() = 0;
    // False with a reason when the picture could not be written.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

class Playthrough {
public:
    // `view` may be null (headless).
    Playthrough(World& world, RunnerServices& services, std::ostream& out, PlaythroughView* view = nullptr);
    // Runs every step (going on after a failure). True when none failed.
    bool Run(const std::vector<ScriptStep>& steps);
    int failures() const { return failures_; }

private:
    // One step: true for ok; `found` says what was seen or what went wrong.
    bool Step(const ScriptStep& s, std::string& found);
    bool Expect(const ScriptStep& s, std::string& found);
    // Checks of ads, audio and materials (playthrough_service_checks.cpp); nullopt when the
    // step is none of them.
    std::optional<bool> ExpectService(const ScriptStep& s, std::string& found);
    // Checks of where the interface draws (playthrough_layout_checks.cpp); nullopt likewise.
    std::optional<bool> ExpectLayout(const ScriptStep& s, std::string& found);
    // Checks of a scene object's place and components (playthrough_object_checks.cpp); nullopt
    // likewise.
    std::optional<bool> ExpectObject(const ScriptStep& s, std::string& found);
    bool Ads(const ScriptStep& s, std::string& found);
    bool AdsCap(const ScriptStep& s, std::string& found);
    bool Walk(const ScriptStep& s, std::string& found);  // playthrough_walk.cpp
    bool Pref(const ScriptStep& s, size_t at, bool expect, std::string& found);
    // press REF (playthrough_press.cpp): a click at the centre of the button's rectangle.
    bool Press(const ScriptStep& s, std::string& found);
    void RunFrames(long frames);
    // One frame of the world, shown in the window when there is one.
    void StepFrame();
    // False, with `found` saying why, when `frames` would run longer than one step may.
    bool WithinStepLimit(long frames, std::string& found) const;
    // Pointer gestures (playthrough_gestures.cpp).
    bool Gesture(const ScriptStep& s, std::string& found);
    // The screen point of words [at, at + count): one REF or X Y.
    bool GesturePoint(const ScriptStep& s, size_t at, size_t count, Vec2& screen, std::string& found);
    bool TouchAt(Vec2 screen, TouchPhase phase, std::string& found);

    // References (playthrough_refs.cpp).
    Component* FindInstance(const std::string& typeAndIndex, std::string& err);
    // "TYPE[#K].MEMBER" -> instance and member name.
    Component* InstanceAndMember(const std::string& word, std::string& member, std::string& err);
    // Resolves a REF word; null with `err` when it names nothing (err empty: a field that is empty).
    GameObject* ResolveRef(const ScriptToken& ref, std::string& err);
    GameObject* FindPath(const std::string& path, std::string& err);

    World& world_;
    RunnerServices& services_;
    std::ostream& out_;
    PlaythroughView* view_ = nullptr;
    double fps_ = 60;
    double maxStepSeconds_ = 3600;  // simulated seconds one step may run
    size_t logMark_ = 0;
    size_t eventMark_ = 0;
    int failures_ = 0;
    bool touching_ = false;  // the gesture finger is down
    Vec2 lastTouch_{0, 0};
};

// `tabby --headless --script FILE`: loads the content pack, plays the script, exit status 0 when
// every step passed, 1 otherwise (also for a missing, empty, unreadable or oversized script,
// broken content, or a save folder another copy of the game is using).
int RunHeadless(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir, bool verbose,
                std::ostream& out);

// `tabby --script FILE`: the same run shown in a window (SDL's offscreen driver works without a
// display): each frame is drawn as it is played, on the script's clock. Also 1 when no window
// can be opened.
struct ScriptWindow {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};
int RunWindowScript(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir,
                    bool verbose, const ScriptWindow& window, std::ostream& out);

}  // namespace tabby::app
