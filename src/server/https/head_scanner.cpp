#include "server/https/head_scanner.h"

#include <fmt/core.h>

namespace Zentara::Server {
namespace {

Reply TooLarge() {
    return ErrorReply(431, "The request's head is too large");
}

Reply BadLineEnd() {
    return ErrorReply(400, "A line of the head does not end in CR LF");
}

}  // namespace

std::optional<Reply> HeadScanner::Scan(std::string_view received) {
    for (; !length_ && seen_ < received.size(); ++seen_) {
        if (seen_ >= LargestHead) return TooLarge();
        const char byte = received[seen_];
        if (byte == '\r') {
            // Its LF may not have come yet.
            if (seen_ + 1 == received.size()) break;
            if (received[seen_ + 1] != '\n') return BadLineEnd();
        } else if (byte == '\n') {
            if (seen_ == 0 || received[seen_ - 1] != '\r') return BadLineEnd();
            if (seen_ - 1 == lineStart_) {
                length_ = seen_ + 1;
            } else if (lineStart_ > 0 && ++fields_ > MostFields) {
                return ErrorReply(431, fmt::format("The request's head has more than {} headers", MostFields));
            }
            lineStart_ = seen_ + 1;
        } else if (seen_ == lineStart_ && lineStart_ > 0 && (byte == ' ' || byte == '\t')) {
            // The old folding of a header's value onto the next line, which would let a value hide in a second line.
            return ErrorReply(400, "A header's value is folded onto another line");
        }
    }
    return std::nullopt;
}

}  // namespace Zentara::Server
