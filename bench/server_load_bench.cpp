// Many clients at once against one catalogue server on the loopback: 256 that keep their connections and ask now and
// then, as people tapping through the app, beside 64 that hold theirs with a request whose head never ends. The run is
// bounded: each client asks a fixed number of times, and every client stops at the time limit.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/random.h"
#include "engine/json/json.h"
#include "server/local_server.h"
#include "server/raw_client.h"

namespace Zentara {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int FastClients = 256;
constexpr int SlowClients = 64;
// Each round asks for a sector, a record and a search.
constexpr int RoundsUnderLoad = 40;
constexpr int RoundsAlone = 300;
// A fast client's pause between two requests is drawn evenly from 0 to twice this.
constexpr auto MeanPause = 25ms;
// A slow client sends one more header line this often.
constexpr auto SlowLinePeriod = 2s;
constexpr auto TimeLimit = 60s;
constexpr auto Patience = 10s;

enum Kind { Sector, Record, Search, Kinds };

constexpr const char* KindNames[] = {"sector", "record", "search"};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text)
        escaped +=
            byte < 0x80 && std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
    return escaped;
}

std::string Get(const std::string& path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: zentara\r\n\r\n", path);
}

std::string Post(const std::string& path, const std::string& form) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: zentara\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        path, form.size(), form);
}

// The requests of each kind, made from the nearest systems, whose sectors are the fullest, and as many from far out.
using Requests = std::array<std::vector<std::string>, Kinds>;

Requests SampleRequests(const std::string& address) {
    RawClient client(address);
    Requests requests;
    for (const char* filters : {"limit=500", "limit=500&distanceMin=500"}) {
        client.Send(Post("/SearchObjects3", std::string("skip=0&") + filters));
        for (const Engine::Json& hit :
             Engine::Json::Parse(std::string(BodyOf(client.Reply(Patience))))["result"].Elements()) {
            const std::string name = hit["SystemName"].AsText();
            requests[Sector].push_back(Get(fmt::format("/SystemsInSector2/{}/{}/{}/", hit["SECX"].AsInt(),
                                                       hit["SECY"].AsInt(), hit["SECZ"].AsInt())));
            requests[Record].push_back(Get("/ObjectInfo2/" + Escaped(name)));
            requests[Search].push_back(Post("/SearchObjects3", "skip=0&limit=5&name=" + Escaped(name)));
        }
    }
    return requests;
}

// Milliseconds of each kind, and of the first reply, which waits for the connection too.
struct Timings {
    std::array<std::vector<double>, Kinds> milliseconds;
    std::vector<double> firstReply;
    int failed = 0;

    void Add(const Timings& other) {
        for (int kind = 0; kind < Kinds; ++kind)
            milliseconds[kind].insert(milliseconds[kind].end(), other.milliseconds[kind].begin(),
                                      other.milliseconds[kind].end());
        firstReply.insert(firstReply.end(), other.firstReply.begin(), other.firstReply.end());
        failed += other.failed;
    }
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Connects, asks once, waits until every client has done so, then asks in rounds with a pause after each request.
Timings AskAgainAndAgain(const std::string& address, const Requests& requests, int rounds, std::uint64_t seed,
                         Clock::time_point stop, std::latch& connected) {
    Timings timings;
    Engine::RandomSource random(seed);
    const auto ask = [&](RawClient& client, Kind kind) {
        const auto& choices = requests[kind];
        client.Send(choices[random.Range(0, static_cast<int>(choices.size()))]);
        timings.failed += StatusOf(client.Reply(Patience)) != 200;
    };
    auto start = Clock::now();
    std::optional<RawClient> client;
    try {
        client.emplace(address);
        ask(*client, Sector);
        timings.firstReply.push_back(Since(start));
    } catch (const std::runtime_error&) {
        ++timings.failed;
    }
    connected.arrive_and_wait();
    for (int round = 0; client && round < rounds && Clock::now() < stop; ++round) {
        for (const Kind kind : {Sector, Record, Search}) {
            std::this_thread::sleep_for(MeanPause * random.Range(0.0f, 2.0f));
            start = Clock::now();
            ask(*client, kind);
            timings.milliseconds[kind].push_back(Since(start));
        }
    }
    return timings;
}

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

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * fraction))];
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
        std::latch aloneConnected(1);
        const Timings alone =
            AskAgainAndAgain(server.Address(), requests, RoundsAlone, 1, Clock::now() + TimeLimit, aloneConnected);

        std::atomic<bool> stopping = false;
        std::vector<std::jthread> slow;
        for (int i = 0; i < SlowClients; ++i) slow.emplace_back([&] { HoldAConnection(server.Address(), stopping); });
        std::this_thread::sleep_for(1s);

        Timings loaded;
        std::mutex merging;
        std::latch connected(FastClients);
        const auto start = Clock::now();
        Clock::time_point asking;
        {
            std::vector<std::jthread> fast;
            for (int i = 0; i < FastClients; ++i)
                fast.emplace_back([&, i] {
                    const Timings own = AskAgainAndAgain(server.Address(), requests, RoundsUnderLoad, 100 + i,
                                                         start + TimeLimit, connected);
                    const std::lock_guard lock(merging);
                    loaded.Add(own);
                });
            connected.wait();
            asking = Clock::now();
        }
        const double seconds = Since(asking) / 1000;
        stopping = true;

        Report(state, "alone", alone);
        Report(state, "loaded", loaded);
        state.counters["loaded_first_reply_max_ms"] = Percentile(loaded.firstReply, 1.0);
        std::size_t answered = 0;
        for (const auto& kind : loaded.milliseconds) answered += kind.size();
        state.counters["loaded_requests_per_s"] = answered / seconds;
        state.counters["failed"] = alone.failed + loaded.failed;
    }
}

BENCHMARK(ManyClientsBesideSlowOnes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Zentara
