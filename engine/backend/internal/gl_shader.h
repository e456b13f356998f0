// A compiled and linked GL program with uniform lookup by name.
#pragma once
#include <string>

namespace tabby::gl {

class Shader {
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    // Compiles and links; on failure logs the compiler's message and returns false.
    bool Build(const char* vertexSrc, const char* fragmentSrc, const std::string& label);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace tabby::gl
