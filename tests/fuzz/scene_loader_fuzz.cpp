// Fuzz target: the input is a scene file, a prefab file and an asset file of one pack, checked, loaded into a world,
// stepped, and its action lists invoked. Any crash, leak or undefined behaviour is a loader fault: bad content must
// only give errors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/content_pack.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace tabby::fuzz {

struct FuzzTexture : public Asset {
    std::string path;
    Ref<FuzzTexture> fallback;
    TABBY_ASSET(FuzzTexture, Asset, FIELDS(path, fallback))
};

struct Slot {
    int id = 0;
    std::string text;
    Ref<GameObject> go;
    TABBY_STRUCT(Slot, FIELDS(id, text, go))
};

enum class Mode { A, B };

class FuzzThing : public Behaviour {
public:
    int i = 0;
    int64_t big = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::string s;
    Mode mode = Mode::A;
    Vec2 v2{};
    Vec3 v3{};
    Vec4 v4{};
    Quat q = QuatIdentity();
    Color c;
    std::vector<int> ints;
    std::vector<bool> bools;
    std::vector<std::string> strings;
    std::vector<Slot> slots;
    std::vector<Ref<GameObject>> objects;
    Ref<GameObject> go;
    Ref<FuzzThing> other;
    Ref<Transform> t;
    Ref<FuzzTexture> tex;
    ActionList onFire;
    int calls = 0;

    // Content can make a list call itself; the fuzz component refuses to re-enter (a game
    // component that can be re-entered must do the same).
    void Fire() {
        if (firing) return;
        firing = true;
        onFire.Invoke();
        firing = false;
    }
    bool firing = false;
    void Count() { ++calls; }
    void AddI(int n) { i += n; }
    void SetF(float x) { f = x; }
    void SetB(bool x) { b = x; }
    void SetS(std::string x) { s = std::move(x); }
    void Take(GameObject* g) { calls += g ? 1 : 0; }
    void Spawn() {
        if (go) Instantiate(go.get());
    }

    TABBY_COMPONENT(FuzzThing,
                    FIELDS(i, big, f, d, b, s, mode, v2, v3, v4, q, c, ints, bools, strings, slots, objects, go, other,
                           t, tex, onFire),
                    METHODS(Fire, Count, AddI, SetF, SetB, SetS, Take, Spawn))
};

}  // namespace tabby::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tabby;
    static bool quiet = (SetLogToStderr(false), true);
    (void)quiet;
    // The input is "SCENE@@PREFAB@@ASSETS"; missing parts default to the scene and to no assets.
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        size_t sep = text.find("@@", at);
        parts.push_back(text.substr(at, sep == std::string::npos ? std::string::npos : sep - at));
        if (sep == std::string::npos || parts.size() == 3) break;
        at = sep + 2;
    }
    std::map<std::string, std::string> files = {
        {"scenes.json", R"({"scenes": {"0": "a.json", "1": "b/c.json"}, "assets": ["t.json"]})"},
        {"a.json", parts[0]},
        {"b/c.json", parts[0]},
        {"p.json", parts.size() > 1 ? parts[1] : parts[0]},
        {"t.json", parts.size() > 2 ? parts[2] : std::string(R"({"assets": []})")},
    };
    Assets::Clear();
    ContentPack pack;
    ContentReport report;
    if (pack.OpenInMemory(files, report)) {
        pack.Check(report);
        World w;
        pack.RegisterScenes(w);
        if (w.scenes().LoadSceneNow(0)) {
            w.RunFrames(1);
            for (auto* thing : w.FindObjectsOfType<fuzz::FuzzThing>(true)) thing->Fire();
            w.RunFrames(1);
            w.scenes().LoadSceneNow(1, LoadSceneMode::Additive);
            w.RunFrames(1);
        }
    }
    (void)report.ToString();
    Assets::Clear();
    return 0;
}
