/*
 * Collects rule failures as text and joins them into a single error line. A failed check only
 * appends its message, so one pass can list several mistakes in the order they were checked.
 */
#include "game/level/content_rules.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tabby::game {

void ContentRules::Require(bool present, const char* name) {
    if (!present) problems_.push_back(std::string("required reference ") + name + " is empty");
}

void ContentRules::NotNegative(double value, const char* name) {
    // A wait of exactly 0 passes.
    if (value < 0) problems_.push_back(std::string(name) + " is below 0 (a wait cannot run backwards)");
}

void ContentRules::NotEmpty(size_t count, const char* name) {
    if (count == 0) problems_.push_back(std::string(name) + " is empty");
}

void ContentRules::Problem(std::string message) { problems_.push_back(std::move(message)); }

void LogContentProblems(const Component& c, const ContentRules& rules) {
    if (rules.problems().empty()) return;
    std::string line = c.GetType()->name + " on '" + c.gameObject()->name() + "': ";
    // The separator goes before each entry except the first, as in "a is empty; b is empty".
    for (size_t i = 0; i < rules.problems().size(); ++i) line += (i ? "; " : "") + rules.problems()[i];
    LogError(line + "; the steps that need them are skipped");
}

}  // namespace tabby::game
