/*
 * Runs OpenSSL over a non-blocking socket inside coroutines. Handshake, reads, writes and shutdown
 * go through Drive, which repeats the OpenSSL call until it finishes and suspends on the socket in
 * between. Handshake must come before ReadSome and WriteSome, because it creates the SSL object
 * that they use. The end of the stream and socket failures come back as error codes.
 */
#include "server/https/tls_stream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <stdexcept>

namespace Zentara::Server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr auto Await = asio::as_tuple(asio::use_awaitable);

}  // namespace

TlsStream::TlsStream(asio::ip::tcp::socket socket) : socket_(std::move(socket)), ssl_(nullptr, SSL_free) {
    // A blocking socket would hold the thread inside OpenSSL instead of letting it report that it
    // has to wait.
    socket_.non_blocking(true);
}

TlsStream::~TlsStream() = default;

template <class Step>
asio::awaitable<error_code> TlsStream::Drive(Step step) {
    for (;;) {
        // SSL_get_error also looks at the thread's error queue, where an entry left by an earlier
        // call could turn a mere wait into a failure.
        ERR_clear_error();
        const int result = step();
        if (result == 1) co_return error_code();
        const int failure = SSL_get_error(ssl_.get(), result);
        if (failure != SSL_ERROR_WANT_READ && failure != SSL_ERROR_WANT_WRITE)
            co_return failure == SSL_ERROR_ZERO_RETURN ? error_code(asio::error::eof)
                                                       : error_code(asio::error::connection_reset);
        // A TLS read may have to write first and a write may have to read, so OpenSSL names the
        // direction, not the caller.
        const auto wait = failure == SSL_ERROR_WANT_READ ? asio::socket_base::wait_read : asio::socket_base::wait_write;
        if (const auto [error] = co_await socket_.async_wait(wait, Await); error) co_return error;
    }
}

asio::awaitable<error_code> TlsStream::Handshake(SSL_CTX* context) {
    ssl_.reset(SSL_new(context));
    if (!ssl_ || SSL_set_fd(ssl_.get(), socket_.native_handle()) != 1)
        throw std::runtime_error("Cannot start TLS on a connection");
    SSL_set_accept_state(ssl_.get());
    co_return co_await Drive([this] { return SSL_do_handshake(ssl_.get()); });
}

asio::awaitable<error_code> TlsStream::WaitForData() {
    // Bytes that OpenSSL already holds no longer show on the socket, so a wait there might not end
    // although data is at hand.
    if (ssl_ && SSL_has_pending(ssl_.get())) co_return error_code();
    const auto [error] = co_await socket_.async_wait(asio::socket_base::wait_read, Await);
    co_return error;
}

asio::awaitable<TlsStream::Outcome> TlsStream::ReadSome(char* data, std::size_t size) {
    std::size_t read = 0;
    const error_code error = co_await Drive([&] { return SSL_read_ex(ssl_.get(), data, size, &read); });
    co_return Outcome{error, read};
}

asio::awaitable<TlsStream::Outcome> TlsStream::WriteSome(std::string_view bytes) {
    std::size_t written = 0;
    const error_code error =
        co_await Drive([&] { return SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &written); });
    co_return Outcome{error, written};
}

asio::awaitable<void> TlsStream::Shutdown() {
    if (!ssl_) co_return;
    // With the client's close marked as received, SSL_shutdown returns 1 once its own is sent.
    // Otherwise it would return 0 at first, which Drive takes for a failure.
    SSL_set_shutdown(ssl_.get(), SSL_RECEIVED_SHUTDOWN);
    co_await Drive([this] { return SSL_shutdown(ssl_.get()); });
}

}  // namespace Zentara::Server
