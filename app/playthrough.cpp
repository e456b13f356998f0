/*
 * Plays a parsed script against a live world and reports each step as ok or FAIL. Run hands every
 * step to Step, which picks a branch by the first word; that branch acts on the world, the
 * services or the static settings, or passes the step on to a helper such as Pref, Ads or Expect.
 * Each returns success and leaves a short text in `found` for the report. Time moves in fixed
 * frames of 1/fps_ seconds, so it does not depend on the speed of the machine. The log and event
 * marks are shared state: Run and `mark` set them, and Expect searches from them onward.
 */
#include "app/playthrough.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/runner_services.h"
#include "app/script_values.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/prefs.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"

namespace tabby::app {

namespace {
// Resolves "set" values for reference fields: the value word is a playthrough REF.
struct RefValueContext final : LoadContext {
    // Must be set before the field is read: ResolveRef ignores the Json value and answers from
    // this object alone. A field of type GameObject gets the object itself, another type gets the
    // matching component, and a null target resolves to null without an error.
    GameObject* target = nullptr;
    bool ResolveRef(const Json&, const TypeInfo* want, Object*& out, std::string& err) override {
        out = nullptr;
        if (!target) return true;
        if (want == GameObject::StaticType()) {
            out = target;
            return true;
        }
        out = target->GetComponentOfType(want);
        if (!out) err = "'" + target->name() + "' has no " + want->name;
        return out != nullptr;
    }
};
}  // namespace

Playthrough::Playthrough(World& world, RunnerServices& services, std::ostream& out, PlaythroughView* view)
    : world_(world), services_(services), out_(out), view_(view) {}

// A failed step does not stop the run; later steps are still played and reported, and one failure
// is enough to make the result false.
bool Playthrough::Run(const std::vector<ScriptStep>& steps) {
    // The marks are positions in the log and event lists, so anything recorded before the script
    // started is not counted by its expectations.
    logMark_ = services_.logs.lines().size();
    eventMark_ = services_.analytics.Size();
    for (const auto& s : steps) {
        std::string found;
        bool ok = Step(s, found);
        if (!ok) ++failures_;
        out_ << "line " << s.line << ": " << s.source << ": " << (ok ? "ok" : "FAIL");
        if (!found.empty()) out_ << ": " << found;
        out_ << "\n";
    }
    out_ << steps.size() << " steps, " << failures_ << " failed\n";
    out_.flush();
    return failures_ == 0;
}

bool Playthrough::WithinStepLimit(long frames, std::string& found) const {
    // Converts frames to seconds at the current rate: 100 frames at 50 fps are 2 s. The small
    // slack keeps rounding in the division from refusing a step that is exactly at the limit.
    const double seconds = double(frames) / fps_;
    if (seconds <= maxStepSeconds_ + 1e-9) return true;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%g s of play is more than one step may run (%g s; raise it with maxstep SECONDS)",
                  seconds, maxStepSeconds_);
    found = buf;
    return false;
}

// The view is shown after the world has moved, so a window displays the result of the frame.
// Without a view the world takes the same step.
void Playthrough::StepFrame() {
    world_.Step(1.0 / fps_);
    if (view_) view_->ShowFrame();
}

void Playthrough::RunFrames(long frames) {
    for (long i = 0; i < frames; ++i) StepFrame();
}

