// Localization: the string tables of the game's languages and the language texts are shown
// in. Each table is one language (its code, its own name, id -> UTF-8 text); the first table is
// the language every other one falls back to for an id it lacks. A text with an id (Text's
// `textId`) shows the current language's text and follows a change of language at once
// (the generation tells the labels a change happened).
//
//   Localization::SetTables(tables);       // the content pack does, when its assets load
//   Localization::SetLanguage(1);          // the chooser does, and the app at start-up
//   std::string t = Localization::Get("menu.play");
//
// Texts the game's code shows from its data (level objectives, task names, quiz questions,
// names of looks) are written in English in that data; the tables carry them under an id whose
// English text they are. Translate() finds that id and gives the current language's text, so
// data stays readable and code keeps comparing the English it holds (a quiz answer, a name):
//   label->SetLocalizedText(task->objectiveText);      // follows a change of language
//   Localization::Format("quiz.right_answers", {"3"}); // "RIGHT ANSWERS 3/6": {0} is "3"
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tabby {

struct StringTable {
    std::string code;  // "en", "ja", "id", "fil"
    std::string name;  // the language's own name, as the chooser shows it
    std::map<std::string, std::string> texts;
};

class Localization {
public:
    static void SetTables(std::vector<StringTable> tables);
    static const std::vector<StringTable>& tables() { return tables_; }
    // Index of the current language in tables() (0 when there are none).
    static int language() { return language_; }
    // Makes language `i` current; false (nothing changed) for an index with no table. Before
    // any table is loaded the index is kept (and dropped later if no table has it).
    static bool SetLanguage(int i);
    // The text of `id` in the current language, else in the first; null when no table has it.
    static const std::string* Find(const std::string& id);
    // Find, or the id itself in brackets, so a missing text shows up on screen.
    static std::string Get(const std::string& id);
    // The id whose English (first table's) text is `english`, else null. When two ids share an
    // English text the first in id order answers.
    static const std::string* IdOf(const std::string& english);
    // The current language's text of IdOf(english); `english` itself when no id has it.
    static std::string Translate(const std::string& english);
    // Get(id) with each "{N}" replaced by args[N] (a "{N}" past the arguments stays as written),
    // so each language places the numbers where its grammar wants them.
    static std::string Format(const std::string& id, const std::vector<std::string>& args);
    // Changes whenever the tables or the language change.
    static uint64_t generation() { return generation_; }
    // No tables, the first language (tests).
    static void Reset();

private:
    static inline std::vector<StringTable> tables_;
    static inline std::map<std::string, std::string> idOfEnglish_;
    static inline int language_ = 0;
    static inline uint64_t generation_ = 1;
};

}  // namespace tabby
