#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/https/connection.h"
#include "server/https/workers.h"

namespace Zentara::Server {

// One thread's share of the connections: it accepts them, reads their requests and writes their replies, and
// hands the answering to the workers. Several loops may share one listening socket.
class EventLoop {
public:
    EventLoop(int listener, ssl_ctx_st* context, const ConnectionLimits& limits, std::size_t mostConnections,
              Workers& workers);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Never returns; throws only when the system fails it.
    void Run();

private:
    struct Entry {
        std::unique_ptr<Connection> connection;
        // What the loop waits on: none while the connection waits for its answer.
        std::uint32_t events = 0;
    };

    void Accept(Clock::time_point now);
    void Listen(bool on);
    void Step(std::uint64_t id, Clock::time_point now);
    void Watch(std::uint64_t id, Entry& entry, std::uint32_t events);
    void Drop(std::uint64_t id);
    void Deliver(std::uint64_t id, Reply reply);
    void TakeAnswers(Clock::time_point now);
    void Sweep(Clock::time_point now);

    int listener_;
    ssl_ctx_st* context_;
    const ConnectionLimits& limits_;
    std::size_t mostConnections_;
    Workers& workers_;
    int epoll_ = -1;
    // Written when a worker delivers an answer.
    int wake_ = -1;
    bool listening_ = false;
    std::unordered_map<std::uint64_t, Entry> connections_;
    std::uint64_t nextId_;

    std::mutex answersMutex_;
    std::vector<std::pair<std::uint64_t, Reply>> answers_;
};

}  // namespace Zentara::Server
