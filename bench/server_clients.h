#pragma once

#include <sys/types.h>
#include <array>
#include <chrono>
#include <cstdint>
#include <latch>
#include <string>
#include <string_view>
#include <vector>

namespace Zentara {

using BenchClock = std::chrono::steady_clock;

std::string Escaped(std::string_view text);
std::string Get(const std::string& path);
std::string Post(const std::string& path, const std::string& form);

enum Kind { Sector, Record, Search, Kinds };

// The requests of each kind, made from the nearest systems, whose sectors are the fullest, and as many from far out.
using Requests = std::array<std::vector<std::string>, Kinds>;
Requests SampleRequests(const std::string& address);

// Milliseconds of each kind, and of the first reply, which waits for the connection too.
struct Timings {
    std::array<std::vector<double>, Kinds> milliseconds;
    std::vector<double> firstReply;
    int failed = 0;

    void Add(const Timings& other);
    // Every kind together.
    std::vector<double> All() const;
};

double Since(BenchClock::time_point start);
double Percentile(std::vector<double> values, double fraction);

// A client that keeps its connection: it connects, asks once, waits until every such client has done so, then asks
// for a sector, a record and a search in each round, with a pause before each request of 0 to twice `meanPause`.
Timings AskAgainAndAgain(const std::string& address, const Requests& requests, int rounds, std::uint64_t seed,
                         BenchClock::time_point stop, std::latch& connected,
                         std::chrono::milliseconds meanPause = std::chrono::milliseconds(25));

// `clients` such clients side by side, each with its own seed from `seed` on; their timings merged.
Timings AskSideBySide(const std::string& address, const Requests& requests, int clients, int rounds, std::uint64_t seed,
                      BenchClock::duration limit);

// What the process has used of the processor so far, in seconds; and its memory now and at its peak, in MB.
double ProcessorSeconds(pid_t process);
double ResidentMegabytes(pid_t process);
double PeakResidentMegabytes(pid_t process);

}  // namespace Zentara
