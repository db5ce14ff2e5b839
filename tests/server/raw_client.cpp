#include "server/raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "engine/base/strings.h"

namespace Zentara {
namespace {

using Clock = std::chrono::steady_clock;

// The size a reply's head announces, or nothing while the head is incomplete.
std::optional<std::size_t> WholeSize(std::string_view received) {
    const std::size_t end = received.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const std::string head = Engine::ToLower(received.substr(0, end));
    const std::size_t field = head.find("content-length:");
    if (field == std::string::npos) return end + 4;
    return end + 4 + std::stoul(head.substr(field + 15));
}

// A socket connected to the loopback port of `address`; -1 when it cannot connect.
int Connect(std::string_view address) {
    const auto colon = address.rfind(':');
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(std::string(address.substr(colon + 1))))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A read that waits for more than the server's records ends here at the latest.
    const timeval backstop{.tv_sec = 10, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &backstop, sizeof backstop);
    if (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) return connection;
    close(connection);
    return -1;
}

}  // namespace

RawClient::RawClient(std::string_view address) {
    // Sending to a server that has closed then fails as a throw, not as a signal that ends the process.
    signal(SIGPIPE, SIG_IGN);
    socket_ = Connect(address);
    context_ = SSL_CTX_new(TLS_client_method());
    // A read that finds only a record of TLS's own, such as a session ticket, returns rather than waiting for more.
    if (context_) SSL_CTX_clear_mode(context_, SSL_MODE_AUTO_RETRY);
    ssl_ = SSL_new(context_);
    if (socket_ < 0 || !ssl_ || SSL_set_fd(ssl_, socket_) != 1 || SSL_connect(ssl_) != 1) {
        SSL_free(ssl_);
        SSL_CTX_free(context_);
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("Cannot connect to " + std::string(address));
    }
}

RawClient::~RawClient() {
    SSL_free(ssl_);
    SSL_CTX_free(context_);
    close(socket_);
}

void RawClient::Send(std::string_view bytes) {
    if (SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size()))
        throw std::runtime_error("The server took no more");
}

bool RawClient::Receive(milliseconds patience) {
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (SSL_pending(ssl_) == 0 &&
        (patience.count() <= 0 || poll(&readable, 1, static_cast<int>(patience.count())) == 0))
        return true;
    char buffer[16384];
    ERR_clear_error();
    const int size = SSL_read(ssl_, buffer, sizeof buffer);
    if (size <= 0) return SSL_get_error(ssl_, size) == SSL_ERROR_WANT_READ;
    received_.append(buffer, size);
    return true;
}

std::string RawClient::Reply(milliseconds patience) {
    const auto end = Clock::now() + patience;
    for (;;) {
        const auto size = WholeSize(received_);
        if (size && received_.size() >= *size) {
            std::string reply = received_.substr(0, *size);
            received_.erase(0, *size);
            return reply;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        if (left.count() <= 0 || !Receive(left)) return std::exchange(received_, {});
    }
}

bool RawClient::Closes(milliseconds patience) {
    const auto end = Clock::now() + patience;
    for (std::size_t before = received_.size(); Clock::now() < end; before = received_.size()) {
        if (!Receive(std::chrono::duration_cast<milliseconds>(end - Clock::now()))) return received_.size() == before;
        if (received_.size() != before) return false;
    }
    return false;
}

SilentClient::SilentClient(std::string_view address) : socket_(Connect(address)) {
    if (socket_ < 0) throw std::runtime_error("Cannot connect to " + std::string(address));
}

SilentClient::~SilentClient() {
    close(socket_);
}

int StatusOf(std::string_view reply) {
    if (!reply.starts_with("HTTP/1.1 ") || reply.size() < 12) return 0;
    return Engine::ParseInt(reply.substr(9, 3)).value_or(0);
}

std::string_view BodyOf(std::string_view reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : reply.substr(end + 4);
}

}  // namespace Zentara
