#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

struct ssl_st;
struct ssl_ctx_st;

namespace Zentara::Server {

// TLS on a connection's socket, with OpenSSL reading and writing the socket itself. Nothing is buffered here between
// records, and OpenSSL lets go of its own buffers once they are empty, so that a connection that waits holds none.
class TlsStream {
public:
    using Outcome = std::pair<boost::system::error_code, std::size_t>;

    explicit TlsStream(boost::asio::ip::tcp::socket socket);
    ~TlsStream();
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    // Only here does TLS start, so that a client that connects and sends nothing costs no more than its socket.
    // Throws when OpenSSL cannot take the socket.
    boost::asio::awaitable<boost::system::error_code> Handshake(ssl_ctx_st* context);
    // Returns once the client has sent more, or at once when some of it is already read or decrypted.
    boost::asio::awaitable<boost::system::error_code> WaitForData();
    // At most `size` bytes, as many as have come.
    boost::asio::awaitable<Outcome> ReadSome(char* data, std::size_t size);
    // At least one record's worth of `bytes` unless it fails.
    boost::asio::awaitable<Outcome> WriteSome(std::string_view bytes);
    // Says that nothing more comes, without waiting for the client to say so too.
    boost::asio::awaitable<void> Shutdown();

    boost::asio::ip::tcp::socket& Socket() { return socket_; }

private:
    // Runs `step`, an OpenSSL call that returns 1 once it has done its part, until it does, waiting on the socket for
    // what OpenSSL asks.
    template <class Step>
    boost::asio::awaitable<boost::system::error_code> Drive(Step step);

    boost::asio::ip::tcp::socket socket_;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> ssl_;
};

}  // namespace Zentara::Server