// The step must hold at least one word, as the first is read without a check. `found` becomes the
// tail of the report line, for successes as well as failures.
bool Playthrough::Step(const ScriptStep& s, std::string& found) {
    const std::string& cmd = s.words[0].text;
    const size_t n = s.words.size();
    long long num = 0;
    double real = 0;
    // Returns false so that a malformed command can fail the step and explain its form in one
    // statement.
    auto usage = [&](const char* form) {
        found = std::string("usage: ") + form;
        return false;
    };
    if (cmd == "scene") {
        if (n != 2 || !ParseInt(Word(s, 1), num) || num < 0 || num > 1000000) return usage("scene N");
        // Tested apart from the load, so that an unknown scene number and a scene that fails to
        // load give different messages.
        if (!world_.scenes().HasScene(int(num))) {
            found = "there is no scene " + std::to_string(num);
            return false;
        }
        bool ok = world_.scenes().LoadSceneNow(int(num));
        found =
            ok ? "loaded " + world_.scenes().GetActiveScene().name : "scene " + std::to_string(num) + " failed to load";
        return ok;
    }
    if (cmd == "wait") {
        if (n != 2 || !ParseNumber(Word(s, 1), real) || real < 0 || real > 1e6) return usage("wait SECONDS");
        // Rounds to the nearest whole frame: at 50 fps, 0.25 s is 12.5 frames and plays 13, while
        // 0.005 s is 0.25 and plays none. With the largest time and rate this is 1e9, which fits a
        // 32-bit long.
        long frames = std::lround(real * fps_);
        // Checked before the first frame runs, so a step over the limit leaves the world as it
        // was.
        if (!WithinStepLimit(frames, found)) return false;
        RunFrames(frames);
        found = std::to_string(frames) + " frames";
        return true;
    }
    if (cmd == "frames") {
        if (n != 2 || !ParseInt(Word(s, 1), num) || num < 0 || num > 100000000) return usage("frames N");
        if (!WithinStepLimit(long(num), found)) return false;
        RunFrames(long(num));
        return true;
    }
    if (cmd == "maxstep") {
        if (n != 2 || !ParseNumber(Word(s, 1), real) || real <= 0 || real > 1e7)
            return usage("maxstep SECONDS (up to 10000000)");
        // Stays in force for later steps, until another maxstep.
        maxStepSeconds_ = real;
        return true;
    }
    if (cmd == "fps") {
        if (n != 2 || !ParseNumber(Word(s, 1), real) || real < 1 || real > 1000) return usage("fps N (1 to 1000)");
        // Changes both the length of a frame and how many of them a wait plays: `frames 60` covers
        // 1 s at 60 fps but 2 s at 30.
        fps_ = real;
        return true;
    }
    // The time scale as game code sets it (0 while a talk option panel holds the game).
    if (cmd == "timescale") {
        if (n != 2 || !ParseNumber(Word(s, 1), real) || real < 0 || real > 100) return usage("timescale X (0 to 100)");
        // Does not alter how many frames a wait plays, because StepFrame passes the world 1/fps_
        // whatever the scale is.
        Time::setTimeScale(float(real));
        return true;
    }
    if (cmd == "seed") {
        if (n != 2 || !ParseInt(Word(s, 1), num) || num < 0 || num > 0xffffffffLL) return usage("seed N");
        Random::InitState(uint32_t(num));
        return true;
    }
    if (cmd == "quality") {
        // The range test also keeps the names() lookup below within its bounds.
        if (n != 2 || !ParseInt(Word(s, 1), num) || num < 0 || num >= QualitySettings::kLevelCount)
            return usage("quality N (0 to 3)");
        QualitySettings::SetQualityLevel(int(num), true);
        found = QualitySettings::names()[size_t(num)];
        return true;
    }
    if (cmd == "screenshot") {
        if (n != 2 || Word(s, 1).empty()) return usage("screenshot FILE");
        // Counts as ok, so the same script can run both headless and in a window.
        if (!view_) return found = "no window in a headless run; no picture taken", true;
        std::string err;
        if (!view_->SaveScreenshot(Word(s, 1), err)) return found = err, false;
        found = "saved " + Word(s, 1);
        return true;
    }
    if (cmd == "mark") {
        if (n != 1) return usage("mark");
        // Moves both marks to the present end of their lists, as Run does at the start; older
        // lines and events no longer count in Expect.
        logMark_ = services_.logs.lines().size();
        eventMark_ = services_.analytics.Size();
        return true;
    }
    if (cmd == "call") {
        if (n < 2 || n > 3) return usage("call TYPE.METHOD [ARG]");
        std::string method, err;
        Component* c = InstanceAndMember(Word(s, 1), method, err);
        if (!c) return found = err, false;
        const MethodInfo* m = c->GetType()->FindMethod(method);
        if (!m) return found = c->GetType()->name + " has no bound method " + method, false;
        ActionArg arg;
        const bool hasArg = n == 3;
        const ScriptToken* a = hasArg ? &s.words[2] : nullptr;
        // The declared argument kind of the bound method decides how the word is read. Quoted
        // words are refused for numbers and booleans, so "5" in quotes can only go to a method
        // that takes a text.
        switch (m->arg) {
            case ArgKind::None:
                if (hasArg) return found = method + " takes no argument", false;
                break;
            case ArgKind::Int:
                // ParseInt reads 64 bits, so 5000000000 parses but is then refused here instead of
                // being cut down to an int.
                if (!a || a->quoted || !ParseInt(a->text, num) || num < INT32_MIN || num > INT32_MAX)
                    return found = method + " takes a whole number", false;
                arg = int(num);
                break;
            case ArgKind::Float:
                if (!a || a->quoted || !ParseNumber(a->text, real)) return found = method + " takes a number", false;
                arg = float(real);
                break;
            case ArgKind::Bool:
                if (!a || a->quoted || (a->text != "true" && a->text != "false"))
                    return found = method + " takes true or false", false;
                arg = a->text == "true";
                break;
            case ArgKind::String:
                if (!a) return found = method + " takes a text", false;
                arg = a->text;
                break;
            case ArgKind::Object: {
                GameObject* o = nullptr;
                // A missing argument or the word none passes a null reference. A reference that
                // resolves to nothing fails only if it also gave an error text.
                if (a && a->text != "none") {
                    o = ResolveRef(*a, err);
                    if (!o && !err.empty()) return found = err, false;
                }
                arg = Ref<Object>(o);
                break;
            }
        }
        m->invoke(c, arg);
        found = "called on '" + c->gameObject()->name() + "'";
        return true;
    }
    if (cmd == "press") return Press(s, found);
    if (cmd == "set") {
        if (n != 3) return usage("set TYPE.FIELD VALUE");
        std::string field, err;
        Component* c = InstanceAndMember(Word(s, 1), field, err);
        if (!c) return found = err, false;
        const FieldInfo* f = c->GetType()->FindField(field);
        if (!f) return found = c->GetType()->name + " has no field " + field, false;
        RefValueContext ctx;
        Json value = WordToJson(s.words[2]);
        // A reference field cannot be filled from the word itself, so the object is looked up
        // first and offered through the context. A null value skips the lookup and goes straight
        // to the field's reader.
        if (f->ops->typeName == "ref" && !value.is_null()) {
            ctx.target = ResolveRef(s.words[2], err);
            if (!ctx.target) return found = err.empty() ? "the reference is empty" : err, false;
            // Only a non-null placeholder: the context ignores it and answers with its target.
            value = "ref";
        }
        if (!f->ops->fromJson(f->at(c), value, &ctx, err)) return found = field + ": " + err, false;
        // Reads the field back, so the report shows what is stored now and not the word that was
        // typed.
        found = "now " + ShowJson(f->ops->toJson(f->at(c)));
        return true;
    }
    if (cmd == "expect") return Expect(s, found);
    if (cmd == "pref" || cmd == "delpref") return Pref(s, 1, false, found);
    if (cmd == "clock") {
        if (n != 2) return usage("clock \"YYYY-MM-DD HH:MM:SS\" | clock +DURATION");
        int64_t secs = 0;
        LocalDateTime t;
        // An unquoted duration such as +25h moves the clock by that amount; anything else, and any
        // quoted text, is tried as a full date and time.
        if (!s.words[1].quoted && ParseDuration(Word(s, 1), secs))
            services_.device.Advance(secs);
        else if (LocalDateTime::Parse(Word(s, 1), t))
            services_.device.Set(t);
        else
            return usage("clock \"YYYY-MM-DD HH:MM:SS\" | clock +DURATION (+25h, +10m, +3s)");
        found = "now " + Device::Now().ToString();
        return true;
    }
    if (cmd == "memory") {
        if (n != 2 || !ParseInt(Word(s, 1), num) || num < 0 || num > INT32_MAX) return usage("memory MB");
        services_.device.memoryMB = int(num);
        return true;
    }
    if (cmd == "lowmemory") {
        if (n != 1) return usage("lowmemory");
        Device::NotifyLowMemory();
        return true;
    }
    if (cmd == "key") {
        if (n != 2) return usage("key NAME");
        // The alias is applied to a copy, so the error below still names the key as the script
        // wrote it.
        std::string name = Word(s, 1) == "Back" ? "Escape" : Word(s, 1);
        KeyCode k = KeyFromName(name);
        if (k == KeyCode::None) return found = "unknown key " + Word(s, 1), false;
        // This branch steps no frame itself; time moves on only with a later step that plays
        // frames.
        world_.GetSystem<InputSystem>()->InjectKeyTap(k);
        return true;
    }
    if (cmd == "stick") {
        if (n == 2 && Word(s, 1) == "off") {
            world_.GetSystem<InputSystem>()->ReleaseStick();
            return true;
        }
        double x = 0, y = 0;
        // Each axis is checked by itself, so `stick 1 1` is accepted although its length is about
        // 1.41.
        if (n != 3 || !ParseNumber(Word(s, 1), x) || !ParseNumber(Word(s, 2), y) || std::fabs(x) > 1 ||
            std::fabs(y) > 1)
            return usage("stick X Y (each -1 to 1) | stick off");
        world_.GetSystem<InputSystem>()->SetStick(Vec2(float(x), float(y)));
        return true;
    }
    if (cmd == "ads") return Ads(s, found);
    if (cmd == "walk") return Walk(s, found);
    if (cmd == "screen") {
        long long h = 0;
        if (n != 3 || !ParseInt(Word(s, 1), num) || !ParseInt(Word(s, 2), h) || num < 64 || h < 64 || num > 16384 ||
            h > 16384)
            return usage("screen W H (64 to 16384 pixels each)");
        // Passes the current full-screen flag back in, so only the size is meant to change.
        Screen::SetResolution(int(num), int(h), Screen::fullScreen);
        return true;
    }
    if (cmd == "touch" || cmd == "drag") return Gesture(s, found);
    found = "unknown command " + cmd;
    return false;
}

