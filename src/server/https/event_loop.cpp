/*
 * Runs one thread's connections on an epoll set that also holds the shared listening socket and an
 * eventfd. Run sends each event to accepting, to the mailbox or to the connection with that id,
 * and Step drives a connection until it has to wait or ends. Other threads hand over sockets and
 * replies only through the two queues under mailMutex_, followed by a wake-up. A periodic sweep
 * expires overdue connections and takes up listening again.
 */
#include "server/https/event_loop.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include "server/https/routing.h"

#include <cerrno>
#include <system_error>

#include "server/https/routing.h"

namespace Zentara::Server {
namespace {

// Connections are numbered from 2 upwards, so their ids never meet these two in the epoll data.
constexpr std::uint64_t ListenerId = 0;
constexpr std::uint64_t WakeId = 1;
// How often deadlines are looked at, and so how late one may be noticed.
constexpr auto SweepPeriod = std::chrono::milliseconds(50);
constexpr int EventsAtOnce = 256;

// Reads errno, so it must be called before anything else can overwrite it.
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

EventLoop::EventLoop(Reception& reception, ssl_ctx_st* context, const ConnectionLimits& limits, const Service& service,
                     Workers& workers)
    : reception_(reception),
      context_(context),
      limits_(limits),
      service_(service),
      workers_(workers),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      nextId_(WakeId + 1) {
    epoll_event event{.events = EPOLLIN, .data = {.u64 = WakeId}};
    if (epoll_ < 0 || wake_ < 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event) != 0)
        Fail("Cannot wait for sockets");
    // The listener in the reception must be open by now; its list of loops must be filled before
    // Run, as Accept divides by its size.
    Listen(true);
}

EventLoop::~EventLoop() {
    connections_.clear();
    // These sockets were handed over but have no connection yet that would close them.
    for (const int socket : arrivals_) close(socket);
    close(wake_);
    close(epoll_);
}

void EventLoop::Run() {
    epoll_event events[EventsAtOnce];
    auto swept = Clock::now();
    for (;;) {
        // The timeout lets an idle loop sweep too. An interrupted wait returns -1, which skips the
        // events but not the sweep.
        const int count = epoll_wait(epoll_, events, EventsAtOnce, SweepPeriod.count());
        if (count < 0 && errno != EINTR) Fail("Cannot wait for sockets");
        const auto now = Clock::now();
        for (int i = 0; i < count; ++i) {
            // An earlier event of the same batch may have dropped this connection. Ids are not
            // reused, so the lookup then finds nothing rather than a newer connection.
            const std::uint64_t id = events[i].data.u64;
            if (id == ListenerId) {
                Accept(now);
            } else if (id == WakeId) {
                TakeMail(now);
            } else if (const auto found = connections_.find(id); found != connections_.end()) {
                // While its answer is prepared, a connection hears only of its end.
                if (found->second.events != 0)
                    Step(id, now);
                else if (events[i].events & (EPOLLHUP | EPOLLERR))
                    Drop(id);
            }
        }
        if (now - swept >= SweepPeriod) {
            Sweep(now);
            swept = now;
        }
    }
}

void EventLoop::Accept(Clock::time_point now) {
    while (reception_.open < reception_.mostConnections) {
        const int socket = accept4(reception_.listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        // Another loop took it, or the process is out of descriptors: the next sweep tries again.
        if (socket < 0) {
            // The listener would stay readable while accepting fails, and the loop would spin on
            // it; so it is taken out of the set.
            if (errno != EAGAIN) Listen(false);
            return;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Counted before the hand-over, so that a socket still in another loop's mailbox already
        // takes up a place.
        ++reception_.open;
        // With 4 loops, turn 5 picks loop 1, as 5 % 4 = 1.
        EventLoop& next = *reception_.loops[reception_.turn++ % reception_.loops.size()];
        if (&next == this)
            Welcome(socket, now);
        else
            next.Adopt(socket);
    }
    // The rest wait in the listening socket's backlog until a connection closes.
    Listen(false);
}

void EventLoop::Adopt(int socket) {
    {
        const std::lock_guard lock(mailMutex_);
        arrivals_.push_back(socket);
    }
    Wake();
}

// The caller has already counted the socket in `open`. Bytes that came before it was registered
// are still reported, as epoll is level-triggered here.
void EventLoop::Welcome(int socket, Clock::time_point now) {
    const std::uint64_t id = nextId_++;
    Entry& entry = connections_[id];
    entry.connection = std::make_unique<Connection>(socket, context_, limits_, now);
    epoll_event event{.events = EPOLLIN, .data = {.u64 = id}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) Fail("Cannot wait for a connection");
    entry.events = EPOLLIN;
}

// EPOLLEXCLUSIVE keeps one new client from waking every loop. It can be set only when a socket is
// added, hence adding and removing instead of modifying. The early return matters: adding twice or
// removing twice would fail and throw.
void EventLoop::Listen(bool on) {
    if (on == listening_) return;
    epoll_event event{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.u64 = ListenerId}};
    if (epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, reception_.listener, &event) != 0)
        Fail("Cannot wait for clients");
    listening_ = on;
}

// Needs an id that is still in the map. Drop destroys the entry, so nothing may touch `entry` or
// `connection` after it.
void EventLoop::Step(std::uint64_t id, Clock::time_point now) {
    Entry& entry = connections_.at(id);
    Connection& connection = *entry.connection;
    for (;;) {
        switch (connection.Advance(now)) {
            case Connection::Wait::Readable:
                return Watch(id, entry, EPOLLIN);
            case Connection::Wait::Writable:
                return Watch(id, entry, EPOLLOUT);
            case Connection::Wait::Answer:
                // A search would hold up the loop's other connections; with none, the loop saves two hand-overs.
                if (connections_.size() > 1 && TakesLong(service_, connection.Request())) {
                    // Even with no events asked for, epoll reports EPOLLHUP and EPOLLERR, by which
                    // Run notices that the client is gone.
                    Watch(id, entry, 0);
                    // The callback keeps the id and not the entry, which may be erased before the
                    // reply comes. It also keeps `this`, so the loop must outlive the answers it
                    // waits for.
                    return workers_.Submit(connection.Request(),
                                           [this, id](Reply reply) { Deliver(id, std::move(reply)); });
                }
                connection.Answer(Answer(service_, connection.Request()), now);
                // Leaves only the switch: the next round advances the connection with its reply in
                // place.
                break;
            case Connection::Wait::Closed:
                return Drop(id);
        }
    }
}

// entry.events mirrors the mask in the epoll set. That saves a system call when nothing changes,
// and Run reads 0 as waiting for an answer.
void EventLoop::Watch(std::uint64_t id, Entry& entry, std::uint32_t events) {
    if (entry.events == events) return;
    epoll_event event{.events = events, .data = {.u64 = id}};
    if (epoll_ctl(epoll_, EPOLL_CTL_MOD, entry.connection->Socket(), &event) != 0) Fail("Cannot wait for a connection");
    entry.events = events;
}

void EventLoop::Drop(std::uint64_t id) {
    // Closing the socket takes it out of the epoll set.
    connections_.erase(id);
    // Every drop gives back one place, so an id must be dropped only once. With a limit of 100,
    // going from 100 to 99 makes this loop listen again; the others follow at their next sweep.
    if (--reception_.open < reception_.mostConnections) Listen(true);
}

void EventLoop::Deliver(std::uint64_t id, Reply reply) {
    {
        const std::lock_guard lock(mailMutex_);
        answers_.emplace_back(id, std::move(reply));
    }
    Wake();
}

// Wake-ups add up in the eventfd's counter, and one read takes them all. EAGAIN means that the
// counter is full, so a wake-up is pending anyway.
void EventLoop::Wake() {
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0 && errno != EAGAIN) Fail("Cannot wake a loop");
}

