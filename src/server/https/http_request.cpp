#include "server/https/http_request.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/base/strings.h"

namespace Zentara::Server {
namespace {

using namespace Engine;
using Outcome = RequestParse::Outcome;

// The request line and the headers together.
constexpr std::size_t LargestHead = 64 * 1024;
constexpr std::size_t LongestChunkLine = 1024;

RequestParse Refuse(int status, std::string reason) {
    RequestParse parse;
    parse.outcome = Outcome::Refused;
    parse.status = status;
    parse.reason = std::move(reason);
    return parse;
}

// One line, without its line end, and where the next one starts; nothing while the line end has not come.
struct Line {
    std::string_view text;
    std::size_t next = 0;
};

std::optional<Line> LineAt(std::string_view bytes, std::size_t start) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view text = bytes.substr(start, end - start);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return Line{text, end + 1};
}

// The lines up to the empty one that ends the head, and the head's size; blank lines before it are skipped.
struct Head {
    std::vector<std::string_view> lines;
    std::size_t size = 0;
};

std::optional<Head> FindHead(std::string_view received) {
    Head head;
    for (auto line = LineAt(received, 0); line; line = LineAt(received, line->next)) {
        if (!line->text.empty()) {
            head.lines.push_back(line->text);
        } else if (!head.lines.empty()) {
            head.size = line->next;
            return head;
        }
    }
    return std::nullopt;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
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

bool IsToken(std::string_view text) {
    const auto allowed = [](unsigned char c) { return c > 0x20 && c < 0x7f && !std::strchr("()<>@,;:\\\"/[]?={}", c); };
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

// What the headers say of the body and of the connection.
struct Framing {
    std::optional<std::size_t> length;
    bool chunked = false;
};

std::optional<RequestParse> ReadHeaders(const std::vector<std::string_view>& lines, HttpRequest& request,
                                        Framing& framing) {
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::size_t colon = line->find(':');
        const std::string name = ToLower(line->substr(0, colon));
        if (colon == std::string_view::npos || !IsToken(name)) return Refuse(400, "A header has no name and colon");
        const std::string value = ToLower(Trim(line->substr(colon + 1)));
        if (name == "content-length") {
            std::size_t length = 0;
            const bool digits = !value.empty() && value.size() < 19 &&
                                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits) return Refuse(400, "Content-Length is not a number of bytes");
            std::from_chars(value.data(), value.data() + value.size(), length);
            if (framing.length && *framing.length != length) return Refuse(400, "Content-Length is given twice");
            framing.length = length;
        } else if (name == "transfer-encoding") {
            if (value != "chunked") return Refuse(501, "Only the chunked transfer coding is understood");
            framing.chunked = true;
        } else if (name == "connection") {
            for (const auto& option : Split(value, ",")) {
                if (Trim(option) == "close") request.keepAlive = false;
                if (Trim(option) == "keep-alive") request.keepAlive = true;
            }
        } else if (name == "content-type") {
            request.multipartForm = value.starts_with("multipart/form-data");
        }
    }
    if (framing.length && framing.chunked) return Refuse(400, "A request has both a length and a transfer coding");
    return std::nullopt;
}

std::optional<RequestParse> ReadRequestLine(std::string_view line, HttpRequest& request) {
    const auto parts = Split(line, " ");
    if (parts.size() != 3 || !IsToken(parts[0]) || !parts[1].starts_with('/'))
        return Refuse(400, "The request line is not a method, a path and a version");
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") return Refuse(505, "Only HTTP/1.0 and HTTP/1.1 are spoken");
    request.method = parts[0];
    request.path = Unescape(parts[1].substr(0, parts[1].find('?')));
    request.keepAlive = parts[2] == "HTTP/1.1";
    return std::nullopt;
}

// Joins the chunks of a body that starts at `at`; sets `consumed` to where it ends.
RequestParse ReadChunks(std::string_view received, std::size_t at, std::size_t largestBody, HttpRequest request) {
    RequestParse parse;
    for (;;) {
        const auto line = LineAt(received, at);
        if (!line) return received.size() - at > LongestChunkLine ? Refuse(400, "A chunk's size is too long") : parse;
        const std::string_view digits = Trim(line->text.substr(0, line->text.find(';')));
        std::size_t size = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (digits.empty() || digits.size() > 8 || read.ptr != digits.data() + digits.size())
            return Refuse(400, "A chunk's size is not a hexadecimal number");
        at = line->next;
        if (size == 0) break;
        if (request.body.size() + size > largestBody) return Refuse(413, "The form is too large");
        const auto end = LineAt(received.substr(0, std::min(received.size(), at + size + 2)), at + size);
        if (!end) return received.size() >= at + size + 2 ? Refuse(400, "A chunk is longer than its size") : parse;
        if (!end->text.empty()) return Refuse(400, "A chunk is longer than its size");
        request.body.append(received.substr(at, size));
        at = end->next;
    }
    // Trailing headers, which nothing here needs.
    for (auto line = LineAt(received, at); line; line = LineAt(received, line->next)) {
        if (!line->text.empty()) continue;
        parse.outcome = Outcome::Complete;
        parse.request = std::move(request);
        parse.consumed = line->next;
        return parse;
    }
    return received.size() - at > LargestHead ? Refuse(431, "The request's trailer is too large") : parse;
}

}  // namespace

RequestParse ParseRequest(std::string_view received, std::size_t largestBody) {
    const auto head = FindHead(received);
    if (head ? head->size > LargestHead : received.size() > LargestHead)
        return Refuse(431, "The request's head is too large");
    if (!head) return {};

    HttpRequest request;
    Framing framing;
    if (auto refusal = ReadRequestLine(head->lines.front(), request)) return *refusal;
    if (auto refusal = ReadHeaders(head->lines, request, framing)) return *refusal;
    if (framing.length > largestBody) return Refuse(413, "The form is too large");
    if (framing.chunked) return ReadChunks(received, head->size, largestBody, std::move(request));

    const std::size_t length = framing.length.value_or(0);
    if (received.size() - head->size < length) return {};
    request.body = received.substr(head->size, length);
    RequestParse parse;
    parse.outcome = Outcome::Complete;
    parse.request = std::move(request);
    parse.consumed = head->size + length;
    return parse;
}

}  // namespace Zentara::Server
