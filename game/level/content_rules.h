// ContentRules: the content mistakes a level component cannot play around (a required reference
// left empty, a wait below 0, an empty list), written once per component type as a CheckRules
// function. The content checker reports each mistake with its file and place; at run time the
// component logs them in one line when it wakes, then plays on, skipping what it cannot do.
//
//   void Hint::CheckRules(ContentRules& r) const { r.Require(hint, "hint"); }
//   void Hint::Awake() { LogContentRules(*this); }
//   static const ContentRulesCheck<Hint> check("Hint");   // in a content-checks file
#pragma once
#include <string>
#include <vector>

#include "engine/content/content_checks.h"
#include "engine/core/component.h"

namespace tabby::game {

class ContentRules {
public:
    // "required reference NAME is empty" unless `present`.
    void Require(bool present, const char* name);
    // "NAME is below 0 (a wait cannot run backwards)".
    void NotNegative(double value, const char* name);
    // "NAME is empty" when the list has no entries.
    void NotEmpty(size_t count, const char* name);
    // Any other mistake, in words.
    void Problem(std::string message);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// Logs every problem of `c` as one error line naming its type and object (nothing when none).
void LogContentProblems(const Component& c, const ContentRules& rules);

// Runs T::CheckRules on `c` and logs what it finds (call it once, in Awake).
template <class T>
void LogContentRules(const T& c) {
    ContentRules r;
    c.CheckRules(r);
    LogContentProblems(c, r);
}

// Registers the content check of type T: each problem its CheckRules finds is a content error.
template <class T>
struct ContentRulesCheck {
    explicit ContentRulesCheck(const char* typeName) {
        RegisterContentCheck(typeName, [](const Component& c, ContentCheckContext& ctx) {
            ContentRules r;
            static_cast<const T&>(c).CheckRules(r);
            for (const std::string& p : r.problems()) ctx.Error(p);
        });
    }
};

}  // namespace tabby::game
