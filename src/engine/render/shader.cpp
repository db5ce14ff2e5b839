/*
 * Builds GL programs from shader files and sets their uniforms. Get looks a program up by its
 * files and macros; on a miss, each stage's text is put together with its includes, compiled and
 * linked, and the result is stored for the rest of the run. Setting a uniform goes through a cache
 * of locations kept by each program.
 */
#include "engine/render/shader.h"

#include <fmt/core.h>

#include <set>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

std::string Expand(const std::string& file, std::set<std::string>& included) {
    // The name is recorded before the file is read, so files that include each other come to an
    // end instead of recursing forever.
    if (!included.insert(file).second) return "";
    std::string source;
    for (const std::string& line : Split(ReadFile(ResourcePath("shaders/" + file)), "\n")) {
        // The name is what stands between the first two quotes. The directive must start the line
        // and have one blank before the quote, or it passes through as ordinary text.
        source += line.starts_with("#include \"") ? Expand(Split(line, "\"")[1], included) : line + "\n";
    }
    return source;
}

std::string Source(const std::string& file, const std::string& defines) {
    // GLSL wants the version before anything else, so this comes first, then the macros, then the
    // files that test them.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (const std::string& name : Split(defines, " ")) {
        // An empty list or a doubled blank yields empty names, which would make a broken define.
        if (!name.empty()) source += "#define " + name + "\n";
    }
    // New for each stage, so that the vertex and the fragment shader can both include the same
    // file.
    std::set<std::string> included;
    return source + Expand(file, included);
}

void CompileInto(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string source = Source(file, defines);
    // Points into `source`, which must live until glShaderSource has copied the text.
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and keeps it as long as the program needs it.
    glDeleteShader(shader);
    // Thrown last, after the log has been fetched. Log text beyond the buffer is cut off.
    if (!compiled) throw std::runtime_error(fmt::format("Cannot compile {}: {}", file, message));
}

GLuint Link(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines) {
    const GLuint program = glCreateProgram();
    CompileInto(program, GL_VERTEX_SHADER, vertexFile, defines);
    CompileInto(program, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char message[2048] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("Cannot link {} with {}: {}", vertexFile, fragmentFile, message));
}

}  // namespace

Shader& Shader::Get(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines) {
    static std::map<std::string, Shader> programs;
    // The macros count as written: "A B" and "B A" make two programs.
    const std::string key = vertexFile + "|" + fragmentFile + "|" + defines;
    const auto found = programs.find(key);
    if (found != programs.end()) return found->second;
    // Map entries stay in place as others are added, so references handed out earlier remain
    // valid. If building throws, nothing is stored and the next call tries again.
    return programs.emplace(key, Shader(Link(vertexFile, fragmentFile, defines))).first->second;
}

void Shader::Use() const {
    glUseProgram(program_);
}

// A name the program lacks is cached as -1, which glUniform calls ignore. Lookup works on the view
// itself; a string is made only the first time, as GL needs a terminating zero.
int Shader::Location(std::string_view name) {
    const auto found = locations_.find(name);
    if (found != locations_.end()) return found->second;
    const std::string key(name);
    return locations_[key] = glGetUniformLocation(program_, key.c_str());
}

void Shader::Set(std::string_view name, int value) {
    // Writes to whichever program is in use, while the location comes from this one, so Use must
    // come first.
    glUniform1i(Location(name), value);
}

void Shader::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(std::string_view name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(std::string_view name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(std::string_view name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(std::string_view name, const glm::mat3& value) {
    // glm stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view name, std::span<const Vec4> values) {
    // An empty span has no first element to take the address of, so the uniform keeps its former
    // values.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace Engine