void EventLoop::TakeMail(Clock::time_point now) {
    std::uint64_t count = 0;
    // The counter is cleared before the queues are taken. The other way round, mail that came in
    // between would lose its wake-up and lie there until the next one.
    if (read(wake_, &count, sizeof count) < 0 && errno != EAGAIN) Fail("Cannot wake a loop");
    std::vector<std::pair<std::uint64_t, Reply>> answers;
    std::vector<int> arrivals;
    {
        const std::lock_guard lock(mailMutex_);
        // Swapping keeps the lock short, so that other threads do not wait while connections are
        // stepped.
        answers.swap(answers_);
        arrivals.swap(arrivals_);
    }
    for (const int socket : arrivals) Welcome(socket, now);
    for (auto& [id, reply] : answers) {
        // A connection that ended meanwhile has no use for its answer.
        const auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        found->second.connection->Answer(reply, now);
        // The connection was watched for no events, so it must be stepped here to start sending.
        Step(id, now);
    }
}

void EventLoop::Sweep(Clock::time_point now) {
    // Ids are collected first, because Step may erase from connections_, which must not happen
    // while iterating over it. Each step drops at most its own id, so the later ones are still
    // found.
    std::vector<std::uint64_t> overdue;
    for (const auto& [id, entry] : connections_)
        if (entry.connection->Overdue(now)) overdue.push_back(id);
    for (const std::uint64_t id : overdue) {
        connections_.at(id).connection->Expire(now);
        Step(id, now);
    }
    // Catches places that other loops freed, and tries again after a failed accept.
    if (reception_.open < reception_.mostConnections) Listen(true);
}

}  // namespace Zentara::Server
