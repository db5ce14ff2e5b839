/*
 * Lends out idle connections, the latest returned first, and opens another when none is left.
 */
#include "server/storage/database_pool.h"

namespace Zentara::Storage {

DatabasePool::Lease DatabasePool::Borrow() {
    {
        const std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto database = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(database));
        }
    }
    // Opened outside the lock, so that a slow open does not hold up other threads.
    return Lease(*this, std::make_unique<Database>(path_, Database::Mode::ReadOnly));
}

void DatabasePool::GiveBack(std::unique_ptr<Database> database) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(database));
}

}  // namespace Zentara::Storage
