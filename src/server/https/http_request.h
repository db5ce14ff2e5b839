#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zentara::Server {

// One request as the service takes it.
struct HttpRequest {
    std::string method;
    // Unescaped, without the query.
    std::string path;
    std::string body;
    bool keepAlive = true;
    bool multipartForm = false;
};

// How far the bytes received so far go towards the next request.
struct RequestParse {
    enum class Outcome { Incomplete, Complete, Refused };
    Outcome outcome = Outcome::Incomplete;
    // Complete: the request, and how many bytes it took.
    HttpRequest request;
    std::size_t consumed = 0;
    // Refused: the status and the reason to answer before the connection is closed.
    int status = 0;
    std::string reason;
};

// Reads the request at the start of `received`. A body is refused as soon as its length is known to be too
// large or not to be a length at all, without waiting for it.
RequestParse ParseRequest(std::string_view received, std::size_t largestBody);

}  // namespace Zentara::Server
