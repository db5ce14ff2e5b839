#include "server/https/loop.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <vector>

#include "server/https/connection.h"

namespace Zentara::Server {
namespace {

// How late a deadline may be noticed.
constexpr auto SweepPeriod = std::chrono::milliseconds(100);

}  // namespace

boost::asio::awaitable<void> Loop::Sweep() {
    boost::asio::steady_timer period(context_);
    for (std::vector<Connection*> overdue;; overdue.clear()) {
        period.expires_after(SweepPeriod);
        co_await period.async_wait(boost::asio::as_tuple(boost::asio::use_awaitable));
        const auto now = Connection::Clock::now();
        for (Connection* connection : connections_)
            if (connection->Overdue(now)) overdue.push_back(connection);
        // What each ends goes on only once this returns, so none of them leaves the list meanwhile.
        for (Connection* connection : overdue) connection->Expire();
    }
}

}  // namespace Zentara::Server
