// Component and asset types the content tests load.
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::test {

// Supplies classes whose fields cover the kinds of value the loader sets: numbers, text, lists, a
// vector, a colour, an action list, and references to assets, objects and components. The macro in
// each class names the members that content may set and the methods it may call. Gadget also
// records what happened to it, so a test can compare that after a load.
struct TestTexture : public Asset {
    std::string path;
    TABBY_ASSET(TestTexture, Asset, FIELDS(path))
};

struct TestSprite : public Asset {
    Ref<TestTexture> texture;
    float pixelsPerUnit = 100;
    TABBY_ASSET(TestSprite, Asset, FIELDS(texture, pixelsPerUnit))
};

class Gadget : public Behaviour {
public:
    int count = 0;
    float speed = 1;
    bool on = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Color tint;
    std::vector<int> levels;
    std::vector<std::string> Objectives;
    Ref<GameObject> target;
    Ref<Gadget> buddy;
    Ref<GameObject> spawn;
    Ref<TestSprite> icon;
    ActionList onFire;
    // awakes and calls are not in FIELDS, so content files cannot set them; their values come from
    // the methods below running.
    int awakes = 0;
    std::vector<std::string> calls;

    void Awake() override { ++awakes; }
    void Fire() { onFire.Invoke(); }
    void Add(int n) {
        count += n;
        calls.push_back("Add " + std::to_string(n));
    }
    void Say(std::string s) { calls.push_back("Say " + s); }

    TABBY_COMPONENT(Gadget, FIELDS(count, speed, on, label, offset, tint, levels, Objectives, target, buddy, spawn,
                                   icon, onFire) METHODS(Fire, Add, Say))
};

// Two classes of one name in two namespaces: content must name each with its namespace.
namespace left {
class Twin : public Behaviour {
public:
    int pokes = 0;
    void Poke() { ++pokes; }
    TABBY_COMPONENT(Twin, FIELDS(pokes), METHODS(Poke))
};
}  // namespace left
namespace right {
class Twin : public Behaviour {
public:
    std::string said;
    void Poke() { said = "right"; }
    TABBY_COMPONENT(Twin, FIELDS(said), METHODS(Poke))
};
}  // namespace right

}  // namespace tabby::test
