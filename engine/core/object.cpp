/*
 * Gives each object a unique id and a life token whose target is cleared on destruction, so Refs
 * that outlive the object read as empty, and logs calls made through empty Refs.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <atomic>

#include "engine/core/log.h"

namespace tabby {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), token_(std::make_shared<LifeToken>()) { token_->target = this; }

Object::~Object() { token_->target = nullptr; }

void ReportEmptyRef(const char* typeName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
    std::string n = (status == 0 && demangled) ? demangled : typeName;
    std::free(demangled);
    LogError("call through an empty reference to " + n + " ignored");
}

}  // namespace tabby