// Handles actions on the ad now on show, then the caps, then the outcome of later requests. An
// action that finds nothing to act on fails the step, except failshow, which reports ok whatever
// the state.
bool Playthrough::Ads(const ScriptStep& s, std::string& found) {
    const std::string& what = Word(s, 1);
    const size_t n = s.words.size();
    if (n == 2 && what == "reward") {
        bool ok = services_.ads.Reward();
        found = ok ? "reward granted" : "no rewarded ad on show (or its reward was granted)";
        return ok;
    }
    if (n == 2 && what == "close") {
        bool ok = services_.ads.Close();
        found = ok ? "closed" : "no ad on show";
        return ok;
    }
    if (n == 2 && what == "failshow") {
        services_.ads.FailShow();
        return true;
    }
    static const std::pair<const char*, AdFormat> kFormats[] = {
        {"banner", AdFormat::Banner},
        {"largebanner", AdFormat::Banner},
        {"interstitial", AdFormat::Interstitial},
        {"rewarded", AdFormat::Rewarded},
        {"rewardedinterstitial", AdFormat::RewardedInterstitial},
        {"appopen", AdFormat::AppOpen}};
    const AdFormat* format = nullptr;
    for (auto& [name, f] : kFormats)
        if (what == name) format = &f;
    // Must come before the format test: "cap" is not in the table, so it would be answered with
    // the usage text.
    if (what == "cap") return AdsCap(s, found);
    double latency = 0.5;
    // The seconds are optional: `ads banner fill` keeps the latency at 0.5, and `ads banner fill
    // 2` makes it 2.
    if (!format || (n != 3 && n != 4) || (Word(s, 2) != "fill" && Word(s, 2) != "fail") ||
        (n == 4 && (!ParseNumber(Word(s, 3), latency) || latency < 0 || latency > 1e6))) {
        found =
            "usage: ads banner|largebanner|interstitial|rewarded|rewardedinterstitial|appopen fill|fail [SECONDS]"
            " | ads reward | ads close | ads failshow | ads cap FORMAT SECONDS|after EVENT|perrun N";
        return false;
    }
    // The setting holds for every later request of the format (both banner sizes share one).
    SimulatedAdConfig cfg = services_.ads.Config();
    // Edits a copy of the present configuration and installs it whole, so the settings of other
    // formats and the caps carry over.
    cfg.SetFormat(*format, Word(s, 2) == "fill" ? AdOutcome::Fill(latency) : AdOutcome::Fail(latency));
    services_.ads.SetConfig(cfg);
    return true;
}

