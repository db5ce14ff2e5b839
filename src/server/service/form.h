#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zentara::Server {

// A request that the server turns down, with the status and the reason that it answers.
// `reason` is kept whole: a request may put any byte into it, a NUL among them.
struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const std::string& why) : std::runtime_error(why), status(httpStatus), reason(why) {}
    int status;
    std::string reason;
};

inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int ContentTooLarge = 413;

// Refuses text that is not UTF-8, naming it as `what`.
void RequireUtf8(std::string_view text, std::string_view what);

// The fields of a url-encoded body. Each is taken once, so that what is left over can be refused.
class Form {
public:
    // Refuses a broken escape, a field that comes twice and text that is not UTF-8.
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
