#pragma once

#include <atomic>
#include <cstddef>

namespace Zentara::Server {

// The bytes that all connections together may hold for the bodies of requests and for replies that wait to be sent,
// so that many clients that send large forms, or read their replies slowly, cannot take more memory than this.
class MemoryBudget {
public:
    // Bytes held from a reservation until it is destroyed.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        // Holds `bytes` now, as what it holds grows or shrinks.
        void Resize(std::size_t bytes);

    private:
        friend class MemoryBudget;
        Share(MemoryBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}

        MemoryBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    explicit MemoryBudget(std::size_t bytes) : bytes_(bytes) {}

    // Whether what is held reaches the budget, so that a request that comes now is turned away. A share taken before
    // may go past it, so that any one request can be answered while the server is otherwise idle.
    bool Spent() const { return held_ >= bytes_; }
    Share Reserve(std::size_t bytes);

private:
    const std::size_t bytes_;
    std::atomic<std::size_t> held_ = 0;
};

}  // namespace Zentara::Server
