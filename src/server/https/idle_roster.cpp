/*
 * Keeps the waiting connections in order of entry under one lock. An evicted entry is only marked
 * and stays listed until Leave, so its Place remains valid.
 */
#include "server/https/idle_roster.h"

#include <algorithm>

#include "server/https/connection.h"

namespace Zentara::Server {

IdleRoster::Place IdleRoster::Enter(std::weak_ptr<Connection> connection) {
    const std::lock_guard lock(mutex_);
    return waiting_.insert(waiting_.end(), Entry{std::move(connection)});
}

void IdleRoster::Leave(Place place) {
    const std::lock_guard lock(mutex_);
    waiting_.erase(place);
}

bool IdleRoster::EvictLongest() {
    // Declared outside the locked block, so that neither Evict nor a last release runs with the
    // mutex held.
    std::shared_ptr<Connection> longest;
    {
        const std::lock_guard lock(mutex_);
        const auto found =
            std::find_if(waiting_.begin(), waiting_.end(), [](const Entry& entry) { return !entry.evicted; });
        if (found == waiting_.end()) return false;
        found->evicted = true;
        longest = found->connection.lock();
    }
    // One that has just ended makes room as well.
    if (longest) longest->Evict();
    return true;
}

}  // namespace Zentara::Server
