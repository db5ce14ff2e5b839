#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The text is no JSON, or is nested absurdly deep.
struct JsonSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member or an element was asked of a value that cannot have one.
struct JsonAccessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonNode;

// A place in a parsed JSON text, read tolerantly: what is missing reads as empty, 0 or false, and so does all below it.
// Copies are cheap and keep the document alive.
class Json {
public:
    // A missing value.
    Json() = default;
    static Json Parse(std::string_view text);

    Json operator[](std::string_view member) const;
    Json operator[](std::size_t index) const;
    std::vector<Json> Elements() const;
    // Of an array or an object; else 0.
    std::size_t Count() const;

    // Neither missing nor null.
    bool IsPresent() const;
    bool IsArray() const;
    bool IsObject() const;

    // A number, a flag or null gives its JSON text.
    std::string AsText() const;
    // Numbers may be given as texts; any other text is 0, and so is a number too large for a double or, read as a
    // float, for a float. Whole numbers are truncated toward zero, and held within the range of an int.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    // True for every text but "" and "false" in any letter case.
    bool AsBool() const;

private:
    explicit Json(std::shared_ptr<const JsonNode> node) : node_(std::move(node)) {}
    Json Child(const JsonNode& child) const;

    std::shared_ptr<const JsonNode> node_;
};

// The length in bytes, as written with its escapes, of the longest string in a JSON text (names of members too),
// found without parsing it.
std::size_t LongestString(std::string_view text);

}  // namespace Engine
