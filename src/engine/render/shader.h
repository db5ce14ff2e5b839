#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

// A linked program of two files below shaders/. The files hold neither version nor precision, and may
// `#include "other/file.glsl"` (each file once).
class Shader {
public:
    // Compiled at first use and kept. `defines` is a blank-separated list of macro names. Throws the compiler's text.
    static Shader& Get(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines = "");

    void Use() const;
    // The program must be in use. A uniform that the program lacks is passed over.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value);
    void Set(std::string_view name, const glm::mat3& value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    explicit Shader(unsigned program) : program_(program) {}
    int Location(std::string_view name);

    unsigned program_;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace Engine
