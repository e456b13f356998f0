// Probe: a behaviour that records its lifecycle calls as "label.Call" lines in one shared list,
// with optional hooks so a test can act from inside a callback.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby::test {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Probe : public Behaviour {
public:
    using Hook = std::function<void(Probe&)>;
    std::string label;  // defaults to the object's name
    int value = 0;
    int valueAtStart = -1;
    int awakes = 0, enables = 0, starts = 0, updates = 0, lateUpdates = 0, fixedUpdates = 0, disables = 0, destroys = 0;
    bool recordTicks = false;  // also record Update and LateUpdate
    bool recordFixed = false;  // also record FixedUpdate
    Hook onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;

    void Awake() override { Call(++awakes, "Awake", onAwake); }
    void OnEnable() override { Call(++enables, "OnEnable", onEnable); }
    void Start() override {
        valueAtStart = value;
        Call(++starts, "Start", onStart);
    }
    void Update() override { Tick(++updates, "Update", onUpdate); }
    void LateUpdate() override { Tick(++lateUpdates, "LateUpdate", onLateUpdate); }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordFixed) Events().push_back(Label() + ".FixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void OnDisable() override { Call(++disables, "OnDisable", onDisable); }
    void OnDestroy() override { Call(++destroys, "OnDestroy", onDestroy); }

    std::string Label() const { return label.empty() ? gameObject()->name() : label; }

    TABBY_COMPONENT(Probe, FIELDS(label, value))

private:
    void Call(int, const char* what, const Hook& h) {
        Events().push_back(Label() + "." + what);
        if (h) h(*this);
    }
    void Tick(int, const char* what, const Hook& h) {
        if (recordTicks) Events().push_back(Label() + "." + what);
        if (h) h(*this);
    }
};

// Adds a Probe to a new object.
inline Probe* MakeProbe(World& w, const std::string& name, Transform* parent = nullptr) {
    return w.CreateObject(name, parent)->AddComponent<Probe>();
}

// Clears the shared event list and keeps expected error lines off the test output.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Events().clear();
        SetLogToStderr(false);
    }
    void TearDown() override { SetLogToStderr(true); }
};

}  // namespace tabby::test
