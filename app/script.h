// Playthrough scripts: one command per line, `#` at the start of a word begins a comment,
// texts in double quotes (with \", \\ and \n, a line break, inside). See playthrough.h for the commands.
#pragma once
#include <string>
#include <vector>

namespace tabby::app {

struct ScriptToken {
    std::string text;
    bool quoted = false;
};

struct ScriptStep {
    int line = 0;
    std::string source;  // the line without its comment, trimmed
    std::vector<ScriptToken> words;
};

// Word `i` of a step, or an empty text past its end.
const std::string& Word(const ScriptStep& s, size_t i);

// Scripts larger than this are refused (the longest playthrough is a few KB).
constexpr size_t kMaxScriptBytes = 1u << 20;

// Reads a script file into `text`. False with `error` for a folder, an unreadable file, or one
// larger than kMaxScriptBytes (reading stops there, so an endless device or pipe cannot hang it).
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);

// Splits a script into steps (blank and comment lines dropped). False with `error`
// ("line N: what") on an unterminated quote or a control character.
bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace tabby::app
