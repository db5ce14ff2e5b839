#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/https/connection.h"
#include "server/https/workers.h"

namespace Zentara::Server {

class EventLoop;

// What the loops of one server share: the listening socket, the count of open connections, and the loops themselves,
// which take new connections in turn whichever loop accepted them.
struct Reception {
    int listener = -1;
    std::size_t mostConnections = 0;
    std::vector<EventLoop*> loops;
    std::atomic<std::size_t> open = 0;
    std::atomic<std::size_t> turn = 0;
};

// One thread's share of the connections: it reads their requests, answers the quick ones, hands the searches to the
// workers, and writes the replies.
class EventLoop {
public:
    EventLoop(Reception& reception, ssl_ctx_st* context, const ConnectionLimits& limits, const Service& service,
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
    // Thread-safe.
    void Adopt(int socket);
    void Welcome(int socket, Clock::time_point now);
    void Step(std::uint64_t id, Clock::time_point now);
    void Watch(std::uint64_t id, Entry& entry, std::uint32_t events);
    void Drop(std::uint64_t id);
    // Thread-safe.
    void Deliver(std::uint64_t id, Reply reply);
    void Wake();
    void TakeMail(Clock::time_point now);
    void Sweep(Clock::time_point now);

    Reception& reception_;
    ssl_ctx_st* context_;
    const ConnectionLimits& limits_;
    const Service& service_;
    Workers& workers_;
    int epoll_ = -1;
    // Written when an answer or a connection is handed to this loop.
    int wake_ = -1;
    bool listening_ = false;
    std::unordered_map<std::uint64_t, Entry> connections_;
    std::uint64_t nextId_;

    std::mutex mailMutex_;
    std::vector<std::pair<std::uint64_t, Reply>> answers_;
    std::vector<int> arrivals_;
};

}  // namespace Zentara::Server