// Frequency caps, as ads.json sets them (scripts start with none): `ads cap FORMAT SECONDS`
// (0: none), `ads cap FORMAT after EVENT` (none: no wait), `ads cap FORMAT perrun N` (0: none).
bool Playthrough::AdsCap(const ScriptStep& s, std::string& found) {
    const size_t n = s.words.size();
    // The format names of ads.json, and the runner's own spellings.
    std::optional<AdFormat> format;
    // The word count is tested first, as the format is the third word and a value must follow it.
    // An unknown name leaves the format empty and ends in the usage text.
    if (n >= 4) {
        const std::string& name = Word(s, 2);
        format = ParseAdFormat(name);
        if (name == "rewardedinterstitial") format = AdFormat::RewardedInterstitial;
        if (name == "appopen") format = AdFormat::AppOpen;
    }
    const char* usage = "usage: ads cap FORMAT SECONDS | ads cap FORMAT after EVENT|none | ads cap FORMAT perrun N";
    if (!format || (n != 4 && n != 5)) return found = usage, false;
    SimulatedAdConfig cfg = services_.ads.Config();
    // Refers into the local copy, so nothing takes effect until SetConfig, and a bad form leaves
    // the caps in force unchanged.
    AdCap& cap = cfg.Cap(*format);
    double v = 0;
    if (n == 4 && ParseNumber(Word(s, 3), v) && v >= 0 && v <= 1e6) {
        cap.seconds = v;
    } else if (n == 5 && Word(s, 3) == "after") {
        // The word none is stored as an empty event name, which lifts the wait.
        cap.afterEvent = Word(s, 4) == "none" ? "" : Word(s, 4);
    } else if (n == 5 && Word(s, 3) == "perrun" && ParseNumber(Word(s, 4), v) && v >= 0 && v <= 1e6 &&
               v == double(int(v))) {
        cap.perRun = int(v);
    } else {
        return found = usage, false;
    }
    services_.ads.SetConfig(cfg);
    return true;
}

