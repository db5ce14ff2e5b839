#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A real server on loopback that answers from a script and keeps what it was sent.
class FakeServer {
public:
    // With TLS it shows a self-signed, expired certificate for another host, with a key of its own.
    enum class Protocol { Https, Http };

    static constexpr std::chrono::milliseconds TrickleInterval{400};

    struct Answer {
        // In place of a status: close the connection without a word, or keep it open and say nothing.
        static constexpr int HangUp = 0;
        static constexpr int Stall = -1;

        int status = 200;
        std::string body;
        // Promises the whole body, and hangs up after half of it.
        bool cutShort = false;
        // Sends the body a byte at a time, one every TrickleInterval, faster than any stall limit notices.
        bool trickle = false;
    };

    struct Received {
        std::string method;
        std::string target;  // path and query, as on the wire
        std::string body;
        std::string contentType;
        std::string userAgent;
        int clientPort = 0;
    };

    explicit FakeServer(Protocol protocol = Protocol::Https);
    ~FakeServer();

    std::string Address() const;
    // Upper-case hexadecimal digits.
    std::string PublicKey() const;

    // Requests get these in turn, and the last one from then on. Without a script every answer is a 404.
    void Script(std::vector<Answer> answers);
    // In place of a script. It runs on the server's threads.
    void AnswerWith(std::function<Answer(const Received&)> answerer);
    // What the HTTPS server at `address` answers to the same request.
    static Answer Forward(const std::string& address, const Received& request);
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
