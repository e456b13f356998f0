/*
 * Keeps one cached entry per path: Get reads the bytes through the installed reader, has LoadGltf
 * convert them and stores the outcome.
 */
#include "engine/model/model_library.h"

#include <map>

#include "engine/model/gltf_loader.h"

namespace tabby {

namespace {
struct State {
    ModelLibrary::Reader reader;
    std::map<std::string, ModelLibrary::Entry> entries;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void ModelLibrary::SetReader(Reader reader) {
    state().reader = std::move(reader);
    // Entries came from the old reader, so they must go; references returned by Get end with them.
    state().entries.clear();
}

const ModelLibrary::Entry& ModelLibrary::Get(const std::string& path) {
    State& s = state();
    auto it = s.entries.find(path);
    // Failures are cached too, so a bad file is not read again until the cache is cleared.
    if (it != s.entries.end()) return it->second;
    Entry e;
    std::string bytes;
    if (!s.reader) {
        e.error = "no model files can be read here";
    } else if (!s.reader(path, bytes, e.error)) {
        if (e.error.empty()) e.error = "cannot read the file";
    } else {
        auto model = std::make_shared<ModelData>();
        if (LoadGltf(bytes, path, *model, e.error, e.problems)) e.model = std::move(model);
    }
    // Adding to a std::map does not move its entries, so earlier references stay valid.
    return s.entries.emplace(path, std::move(e)).first->second;
}

void ModelLibrary::Clear() { state().entries.clear(); }

size_t ModelLibrary::loadedCount() { return state().entries.size(); }

// The old reader is copied before SetReader replaces it.
ScopedModelReader::ScopedModelReader(ModelLibrary::Reader reader) : previous_(state().reader) {
    ModelLibrary::SetReader(std::move(reader));
}

ScopedModelReader::~ScopedModelReader() { ModelLibrary::SetReader(std::move(previous_)); }

}  // namespace tabby
