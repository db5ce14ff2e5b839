// Many clients at once against one catalogue server on the loopback: 256 that keep their connections and ask now and
// then, as people tapping through the app, beside 64 that hold theirs with a request whose head never ends. The run is
// bounded: each client asks a fixed number of times, and every client stops at the time limit.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/local_server.h"
#include "server/raw_client.h"
#include "server_clients.h"

namespace Zentara {
namespace {

using namespace std::chrono_literals;

constexpr int FastClients = 256;
constexpr int SlowClients = 64;
constexpr int RoundsUnderLoad = 40;
constexpr int RoundsAlone = 300;
// A slow client sends one more header line this often.
constexpr auto SlowLinePeriod = 2s;
constexpr auto TimeLimit = 60s;

constexpr const char* KindNames[] = {"sector", "record", "search"};

// Starts a request and sends one more header line now and then, until the server gives up on it; then starts again.
void HoldAConnection(const std::string& address, const std::atomic<bool>& stopping) {
    while (!stopping) {
        try {
            RawClient client(address);
            client.Send("GET /ObjectInfo2/Vega HTTP/1.1\r\n");
            for (int line = 0; !stopping; ++line) {
                for (auto slept = 0ms; slept < SlowLinePeriod && !stopping; slept += 100ms)
                    std::this_thread::sleep_for(100ms);
                client.Send(fmt::format("X-Line-{}: slow\r\n", line));
            }
        } catch (const std::runtime_error&) {
            // Closed by the server: connect again.
        }
    }
}

void Report(benchmark::State& state, const char* name, const Timings& timings) {
    for (int kind = 0; kind < Kinds; ++kind)
        state.counters[fmt::format("{}_{}_p99_ms", name, KindNames[kind])] =
            Percentile(timings.milliseconds[kind], 0.99);
}

void ManyClientsBesideSlowOnes(benchmark::State& state) {
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    for (auto _ : state) {
        const Timings alone = AskSideBySide(server.Address(), requests, 1, RoundsAlone, 1, TimeLimit);

        std::atomic<bool> stopping = false;
        std::vector<std::jthread> slow;
        for (int i = 0; i < SlowClients; ++i) slow.emplace_back([&] { HoldAConnection(server.Address(), stopping); });
        std::this_thread::sleep_for(1s);

        const auto start = BenchClock::now();
        const Timings loaded = AskSideBySide(server.Address(), requests, FastClients, RoundsUnderLoad, 100, TimeLimit);
        const double seconds = Since(start) / 1000;
        stopping = true;

        Report(state, "alone", alone);
        Report(state, "loaded", loaded);
        state.counters["loaded_first_reply_max_ms"] = Percentile(loaded.firstReply, 1.0);
        state.counters["loaded_requests_per_s"] = loaded.All().size() / seconds;
        state.counters["failed"] = alone.failed + loaded.failed;
    }
}

BENCHMARK(ManyClientsBesideSlowOnes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Zentara
