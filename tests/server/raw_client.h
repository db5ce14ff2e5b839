#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

namespace Zentara {

using std::chrono::milliseconds;

// A TLS client that sends exactly the bytes it is given, when it is told to, and reads what comes back.
class RawClient {
public:
    // `address` as the server prints it, such as "https://127.0.0.1:40123". Throws when it cannot connect.
    explicit RawClient(std::string_view address);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(std::string_view bytes);
    // The next whole reply; what has come so far if the server closes first or `patience` runs out.
    std::string Reply(milliseconds patience);
    // Whether the server closes the connection within `patience`, sending nothing more.
    bool Closes(milliseconds patience);

private:
    // Reads what comes within `patience`; false once the server has closed.
    bool Receive(milliseconds patience);

    int socket_ = -1;
    ssl_ctx_st* context_ = nullptr;
    ssl_st* ssl_ = nullptr;
    std::string received_;
};

// A connection that sends nothing, not even the start of TLS. Throws when it cannot connect.
class SilentClient {
public:
    explicit SilentClient(std::string_view address);
    ~SilentClient();
    SilentClient(const SilentClient&) = delete;
    SilentClient& operator=(const SilentClient&) = delete;

private:
    int socket_ = -1;
};

// The status of a reply, or 0 when there is none.
int StatusOf(std::string_view reply);
// The body of a reply.
std::string_view BodyOf(std::string_view reply);

}  // namespace Zentara
