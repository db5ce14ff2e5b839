// Hostile clients against one catalogue server on the loopback, each run bounded in count and time: heads sent a byte
// at a time, heads of many headers, large replies left unread, large forms that never end, heavy forms beside people
// tapping through the app, runs of malformed requests, and connections that fill the server's cap. Each reports what
// the server spent of the processor or of memory, and what the ordinary clients beside them waited or were refused.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/local_server.h"
#include "server/raw_client.h"
#include "server/service/service.h"
#include "server_clients.h"

namespace Zentara {
namespace {

using namespace std::chrono_literals;

constexpr auto TrickleTime = 15s;
constexpr int Tricklers = 15;
constexpr int KeptAlive = 128;
constexpr int Busy = 256;
constexpr int RoundsOfBusy = 40;
constexpr auto BusyLimit = 60s;
constexpr int SlowReaders = 150;
constexpr auto ReadersWait = 10s;
constexpr int MalformedRuns = 4;
constexpr int MalformedAtOnce = 24;
constexpr std::size_t LargestForm = 1 << 20;
constexpr int Ordinary = 64;
constexpr int Connecting = 16;
constexpr int Uploaders = 300;
constexpr auto UploadTime = 40s;
constexpr int ConnectionCap = 16384;
constexpr auto KeptAlivePeriod = 15s;
constexpr int Newcomers = 20;

// Runs `client` on `count` threads until `stopping`; a client that the server closes connects again.
class Crowd {
public:
    Crowd(int count, const std::function<void(const std::atomic<bool>& stopping)>& client) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this, client] {
                while (!stopping_) {
                    try {
                        client(stopping_);
                    } catch (const std::runtime_error&) {
                        // Closed by the server.
                    }
                }
            });
    }
    ~Crowd() { stopping_ = true; }

private:
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> threads_;
};

// A request head that never ends, each byte in a TLS record of its own, until the server gives up on it.
// Counts the bytes that it sends.
void Trickle(const std::string& address, const std::atomic<bool>& stopping, std::atomic<std::size_t>& sent) {
    RawClient client(address);
    const std::string start = "GET /ObjectInfo2/Vega HTTP/1.1\r\nX-Padding: ";
    for (const char byte : start) client.Send(std::string(1, byte)), ++sent;
    while (!stopping) client.Send("a"), ++sent;
}

// A translation of `texts` times "Open cluster", escaped as in a form.
std::string TranslationForm(std::size_t texts) {
    std::string form = "target=de&text=";
    for (std::size_t i = 0; i < texts; ++i) form += "%26q%3dOpen%20cluster";
    return form;
}

// As many texts as the server translates at once, and as many as fit into the largest form.
const std::string LargestTranslation = TranslationForm(Server::MostTranslatedTexts);
const std::string HugeTranslation = TranslationForm((LargestForm - 15) / 21);

// Every client translates as many texts as the app sends at most, over and over.
void Translate(const std::string& address, const std::atomic<bool>& stopping, const std::string& request) {
    RawClient client(address);
    while (!stopping) client.Send(request), client.Reply(10s);
}

// A form of 100,000 fields, which the server must read before it refuses it for the fields that it does not know.
std::string ManyFields() {
    std::string form = "language=en&type=NOM";
    for (int i = 0; i < 100'000; ++i) form += fmt::format("&f{}=", i);
    return form;
}

void Report(benchmark::State& state, const std::string& name, const Timings& timings) {
    state.counters[name + "_p99_ms"] = Percentile(timings.All(), 0.99);
    state.counters[name + "_median_ms"] = Percentile(timings.All(), 0.5);
    state.counters["failed"] += timings.failed;
}

// What ordinary clients beside hostile ones see: the p99, and the share of their requests that got no 200.
void ReportBeside(benchmark::State& state, const Timings& timings) {
    Report(state, "beside", timings);
    const double asked = static_cast<double>(timings.All().size() + timings.firstReply.size()) + timings.failed;
    state.counters["beside_refused_percent"] = asked > 0 ? 100 * timings.failed / asked : 0;
}

Timings OrdinaryBeside(const std::string& address, const Requests& requests, BenchClock::duration limit) {
    return AskSideBySide(address, requests, Ordinary, RoundsOfBusy, 3000, limit);
}

// `count` connections, made by `side` threads side by side, each of which has sent `request` if it is not empty.
template <class Client>
std::vector<std::unique_ptr<Client>> ConnectMany(const std::string& address, int count, const std::string& request,
                                                 int side) {
    std::vector<std::unique_ptr<Client>> clients(count);
    std::atomic<int> next = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < side; ++i)
            threads.emplace_back([&] {
                for (int at = next++; at < count; at = next++) {
                    try {
                        clients[at] = std::make_unique<Client>(address);
                        if constexpr (std::is_same_v<Client, RawClient>)
                            if (!request.empty()) clients[at]->Send(request);
                    } catch (const std::runtime_error&) {
                        clients[at].reset();
                    }
                }
            });
    }
    std::erase(clients, nullptr);
    return clients;
}

