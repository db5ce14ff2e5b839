/*
 * Parses JSON text into a tree of JsonNode values by way of nlohmann's event interface. The open
 * containers form a stack: a value is appended to the one on top, an opening bracket also pushes
 * its new node, and a closing one pops it. Malformed or too deeply nested text ends the parse with
 * a JsonSyntaxError.
 */
#include "engine/json/json_node.h"

#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace Engine {
namespace {

// Readers and destructors recurse over the tree, so its depth must stay well within the stack.
constexpr std::size_t MaxDepth = 256;

// Builds the tree from the parser's events.
class TreeBuilder : public nlohmann::json::json_sax_t {
public:
    // The root value is the first child of document_, so this needs a finished parse and works
    // once.
    JsonNode TakeRoot() { return std::move(document_.children.front()); }

    bool null() override { return Add(JsonNode::Kind::Null, "null"); }
    bool boolean(bool value) override { return AddPlain(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddPlain(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddPlain(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return AddPlain(text); }
    bool string(string_t& text) override { return AddPlain(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonNode::Kind::Object); }
    bool start_array(std::size_t) override { return Open(JsonNode::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        name_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonSyntaxError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    bool Add(JsonNode::Kind kind, std::string text) {
        // Taking the name also empties it, so in {"a":[1]} the array gets "a" and its element gets
        // no name.
        open_.back()->children.push_back({kind, std::exchange(name_, {}), std::move(text), {}});
        return true;
    }

    bool AddPlain(std::string text) { return Add(JsonNode::Kind::Plain, std::move(text)); }

    bool Open(JsonNode::Kind kind) {
        // The stack starts with document_ on it, so 256 nested containers pass and the 257th
        // throws.
        if (open_.size() > MaxDepth) throw JsonSyntaxError("The JSON text is nested too deeply");
        Add(kind, "");
        // The pointers on the stack stay valid because only the topmost node's children grow, and
        // none of those is on the stack at that time.
        open_.push_back(&open_.back()->children.back());
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    JsonNode document_;
    std::vector<JsonNode*> open_{&document_};
    std::string name_;
};

}  // namespace

JsonNode ParseJsonTree(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

}  // namespace Engine
