#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The body of a POST in the form "application/x-www-form-urlencoded". Fields travel in the order of adding.
class Form {
public:
    void Add(std::string_view name, std::string_view value);
    // One field for each value: name[0], name[1] and so on.
    void AddList(std::string_view name, const std::vector<std::string>& values);

    const std::string& Body() const { return body_; }

private:
    std::string body_;
};

// For a name or a value of a form, in which a blank is "%20".
std::string EscapeFormText(std::string_view text);
// Whatever the text holds, it stays one segment of a path.
std::string EscapePathSegment(std::string_view text);
// For the value of a query parameter, in which a blank is a "+".
std::string EscapeQueryValue(std::string_view text);
// A "%" that no two hexadecimal digits follow stays as it is.
std::string UnescapeQueryValue(std::string_view text);

}  // namespace Engine