// As many descriptors as the process may have, for thousands of connections.
void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void HeadsByteByByte(benchmark::State& state) {
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    for (auto _ : state) {
        const double before = ProcessorSeconds(server.Process());
        std::atomic<std::size_t> sent = 0;
        {
            const Crowd one(1, [&](const auto& stopping) { Trickle(server.Address(), stopping, sent); });
            std::this_thread::sleep_for(TrickleTime);
        }
        const double seconds = ProcessorSeconds(server.Process()) - before;
        state.counters["one_client_cpu_s"] = seconds;
        state.counters["one_client_kb"] = sent / 1024.0;
        state.counters["cpu_us_per_byte"] = seconds * 1e6 / sent;

        Report(state, "alone", AskSideBySide(server.Address(), requests, KeptAlive, 1000, 1, TrickleTime));
        const Crowd tricklers(Tricklers, [&](const auto& stopping) { Trickle(server.Address(), stopping, sent); });
        std::this_thread::sleep_for(1s);
        const double besideBefore = ProcessorSeconds(server.Process());
        Report(state, "beside_tricklers",
               AskSideBySide(server.Address(), requests, KeptAlive, 1000, 1000, TrickleTime));
        state.counters["beside_tricklers_server_cpu_s"] = ProcessorSeconds(server.Process()) - besideBefore;
    }
}

// Many connections that send a request each and then leave the reply unread, beside ordinary clients.
double PeakWithReadersOf(benchmark::State& state, const std::string& request, int readers) {
    RaiseFileLimit();
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    const double start = ResidentMegabytes(server.Process());
    const auto waited = BenchClock::now();
    // One after another, so that the server is held by what the requests leave, not by how fast they come.
    auto clients = ConnectMany<RawClient>(server.Address(), readers, request, 1);
    state.counters["connected"] = static_cast<double>(clients.size());
    ReportBeside(state, OrdinaryBeside(server.Address(), requests, ReadersWait));
    std::this_thread::sleep_until(waited + ReadersWait);
    state.counters["start_mb"] = start;
    const double peak = PeakResidentMegabytes(server.Process());
    clients.clear();
    std::this_thread::sleep_for(3s);
    state.counters["after_mb"] = ResidentMegabytes(server.Process());
    return peak;
}

void UnreadTranslations(benchmark::State& state) {
    const std::string request = Post("/StringTranslation", state.range(0) ? HugeTranslation : LargestTranslation);
    for (auto _ : state) state.counters["peak_mb"] = PeakWithReadersOf(state, request, SlowReaders);
}

void UnreadStructures(benchmark::State& state) {
    const std::string request = Post("/GalacticStructures", "language=en");
    for (auto _ : state) state.counters["peak_mb"] = PeakWithReadersOf(state, request, state.range(0));
}

