/*
 * Stands between the HTTP parser and the service, turning what cannot be served into replies and
 * what can into an HttpRequest. RefuseUnparsed words the reply when the parser stopped, by its
 * error and the headers read so far; RefuseHead looks at a head that the parser accepted.
 * TakeRequest checks nothing itself, so a target that is no path is caught only if RefuseHead was
 * asked first.
 */
#include "server/https/http_request.h"

#include <boost/beast/http/error.hpp>
#include <charconv>

#include "engine/base/strings.h"

namespace Zentara::Server {
namespace {

namespace http = boost::beast::http;
using Error = http::error;

// Goes over the text once and never looks at its own output, so "%2541" becomes "%41" and not "A".
// A plus sign stays a plus sign.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // from_chars stops at the first character that is no hexadecimal digit: for "%4g" it ends
        // one short of digits + 2, and the percent sign is kept.
        const char* digits = text.data() + i + 1;
        // A percent sign without two digits stands for itself, as it may in a name.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The view points into the head and must not outlive it. A missing header and an empty one both
// give an empty view; Has tells them apart.
std::string_view Field(const Head& head, http::field name) {
    const auto found = head.find(name);
    return found == head.end() ? std::string_view() : std::string_view(found->value().data(), found->value().size());
}

bool Has(const Head& head, http::field name) {
    return head.find(name) != head.end();
}

const char* RequestLine = "The request line is not a method, a path and a version";
const char* OnlyVersions = "Only HTTP/1.0 and HTTP/1.1 are spoken";
const char* BothLengths = "A request has both a length and a transfer coding";

// The reason for each way in which a request can break the syntax, worded for whoever wrote the client.
Reply ParseRefusal(Error error, const Head& head) {
    switch (error) {
        case Error::header_limit:
            return ErrorReply(431, "The request's head is too large");
        case Error::body_limit:
            return ErrorReply(413, "The form is too large");
        case Error::bad_method:
        case Error::bad_target:
            return ErrorReply(400, RequestLine);
        case Error::bad_version:
            return ErrorReply(505, OnlyVersions);
        case Error::bad_field:
            return ErrorReply(400, "A header has no name and colon");
        case Error::bad_value:
        case Error::bad_obs_fold:
            return ErrorReply(400, "A header's value is not text");
        case Error::bad_line_ending:
            return ErrorReply(400, "A line of the head does not end in CR LF");
        case Error::bad_content_length:
            // The length may be at fault for its value or for coming after a Transfer-Encoding,
            // and the headers already read decide which reason is given.
            return ErrorReply(400, Has(head, http::field::transfer_encoding)
                                       ? BothLengths
                                       : "Content-Length is not a number of bytes");
        case Error::multiple_content_length:
            return ErrorReply(400, "Content-Length is given twice");
        case Error::bad_transfer_encoding:
            return ErrorReply(
                400, Has(head, http::field::content_length) ? BothLengths : "Transfer-Encoding is given twice");
        case Error::bad_chunk:
        case Error::bad_chunk_extension:
            return ErrorReply(400, "A chunk's size is not a hexadecimal number, or the chunk is longer");
        default:
            return ErrorReply(400, "The request is not HTTP");
    }
}

}  // namespace

// The first check that fails gives the reply; nullopt lets the head through.
std::optional<Reply> RefuseHead(const Head& head) {
    if (head.version() != 10 && head.version() != 11) return ErrorReply(505, OnlyVersions);
    if (!head.target().starts_with('/')) return ErrorReply(400, RequestLine);
    // Case and outer spaces do not matter, so " Chunked" passes, while "gzip, chunked" gets the
    // 501.
    if (Has(head, http::field::transfer_encoding) &&
        Engine::ToLower(Engine::Trim(Field(head, http::field::transfer_encoding))) != "chunked")
        return ErrorReply(501, "Only the chunked transfer coding is understood");
    // The parser takes a list of equal lengths for one.
    const std::string_view length = Field(head, http::field::content_length);
    // Without the header the view is empty and nothing is found, so a request with no length
    // passes; "5, 5" fails at its comma.
    if (length.find_first_not_of("0123456789") != std::string_view::npos)
        return ErrorReply(400, "Content-Length is not a number of bytes");
    return std::nullopt;
}

// The cast goes by the number alone and ignores the error's category, so only the parser's own
// errors belong here: a socket's error would be taken for whichever of them shares its number.
Reply RefuseUnparsed(const boost::system::error_code& error, const Head& head) {
    return ParseRefusal(static_cast<Error>(error.value()), head);
}

// The query is cut off before unescaping, so an escaped question mark stays in the path:
// "/a%3Fb?c" gives "/a?b". Only the body is moved out, which leaves the headers whole for the two
// fields read after it.
HttpRequest TakeRequest(WireRequest&& request) {
    const std::string_view target = request.target();
    return {
        .method = std::string(request.method_string()),
        .path = Unescape(target.substr(0, target.find('?'))),
        .body = std::move(request.body()),
        .keepAlive = request.keep_alive(),
        .multipartForm = Engine::ToLower(Field(request, http::field::content_type)).starts_with("multipart/form-data"),
    };
}

}  // namespace Zentara::Server
