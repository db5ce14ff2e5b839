/*
 * Reads values out of a shared tree of nodes that Parse builds once. A Json points to one node,
 * and taking a member or an element makes another pointer without copying the data below it. The
 * conversions work from the node's text at each call. A chain of lookups runs through missing or
 * null parts without an exception, but a lookup in a present value of the wrong kind throws.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/base/strings.h"
#include "engine/json/json_node.h"

namespace Engine {

Json Json::Parse(std::string_view text) {
    return Json(std::make_shared<const JsonNode>(ParseJsonTree(text)));
}

Json Json::Child(const JsonNode& child) const {
    // The result points at the child but shares ownership of the whole tree, so it may outlive the
    // Json it came from.
    return Json(std::shared_ptr<const JsonNode>(node_, &child));
}

Json Json::operator[](std::string_view member) const {
    if (!IsPresent()) return {};
    if (!IsObject()) throw JsonAccessError("Cannot take \"" + std::string(member) + "\" of a value that is no object");
    const auto& members = node_->children;
    // Searching from the back makes the last of several equal names win: "a" in {"a":1,"a":2}
    // gives 2.
    const auto last = std::find_if(members.rbegin(), members.rend(), [&](auto& node) { return node.name == member; });
    return last == members.rend() ? Json() : Child(*last);
}

Json Json::operator[](std::size_t index) const {
    if (!IsPresent()) return {};
    if (!IsArray()) throw JsonAccessError("Cannot take an element of a value that is no array");
    return index < Count() ? Child(node_->children[index]) : Json();
}

std::vector<Json> Json::Elements() const {
    if (IsPresent() && !IsArray()) throw JsonAccessError("Cannot take the elements of a value that is no array");
    std::vector<Json> elements;
    elements.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i) elements.push_back(Child(node_->children[i]));
    return elements;
}

std::size_t Json::Count() const {
    return node_ ? node_->children.size() : 0;
}

bool Json::IsPresent() const {
    return node_ && node_->kind != JsonNode::Kind::Null;
}

bool Json::IsArray() const {
    return node_ && node_->kind == JsonNode::Kind::Array;
}

bool Json::IsObject() const {
    return node_ && node_->kind == JsonNode::Kind::Object;
}

std::string Json::AsText() const {
    return node_ ? node_->text : "";
}

double Json::AsDouble() const {
    const double value = node_ ? ParseDouble(node_->text).value_or(0) : 0;
    return std::isfinite(value) ? value : 0;
}

int Json::AsInt() const {
    // Clamping comes before the cast, which is undefined for values outside an int: 3e9 gives
    // 2147483647, and -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(AsDouble(), INT_MIN, INT_MAX));
}

float Json::AsFloat() const {
    const double value = AsDouble();
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

bool Json::AsBool() const {
    // The text decides, so the number 0 is true; arrays and objects have an empty text and are
    // false.
    return IsPresent() && !node_->text.empty() && ToLower(node_->text) != "false";
}

std::size_t LongestString(std::string_view text) {
    std::size_t longest = 0;
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1)) {
        // A backslash skips the byte after it, so in "c\"d" the inner quote does not end the
        // string, and its length is 4.
        const std::size_t start = ++at;
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        // A backslash as the last byte moves the position past the end, hence the min.
        longest = std::max(longest, std::min(at, text.size()) - start);
    }
    return longest;
}

}  // namespace Engine
