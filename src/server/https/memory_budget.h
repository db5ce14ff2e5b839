#pragma once

#include <atomic>
#include <cstddef>

namespace Zentara::Server {

// The bytes that all connections together may hold for what they read and for replies that wait to be sent, so that
// many clients that send large forms, or read their replies slowly, cannot take more memory than this. A quarter of it
// is kept for small requests: a request whose head, form and reply are each small is never turned away, whatever the
// others hold, as it is what the app sends; only a large one waits for room, or is refused when there is none.
class MemoryBudget {
public:
    // What one request holds, small up to this.
    static constexpr std::size_t SmallShare = 128 * 1024;

    // Bytes held from a reservation until it is destroyed.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        // Holds `bytes` from now on and returns true, or holds what it held and returns false when `bytes` is large
        // and the large shares of all connections have no room for it.
        bool Resize(std::size_t bytes);

    private:
        friend class MemoryBudget;
        explicit Share(MemoryBudget* budget) : budget_(budget) {}

        MemoryBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    explicit MemoryBudget(std::size_t bytes) : largeRoom_(bytes - bytes / 4) {}

    Share Open() { return Share(this); }

private:
    const std::size_t largeRoom_;
    std::atomic<std::size_t> held_ = 0;
};

}  // namespace Zentara::Server
