/*
 * Turns script text into steps: ReadScriptFile loads the bytes up to a size cap, ParseScript cuts
 * them into lines, and ParseLine splits each line into tokens that remember whether they were
 * quoted. Parsing stops at the first error with the earlier steps still in the vector, so go by
 * the return value.
 */
#include "app/script.h"

#include <filesystem>
#include <fstream>

namespace tabby::app {

namespace {
// Counting '\r' as a space lets files with CRLF line ends parse like the others.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool ParseLine(const std::string& line, int number, ScriptStep& step, std::string& error) {
    step = ScriptStep{};
    step.line = number;
    size_t i = 0, end = line.size();
    size_t lastEnd = 0;
    while (i < end) {
        while (i < end && IsSpace(line[i])) ++i;
        // Tested only between words, so the # in Door#1 stays part of its word.
        if (i >= end || line[i] == '#') break;
        ScriptToken tok;
        // A quote opens a text only at the start of a word: ab"c is one plain word, while "ab"c
        // gives two tokens.
        if (line[i] == '"') {
            tok.quoted = true;
            ++i;
            bool closed = false;
            while (i < end) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character is kept as it stands.
                if (c == '\\' && i < end && (line[i] == '"' || line[i] == '\\')) {
                    c = line[i++];
                } else if (c == '\\' && i < end && line[i] == 'n') {  // a line break in a caption
                    c = '\n';
                    ++i;
                }
                tok.text += c;
            }
            if (!closed) {
                error = "line " + std::to_string(number) + ": a text in quotes is not closed";
                return false;
            }
        } else {
            while (i < end && !IsSpace(line[i])) tok.text += line[i++];
        }
        // Marks the end of the last token, so `walk 1 2  # go` leaves "walk 1 2" as the source.
        lastEnd = i;
        step.words.push_back(std::move(tok));
    }
    size_t start = 0;
    while (start < lastEnd && IsSpace(line[start])) ++start;
    step.source = line.substr(start, lastEnd - start);
    return true;
}
}  // namespace

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script";
        return false;
    }
    // The one extra byte tells a file of exactly the limit from a larger one. A shorter file sets
    // the stream's fail bit at its end, which is normal, so only bad() counts as an error and
    // gcount() gives the length.
    text.assign(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) {
        error = "cannot read the script";
        return false;
    }
    text.resize(size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
        return false;
    }
    return true;
}

bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    steps.clear();
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        ++number;
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative where
        // char is signed.
        for (char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7f) {
                error = "line " + std::to_string(number) + ": control character in the script";
                return false;
            }
        ScriptStep step;
        if (!ParseLine(line, number, step, error)) return false;
        if (!step.words.empty()) steps.push_back(std::move(step));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return true;
}

const std::string& Word(const ScriptStep& s, size_t i) {
    // Static, so the reference returned for a missing word stays valid after the call.
    static const std::string none;
    return i < s.words.size() ? s.words[i].text : none;
}

}  // namespace tabby::app
