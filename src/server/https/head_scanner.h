#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/service/service.h"

namespace Zentara::Server {

// The request line and the headers together, with the blank line that ends them; and the headers of one head. The app
// sends a few hundred bytes in a handful of headers.
inline constexpr std::size_t LargestHead = 64 * 1024;
inline constexpr int MostFields = 100;

// Finds where a request's head ends as its bytes come, before the parser is given it, and turns down a head that is too
// large, has too many headers or breaks its lines other than with CR LF, which the parser would take. Each byte is
// looked at once, however the head is cut into pieces.
class HeadScanner {
public:
    // `received` starts with the head and holds at least what the previous call was given.
    std::optional<Reply> Scan(std::string_view received);
    // The head's length, blank line included, once it has all come.
    std::optional<std::size_t> Length() const { return length_; }

private:
    std::size_t seen_ = 0;
    std::size_t lineStart_ = 0;
    int fields_ = 0;
    std::optional<std::size_t> length_;
};

}  // namespace Zentara::Server
