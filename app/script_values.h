// Values in playthrough scripts: how a word becomes a json value, how values compare and print.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/script.h"
#include "engine/core/reflect.h"

namespace tabby::app {

// A quoted word is a text; true/false, null and numbers are themselves; a word that starts
// with '[' or '{' is read as json; anything else is a text.
Json WordToJson(const ScriptToken& w);
// Equal, numbers within a small tolerance.
bool JsonMatches(const Json& actual, const Json& expected);
std::string ShowJson(const Json& j);

bool ParseInt(const std::string& s, long long& out);
bool ParseNumber(const std::string& s, double& out);
// "+25h", "+10m", "+3s", "+1d", "+1h30m" -> seconds. False for anything else.
bool ParseDuration(const std::string& s, int64_t& seconds);

}  // namespace tabby::app