// Serves both setting and checking. `at` is the position of the type word: 1 in `pref int KEY 5`,
// 2 in `expect pref int KEY 5`, so a full step has at + 3 words.
bool Playthrough::Pref(const ScriptStep& s, size_t at, bool expect, std::string& found) {
    const std::string& cmd = s.words[0].text;
    const size_t n = s.words.size();
    if (!expect && cmd == "delpref") {
        if (n != 2) return found = "usage: delpref KEY", false;
        Prefs::DeleteKey(Word(s, 1));
        return true;
    }
    // [expect] pref int|float|string KEY VALUE
    if (n != at + 3)
        return found = std::string("usage: ") + (expect ? "expect " : "") + "pref int|float|string KEY VALUE", false;
    const std::string& type = Word(s, at);
    const std::string& key = Word(s, at + 1);
    const ScriptToken& v = s.words[at + 2];
    long long i = 0;
    double d = 0;
    if (type == "int") {
        if (v.quoted || !ParseInt(v.text, i) || i < INT32_MIN || i > INT32_MAX)
            return found = "expected a whole number", false;
        if (!expect) return Prefs::SetInt(key, int(i)), true;
        // An int is stored when two different defaults read back the same value.
        int a = Prefs::GetInt(key, INT32_MIN), b = Prefs::GetInt(key, INT32_MAX);
        // For a key without an int the two reads return their own defaults, INT32_MIN and
        // INT32_MAX, and so differ. A stored value comes back the same from both, even if it
        // equals one of the defaults.
        if (a != b) return found = "no int stored", false;
        found = std::to_string(a);
        return a == int(i);
    }
    if (type == "float") {
        if (v.quoted || !ParseNumber(v.text, d)) return found = "expected a number", false;
        // Converting a double beyond the range of float is undefined, so it is refused before
        // either cast below.
        if (std::fabs(d) > double(std::numeric_limits<float>::max()))
            return found = v.text + " is out of range for a float (at most 3.4e38 either way)", false;
        if (!expect) return Prefs::SetFloat(key, float(d)), true;
        float a = Prefs::GetFloat(key, -3.0e38f), b = Prefs::GetFloat(key, 3.0e38f);
        if (a != b) return found = "no float stored", false;
        found = ShowJson(Json(a));
        // The stored value has been through a float: 0.1 comes back as about 0.1000000015, so the
        // comparison is left to JsonMatches and not to ==.
        return JsonMatches(Json(a), Json(d));
    }
    if (type == "string") {
        if (!expect) return Prefs::SetString(key, v.text), true;
        // Tells a missing key from a stored empty string, which both reads return as it is.
        std::string a = Prefs::GetString(key, "\x01unset-a"), b = Prefs::GetString(key, "\x01unset-b");
        if (a != b) return found = "no string stored", false;
        found = ShowJson(Json(a));
        return a == v.text;
    }
    return found = "the type is int, float or string", false;
}