// Heads of 12,000 short headers, each announcing a form that never comes.
void ManyHeaders(benchmark::State& state) {
    std::string head = "POST /SearchObjects3 HTTP/1.1\r\nContent-Length: 100\r\n";
    for (int i = 0; i < 12'000; ++i) head += "a:b\r\n";
    head += "\r\n";
    for (auto _ : state) state.counters["peak_mb"] = PeakWithReadersOf(state, head, state.range(0));
}

// Clients that each send all but the last byte of a form of almost 1 MB, and start again once they are answered,
// beside ordinary ones.
void UnfinishedForms(benchmark::State& state) {
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    constexpr std::size_t Length = 1'048'000;
    const std::string request = fmt::format("POST /SearchObjects3 HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", Length,
                                            std::string(Length - 1, 'a'));
    for (auto _ : state) {
        const Crowd uploaders(Uploaders, [&](const auto&) {
            RawClient client(server.Address());
            client.Send(request);
            client.Reply(20s);
        });
        std::this_thread::sleep_for(5s);
        ReportBeside(state, OrdinaryBeside(server.Address(), requests, UploadTime));
        state.counters["peak_mb"] = PeakResidentMegabytes(server.Process());
    }
}

// The server at its cap of connections, held by clients that ask every 15 s or that never start TLS, while new
// clients come one after another: how long the first reply of a new client takes, and what the full cap holds.
void AtTheCap(benchmark::State& state) {
    RaiseFileLimit();
    const bool silent = state.range(0) == 1;
    state.SetLabel(silent ? "never start TLS" : "kept alive");
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    for (auto _ : state) {
        const double start = ResidentMegabytes(server.Process());
        std::vector<std::unique_ptr<SilentClient>> quiet;
        std::vector<std::unique_ptr<RawClient>> kept;
        if (silent)
            quiet = ConnectMany<SilentClient>(server.Address(), ConnectionCap, "", Connecting);
        else
            kept = ConnectMany<RawClient>(server.Address(), ConnectionCap, Get("/ObjectInfo2/Vega"), Connecting);
        state.counters["held"] = static_cast<double>(quiet.size() + kept.size());
        // The kept-alive ones take their replies and ask again now and then, as an app left open does.
        std::atomic<bool> stopping = false;
        std::vector<std::jthread> askers;
        for (int i = 0; i < Connecting && !silent; ++i)
            askers.emplace_back([&, i] {
                for (auto next = BenchClock::now(); !stopping; next += KeptAlivePeriod) {
                    for (std::size_t at = i; at < kept.size() && !stopping; at += Connecting) {
                        try {
                            kept[at]->Reply(1s);
                            kept[at]->Send(Get("/ObjectInfo2/Vega"));
                        } catch (const std::runtime_error&) {
                            // Closed by the server to make room.
                        }
                    }
                    while (!stopping && BenchClock::now() < next + KeptAlivePeriod) std::this_thread::sleep_for(100ms);
                }
            });
        std::this_thread::sleep_for(3s);
        state.counters["cap_mb"] = ResidentMegabytes(server.Process()) - start;
        state.counters["kb_each"] = state.counters["cap_mb"] * 1024 / std::max<double>(1, state.counters["held"]);
        const Timings newcomers = AskSideBySide(server.Address(), requests, Newcomers, 0, 1, 15s);
        stopping = true;
        state.counters["new_first_reply_median_ms"] = Percentile(newcomers.firstReply, 0.5);
        state.counters["new_first_reply_max_ms"] = Percentile(newcomers.firstReply, 1.0);
        state.counters["new_failed"] = newcomers.failed;
    }
}

void HeavyBesideOthers(benchmark::State& state) {
    const LocalServer server;
    const Requests requests = SampleRequests(server.Address());
    const std::string translation = Post("/StringTranslation", LargestTranslation);
    const std::string fields = Post("/Nomenclators", ManyFields());
    for (auto _ : state) {
        Report(state, "alone", AskSideBySide(server.Address(), requests, Busy, RoundsOfBusy, 1, BusyLimit));
        {
            const Crowd heavy(8, [&](const auto& stopping) { Translate(server.Address(), stopping, translation); });
            Report(state, "beside_8_translating",
                   AskSideBySide(server.Address(), requests, Busy, RoundsOfBusy, 1000, BusyLimit));
        }
        const Crowd heavy(16, [&](const auto& stopping) { Translate(server.Address(), stopping, fields); });
        Report(state, "beside_16_forms",
               AskSideBySide(server.Address(), requests, Busy, RoundsOfBusy, 2000, BusyLimit));
    }
}

// Twelve kinds of malformed request, each at 14 sizes up to about the largest form: 168 in all.
std::vector<std::string> MalformedRequests() {
    const std::string form = "POST /SearchObjects3 HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const auto sized = [&](const std::string& start, std::size_t size, const std::string& end) {
        return fmt::format("{}Content-Length: {}\r\n\r\n{}{}{}", form, size, start,
                           std::string(size - start.size() - end.size(), 'a'), end);
    };
    std::vector<std::string> requests;
    for (int step = 1; step <= 14; ++step) {
        const std::size_t size = LargestForm * step / 14 - 64;
        const std::size_t head = 60'000 * step / 14;
        const std::string padding = "X-Padding: " + std::string(head, 'p') + "\r\n";
        requests.push_back(sized("skip=0&limit=5&name=", size, "%C3%28"));
        requests.push_back(sized("skip=0&limit=5&name=a&name=", size, ""));
        requests.push_back(sized("skip=0&limit=5&name=", size, "%4"));
        requests.push_back(sized("skip=0&limit=5&unknown=", size, ""));
        requests.push_back(fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\nzz\r\n", form, size,
                                       std::string(size, 'a')));
        requests.push_back(fmt::format("GET /ObjectInfo2/Vega HTTP/1.1\r\n{}No colon\r\n\r\n", padding));
        requests.push_back(
            fmt::format("GET /ObjectInfo2/Vega HTTP/1.1\r\n{}{}\r\n", padding, std::string(70'000 - head, 'q')));
        requests.push_back(fmt::format("{}Content-Length: {}\r\n\r\n", form, LargestForm * (step + 1)));
        requests.push_back(fmt::format("{}{}Content-Length: {}x\r\n\r\n", form, padding, size));
        requests.push_back(
            fmt::format("POST /SearchObjects3 HTTP/1.1\r\nContent-Type: multipart/form-data\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        size, std::string(size, 'm')));
        requests.push_back(
            fmt::format("POST /Nowhere HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", size, std::string(size, 'n')));
        requests.push_back(fmt::format("GET /ObjectInfo2/Vega HTTP/2.0\r\n{}\r\n", padding));
    }
    return requests;
}

void MalformedRunsInARow(benchmark::State& state) {
    const LocalServer server;
    const auto requests = MalformedRequests();
    for (auto _ : state) {
        state.counters["start_mb"] = ResidentMegabytes(server.Process());
        for (int run = 1; run <= MalformedRuns; ++run) {
            std::atomic<std::size_t> next = 0;
            std::atomic<int> unanswered = 0;
            {
                std::vector<std::jthread> clients;
                for (int i = 0; i < MalformedAtOnce; ++i)
                    clients.emplace_back([&] {
                        for (std::size_t at = next++; at < requests.size(); at = next++) {
                            try {
                                RawClient client(server.Address());
                                client.Send(requests[at]);
                                unanswered += StatusOf(client.Reply(10s)) < 400;
                            } catch (const std::runtime_error&) {
                                ++unanswered;
                            }
                        }
                    });
            }
            state.counters[fmt::format("run_{}_mb", run)] = ResidentMegabytes(server.Process());
            state.counters["unanswered"] += unanswered;
        }
        // The server gives memory back once it has been quiet for a second.
        std::this_thread::sleep_for(3s);
        state.counters["after_mb"] = ResidentMegabytes(server.Process());
    }
}

// What kept-alive connections that ask nothing cost the server, so that the cap on connections can be weighed.
void IdleConnections(benchmark::State& state) {
    const LocalServer server;
    for (auto _ : state) {
        const double start = ResidentMegabytes(server.Process());
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < state.range(0); ++i) {
            clients.push_back(std::make_unique<RawClient>(server.Address()));
            clients.back()->Send(Get("/ObjectInfo2/Vega"));
            clients.back()->Reply(10s);
        }
        state.counters["kb_each"] = (ResidentMegabytes(server.Process()) - start) * 1024 / state.range(0);
    }
}

BENCHMARK(HeadsByteByByte)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(UnreadTranslations)->Unit(benchmark::kSecond)->Iterations(1)->ArgName("huge")->Arg(0)->Arg(1);
BENCHMARK(UnreadStructures)->Unit(benchmark::kSecond)->Iterations(1)->Arg(SlowReaders)->Arg(1000);
BENCHMARK(ManyHeaders)->Unit(benchmark::kSecond)->Iterations(1)->Arg(1000)->Arg(4000);
BENCHMARK(UnfinishedForms)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(AtTheCap)->Unit(benchmark::kSecond)->Iterations(1)->ArgName("silent")->Arg(0)->Arg(1);
BENCHMARK(HeavyBesideOthers)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(MalformedRunsInARow)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(IdleConnections)->Unit(benchmark::kSecond)->Iterations(1)->Arg(2000);

}  // namespace
}  // namespace Zentara
