/*
 * Counts the bytes of all shares in one atomic number, without a lock.
 */
#include "server/https/memory_budget.h"

#include <utility>

namespace Zentara::Server {

MemoryBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

// What this share held passes to `other`, whose destructor gives it back.
MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    std::swap(budget_, other.budget_);
    std::swap(bytes_, other.bytes_);
    return *this;
}

MemoryBudget::Share::~Share() {
    if (budget_) budget_->held_ -= bytes_;
}

bool MemoryBudget::Share::Resize(std::size_t bytes) {
    if (bytes <= bytes_ || bytes <= SmallShare) {
        // Added before the old size is taken off, so the unsigned count cannot dip below zero.
        budget_->held_ += bytes;
        budget_->held_ -= std::exchange(bytes_, bytes);
        return true;
    }
    // Taken only if it leaves the room within bounds, however many connections grow at once.
    const std::size_t growth = bytes - bytes_;
    // A failed exchange reloads `held`, so the bound is tested again against what others have just
    // taken.
    for (std::size_t held = budget_->held_; held + growth <= budget_->largeRoom_;)
        if (budget_->held_.compare_exchange_weak(held, held + growth)) {
            bytes_ = bytes;
            return true;
        }
    return false;
}

}  // namespace Zentara::Server
