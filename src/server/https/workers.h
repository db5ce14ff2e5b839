#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/https/http_request.h"
#include "server/service/service.h"

namespace Zentara::Server {

// Threads that answer requests, so that no connection waits for another's answer to be read or written.
class Workers {
public:
    using Answering = std::function<Reply(const HttpRequest&)>;
    // Called on the worker's thread.
    using Delivery = std::function<void(Reply)>;

    Workers(std::size_t threads, Answering answer);
    // Finishes the requests already taken and drops the rest.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Submit(HttpRequest request, Delivery deliver);

private:
    struct Job {
        HttpRequest request;
        Delivery deliver;
    };

    void Work();

    Answering answer_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Zentara::Server
