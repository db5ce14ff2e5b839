/*
 * A fixed set of threads takes jobs from one queue in order of arrival; mutex_ guards jobs_ and
 * stopping_, and arrived_ wakes the threads.
 */
#include "server/https/workers.h"

namespace Zentara::Server {

Workers::Workers(std::size_t threads, Answering answer) : answer_(std::move(answer)) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    arrived_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void Workers::Submit(HttpRequest request, Delivery deliver) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(deliver)});
    }
    arrived_.notify_one();
}

void Workers::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested before a job is taken, so jobs still queued at the stop are never delivered.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Answering runs unlocked, so several threads call answer_ at the same time and it must
        // bear that.
        lock.unlock();
        job.deliver(answer_(job.request));
    }
}

}  // namespace Zentara::Server
