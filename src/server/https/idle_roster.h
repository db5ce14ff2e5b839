#pragma once

#include <list>
#include <memory>
#include <mutex>

namespace Zentara::Server {

class Connection;

// The connections that wait for a client's next bytes, the longest-waiting first, so that a server that has as many
// connections as it may can make room for a new client. Any thread may use it.
class IdleRoster {
public:
    struct Entry {
        std::weak_ptr<Connection> connection;
        bool evicted = false;
    };
    using Place = std::list<Entry>::iterator;

    Place Enter(std::weak_ptr<Connection> connection);
    void Leave(Place place);
    // Asks the longest-waiting connection not yet asked to close; false when there is none.
    bool EvictLongest();

private:
    std::mutex mutex_;
    std::list<Entry> waiting_;
};

}  // namespace Zentara::Server
