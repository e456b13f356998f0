// ModelLibrary: the process-wide cache of model files. Each file is read and loaded once, on
// first use, through the reader the program installs (the content pack's files); later uses
// share the result. A file that failed keeps its error, so it is reported once and not read
// again. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/model_data.h"

namespace tabby {

class ModelLibrary {
public:
    // Reads the whole file at a pack path; false with a reason when it cannot.
    using Reader = std::function<bool(const std::string& path, std::string& bytes, std::string& error)>;

    struct Entry {
        std::shared_ptr<const ModelData> model;  // null when the file could not be used
        std::string error;                       // why not
        std::vector<std::string> problems;       // smaller problems of a usable file
    };

    // Installs the reader (an empty one reads nothing) and forgets every loaded file.
    static void SetReader(Reader reader);
    // The file at `path`, loaded on the first call.
    static const Entry& Get(const std::string& path);
    // Forgets every loaded file (the reader stays).
    static void Clear();
    // Files loaded so far (for memory figures and tests).
    static size_t loadedCount();
};

// Installs a reader for the lifetime of the scope and puts the previous one back after.
class ScopedModelReader {
public:
    explicit ScopedModelReader(ModelLibrary::Reader reader);
    ~ScopedModelReader();
    ScopedModelReader(const ScopedModelReader&) = delete;
    ScopedModelReader& operator=(const ScopedModelReader&) = delete;

private:
    ModelLibrary::Reader previous_;
};

}  // namespace tabby
