#include "server/https/memory_budget.h"

#include <utility>

namespace Zentara::Server {

MemoryBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    std::swap(budget_, other.budget_);
    std::swap(bytes_, other.bytes_);
    return *this;
}

MemoryBudget::Share::~Share() {
    if (budget_) budget_->held_ -= bytes_;
}

void MemoryBudget::Share::Resize(std::size_t bytes) {
    budget_->held_ += bytes;
    budget_->held_ -= std::exchange(bytes_, bytes);
}

MemoryBudget::Share MemoryBudget::Reserve(std::size_t bytes) {
    held_ += bytes;
    return {this, bytes};
}

}  // namespace Zentara::Server
