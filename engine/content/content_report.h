// ContentReport: the errors found in a content pack, each with its file, its place in the file
// and what is wrong. Loading and checking add to one report and keep going, so a designer sees
// every error of a pack at once.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tabby {

struct ContentError {
    std::string file;     // relative to the pack folder
    std::string place;    // where in the file (object path, component, field); may be empty
    std::string message;  // what is wrong
    // "file: place: message"
    std::string ToString() const;
};

class ContentReport {
public:
    // Adds an error; an identical one already reported is not repeated.
    void Add(std::string file, std::string place, std::string message);
    bool ok() const { return errors_.empty(); }
    size_t size() const { return errors_.size(); }
    const std::vector<ContentError>& errors() const { return errors_; }
    // True when some error's text contains `text` (tests).
    bool Contains(const std::string& text) const;
    // One error per line.
    std::string ToString() const;
    void Clear() { errors_.clear(); }

    // More errors than this are counted but not kept (a broken file can yield thousands).
    static constexpr size_t kMaxKept = 1000;
    size_t dropped() const { return dropped_; }

private:
    std::vector<ContentError> errors_;
    size_t dropped_ = 0;
};

}  // namespace tabby