// The forms are tried in order and the first that fits decides. Keywords count only when unquoted,
// so `expect "scene" active` asks about an object named by that path and not about the scene
// number. A keyword with the wrong number of words can fall through to the later forms.
bool Playthrough::Expect(const ScriptStep& s, std::string& found) {
    const size_t n = s.words.size();
    const std::string& what = Word(s, 1);
    long long num = 0;
    double real = 0;
    std::string err;
    if (n < 2) return found = "usage: expect ...", false;
    if (what == "scene" && n == 3 && !s.words[1].quoted) {
        if (!ParseInt(Word(s, 2), num)) return found = "usage: expect scene N", false;
        int active = world_.scenes().GetActiveScene().buildIndex;
        found = "scene " + std::to_string(active);
        return active == num;
    }
    if (what == "screen" && n == 4 && !s.words[1].quoted) {
        long long h = 0;
        if (!ParseInt(Word(s, 2), num) || !ParseInt(Word(s, 3), h)) return found = "usage: expect screen W H", false;
        found = std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
        return Screen::width() == num && Screen::height() == h;
    }
    if (what == "quality" && n == 3 && !s.words[1].quoted) {
        if (!ParseInt(Word(s, 2), num)) return found = "usage: expect quality N", false;
        found = "level " + std::to_string(QualitySettings::GetQualityLevel());
        return QualitySettings::GetQualityLevel() == num;
    }
    if (what == "timescale" && n == 3 && !s.words[1].quoted) {
        if (!ParseNumber(Word(s, 2), real)) return found = "usage: expect timescale X", false;
        double ts = world_.clock().timeScale;
        found = ShowJson(Json(ts));
        // Allows for the scale being set as a float: 0.1 comes back about 1.5e-9 off, and the
        // tolerance there is about 1e-7.
        return std::fabs(ts - real) <= 1e-9 + 1e-6 * std::fabs(real);
    }
    if ((what == "log" || what == "nolog" || what == "event" || what == "noevent") && (n == 3 || n == 4) &&
        !s.words[1].quoted) {
        const bool logs = what == "log" || what == "nolog";
        const std::string& text = Word(s, 2);
        // With a count: exactly N lines (or events) since the mark.
        long long want = -1;
        // Without a count `want` stays -1. The negative forms take no count; `expect event "TEXT"
        // 0` says the same as noevent.
        if (n == 4 && (what == "nolog" || what == "noevent" || !ParseInt(Word(s, 3), want) || want < 0))
            return found = "usage: expect log|event \"TEXT\" N (N a whole number)", false;
        long long seen = 0;
        if (logs) {
            auto lines = services_.logs.lines();
            // Log lines match on a part of their text and the first match is kept for the report,
            // while events below must match the whole name.
            for (size_t i = logMark_; i < lines.size(); ++i)
                if (lines[i].text.find(text) != std::string::npos && seen++ == 0) found = ShowJson(Json(lines[i].text));
        } else {
            auto names = services_.analytics.Names();
            for (size_t i = eventMark_; i < names.size(); ++i)
                if (names[i] == text) ++seen;
        }
        if (want >= 0) {
            found = std::to_string(seen) + (seen == 1 ? " time" : " times") + " since the mark";
            return seen == want;
        }
        const bool wanted = what == "log" || what == "event";
        if (!seen)
            found = logs ? "no such line since the mark" : "no such event since the mark";
        else if (!logs)
            found = "sent";
        // For nolog and noevent the verdict is reversed, and on failure `found` shows the line
        // that should not be there, or "sent".
        return (seen > 0) == wanted;
    }
    if (what == "pref" && !s.words[1].quoted) return Pref(s, 2, true, found);
    if (what == "nopref" && n == 3 && !s.words[1].quoted) {
        bool has = Prefs::HasKey(Word(s, 2));
        found = has ? "the key is stored" : "";
        return !has;
    }
    if (what == "text" && n == 4 && !s.words[1].quoted) {
        GameObject* go = ResolveRef(s.words[2], err);
        if (!go) return found = err.empty() ? "the reference is empty" : err, false;
        // The type and its field are looked up by name at run time; a null at any stage ends in
        // the same "has no Text" message.
        const TypeInfo* textType = FindType("Text");
        Component* t = textType ? go->GetComponentOfType(textType) : nullptr;
        const FieldInfo* f = t ? textType->FindField("text") : nullptr;
        if (!f) return found = "'" + go->name() + "' has no Text", false;
        Json actual = f->ops->toJson(f->at(t));
        found = ShowJson(actual);
        return actual == Json(Word(s, 3));
    }
    if (what == "state" && n == 4 && !s.words[1].quoted) {
        GameObject* go = ResolveRef(s.words[2], err);
        if (!go) return found = err.empty() ? "the reference is empty" : err, false;
        auto* anim = go->GetComponent<Animator>();
        if (!anim) return found = "'" + go->name() + "' has no Animator", false;
        found = ShowJson(Json(anim->currentState()));
        return anim->currentState() == Word(s, 3);
    }
    if (what == "interactable" && n == 4 && !s.words[1].quoted) {
        GameObject* go = ResolveRef(s.words[2], err);
        if (!go) return found = err.empty() ? "the reference is empty" : err, false;
        auto* b = go->GetComponent<Button>();
        if (!b) return found = "'" + go->name() + "' has no Button", false;
        if (Word(s, 3) != "true" && Word(s, 3) != "false")
            return found = "usage: expect interactable REF true|false", false;
        bool v = b->IsInteractable();
        found = v ? "true" : "false";
        return v == (Word(s, 3) == "true");
    }
    // Must stand before the field comparison below, which also accepts three words. To compare a
    // field with the text active, quote it: a quoted third word skips this form.
    if (n == 3 && !s.words[2].quoted && (Word(s, 2) == "active" || Word(s, 2) == "inactive" || Word(s, 2) == "none")) {
        GameObject* go = ResolveRef(s.words[1], err);
        if (!go && !err.empty() && s.words[1].quoted) err.clear();  // a path that names nothing is "none"
        // An unquoted reference counts as "none" only when a child is missing; other errors fail
        // the step. The test depends on the wording of the error, so that message and this line
        // must change together.
        if (!go && !err.empty() && err.find("has no child") != std::string::npos) err.clear();
        if (!go && !err.empty()) return found = err, false;
        std::string state = !go ? "none" : go->activeInHierarchy() ? "active" : "inactive";
        found = state;
        return state == Word(s, 2);
    }
    // An empty result means the helper does not know this form and the next one is tried. A result
    // that holds false is a verdict and ends the search.
    if (auto checked = ExpectService(s, found)) return *checked;
    if (auto checked = ExpectLayout(s, found)) return *checked;
    if (auto checked = ExpectObject(s, found)) return *checked;
    // Last resort: TYPE.FIELD against a value, or with != before the value for the opposite. A
    // missing component or field fails both forms, so != does not pass just because there is
    // nothing to compare.
    if ((n == 3 || (n == 4 && Word(s, 2) == "!=" && !s.words[2].quoted)) && !s.words[1].quoted) {
        std::string field;
        Component* c = InstanceAndMember(Word(s, 1), field, err);
        if (!c) return found = err, false;
        const FieldInfo* f = c->GetType()->FindField(field);
        if (!f) return found = c->GetType()->name + " has no field " + field, false;
        Json actual = f->ops->toJson(f->at(c));
        found = ShowJson(actual);
        if (n == 4) return !JsonMatches(actual, WordToJson(s.words[3]));
        return JsonMatches(actual, WordToJson(s.words[2]));
    }
    found = "unknown expectation";
    return false;
}

}  // namespace tabby::app
