#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One value of a parsed document. Numbers keep their text, so that "1.50E+12" can be shown as it was sent.
struct JsonNode {
    enum class Kind { Null, Plain, Array, Object };

    Kind kind = Kind::Null;
    std::string name;  // under which its object holds it
    std::string text;
    std::vector<JsonNode> children;
};

// Throws JsonSyntaxError.
JsonNode ParseJsonTree(std::string_view text);

}  // namespace Engine
