/*
 * Collects content errors, keeping identical ones once and storing at most kMaxKept, and turns
 * them into text that ends with the number left out.
 */
#include "engine/content/content_report.h"

namespace tabby {

// An error without a file, such as one about the pack as a whole, shows "<pack>" instead.
std::string ContentError::ToString() const {
    std::string s = file.empty() ? std::string("<pack>") : file;
    if (!place.empty()) s += ": " + place;
    return s + ": " + message;
}

void ContentReport::Add(std::string file, std::string place, std::string message) {
    // Comes before the limit test, so repeating a stored error does not raise dropped_.
    for (auto& e : errors_)
        if (e.file == file && e.place == place && e.message == message) return;
    if (errors_.size() >= kMaxKept) {
        ++dropped_;
        return;
    }
    errors_.push_back(ContentError{std::move(file), std::move(place), std::move(message)});
}

bool ContentReport::Contains(const std::string& text) const {
    for (auto& e : errors_)
        if (e.ToString().find(text) != std::string::npos) return true;
    return false;
}

std::string ContentReport::ToString() const {
    std::string s;
    for (auto& e : errors_) s += e.ToString() + "\n";
    if (dropped_) s += "... and " + std::to_string(dropped_) + " more errors\n";
    return s;
}

}  // namespace tabby
