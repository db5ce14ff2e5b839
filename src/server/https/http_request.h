#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/system/error_code.hpp>
#include <cstddef>
#include <optional>
#include <string>

#include "server/service/service.h"

namespace Zentara::Server {

inline constexpr std::size_t LargestBody = 1 << 20;

// One request as the service takes it.
struct HttpRequest {
    std::string method;
    // Unescaped, without the query.
    std::string path;
    std::string body;
    bool keepAlive = true;
    bool multipartForm = false;
};

using Head = boost::beast::http::request_header<>;
using WireRequest = boost::beast::http::request<boost::beast::http::string_body>;

// What the parser lets through but the server does not take: another version, a target that is no path, a transfer
// coding other than chunked, a length that is not one number.
std::optional<Reply> RefuseHead(const Head& head);

// The refusal of a request that the parser stopped at with `error`, given the headers read so far.
Reply RefuseUnparsed(const boost::system::error_code& error, const Head& head);

HttpRequest TakeRequest(WireRequest&& request);

}  // namespace Zentara::Server
