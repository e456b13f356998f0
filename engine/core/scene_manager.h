// SceneManager: numbered scenes. A load by number replaces every non-persistent object
// (single) or adds on top (additive); a load requested during a frame completes at the start
// of the next one, an asynchronous load a few frames later. The active scene is the last one
// loaded singly. A scene is made by its builder (content files, or code in tests).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace tabby {

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    bool isLoaded = false;
    bool IsValid() const { return handle > 0; }
};

// Makes the root objects of a scene in `world` (inside an open batch). Returns false, with an
// error already logged, when the scene cannot be made; nothing of it is kept then.
using SceneBuilder = std::function<bool(World& world)>;

class SceneManager {
public:
    explicit SceneManager(World& w) : world_(w) {}

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const;
    int sceneCountInBuildSettings() const { return int(builders_.size()); }

    // Completes at the start of the next frame. An unknown number: an error line, nothing loads.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (start-up, tests). False when the scene is unknown or fails to build.
    bool LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads an additive scene (its objects are removed at once).
    void UnloadScene(int buildIndex);

    Scene GetActiveScene() const;
    int activeHandle() const { return activeHandle_; }
    std::vector<Scene> loadedScenes() const { return loaded_; }
    int sceneCount() const { return int(loaded_.size()); }
    bool IsLoaded(int buildIndex) const;

    void ProcessPending();  // step 2 of the frame

    // Number of frames an asynchronous load takes to complete.
    static constexpr int kAsyncFrames = 3;

private:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    const Entry* Find(int buildIndex) const;

    World& world_;
    std::vector<Entry> builders_;
    std::vector<Scene> loaded_;
    std::vector<Pending> pending_;
    int activeHandle_ = 0;
    int nextHandle_ = 1;
};

// Shorthands on the current world.
void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
Scene GetActiveScene();

}  // namespace tabby
