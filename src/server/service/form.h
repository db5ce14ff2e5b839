#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zentara::Server {

// A request that the server turns down, with the status and the reason that it answers.
struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const std::string& reason) : std::runtime_error(reason), status(httpStatus) {}
    int status;
};

inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;

// The fields of a url-encoded body. Each is taken once, so that what is left over can be refused.
class Form {
public:
    // Refuses a broken escape and a field that comes twice.
    explicit Form(std::string_view body);

    std::optional<std::string> Take(const std::string& name);
    std::string TakeRequired(const std::string& name);
    // The values of name[0], name[1] and so on.
    std::vector<std::string> TakeList(const std::string& name);
    std::optional<double> TakeNumber(const std::string& name);
    int TakeInteger(const std::string& name, int least, int most);
    void RefuseRest() const;

    // The fields not yet taken, as a body again.
    std::string Encode() const;

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace Zentara::Server
