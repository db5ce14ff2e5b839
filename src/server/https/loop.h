#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <cstddef>
#include <list>

namespace Zentara::Server {

class Connection;

// One thread's connections: the thread reads, routes and writes for them, and ends what each waits for once it is
// past its deadline. Only that thread touches them.
class Loop {
public:
    using Place = std::list<Connection*>::iterator;

    boost::asio::io_context& Context() { return context_; }
    Place Add(Connection& connection) { return connections_.insert(connections_.end(), &connection); }
    void Remove(Place place) { connections_.erase(place); }
    std::size_t Connections() const { return connections_.size(); }

    // Looks over the connections a few times a second, so that setting a deadline costs no more than noting it.
    boost::asio::awaitable<void> Sweep();

private:
    // One thread runs it, so it takes no locks.
    boost::asio::io_context context_{1};
    std::list<Connection*> connections_;
};

}  // namespace Zentara::Server
