#include "server_clients.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/json/json.h"
#include "server/raw_client.h"

namespace Zentara {
namespace {

constexpr auto Patience = std::chrono::seconds(10);

// The files of /proc tell no size, so they are read to their end.
std::string ProcessFile(pid_t process, const char* name) {
    std::ifstream file(fmt::format("/proc/{}/{}", process, name));
    return {std::istreambuf_iterator<char>(file), {}};
}

// A field of the process's status in kB, such as "VmRSS", in MB.
double StatusMegabytes(pid_t process, std::string_view field) {
    for (const auto& line : Engine::Split(ProcessFile(process, "status"), "\n")) {
        if (!line.starts_with(std::string(field) + ":")) continue;
        const std::string_view value = Engine::Trim(std::string_view(line).substr(field.size() + 1));
        return Engine::ParseDouble(value.substr(0, value.find(' '))).value_or(0) / 1024;
    }
    return 0;
}

}  // namespace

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

void Timings::Add(const Timings& other) {
    for (int kind = 0; kind < Kinds; ++kind)
        milliseconds[kind].insert(milliseconds[kind].end(), other.milliseconds[kind].begin(),
                                  other.milliseconds[kind].end());
    firstReply.insert(firstReply.end(), other.firstReply.begin(), other.firstReply.end());
    failed += other.failed;
}

std::vector<double> Timings::All() const {
    std::vector<double> all;
    for (const auto& kind : milliseconds) all.insert(all.end(), kind.begin(), kind.end());
    return all;
}

double Since(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * fraction))];
}

Timings AskAgainAndAgain(const std::string& address, const Requests& requests, int rounds, std::uint64_t seed,
                         BenchClock::time_point stop, std::latch& connected, std::chrono::milliseconds meanPause) {
    Timings timings;
    Engine::RandomSource random(seed);
    const auto ask = [&](RawClient& client, Kind kind) {
        const auto& choices = requests[kind];
        client.Send(choices[random.Range(0, static_cast<int>(choices.size()))]);
        timings.failed += StatusOf(client.Reply(Patience)) != 200;
    };
    auto start = BenchClock::now();
    std::optional<RawClient> client;
    try {
        client.emplace(address);
        ask(*client, Sector);
        timings.firstReply.push_back(Since(start));
    } catch (const std::runtime_error&) {
        ++timings.failed;
    }
    connected.arrive_and_wait();
    try {
        for (int round = 0; client && round < rounds && BenchClock::now() < stop; ++round) {
            for (const Kind kind : {Sector, Record, Search}) {
                std::this_thread::sleep_for(meanPause * random.Range(0.0f, 2.0f));
                start = BenchClock::now();
                ask(*client, kind);
                timings.milliseconds[kind].push_back(Since(start));
            }
        }
    } catch (const std::runtime_error&) {
        ++timings.failed;
    }
    return timings;
}

Timings AskSideBySide(const std::string& address, const Requests& requests, int clients, int rounds, std::uint64_t seed,
                      BenchClock::duration limit) {
    Timings merged;
    std::mutex merging;
    std::latch connected(clients);
    const auto stop = BenchClock::now() + limit;
    std::vector<std::jthread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            const Timings own = AskAgainAndAgain(address, requests, rounds, seed + i, stop, connected);
            const std::lock_guard lock(merging);
            merged.Add(own);
        });
    threads.clear();
    return merged;
}

double ProcessorSeconds(pid_t process) {
    const std::string stat = ProcessFile(process, "stat");
    // The fields after the command's name, which is in brackets and may hold spaces.
    const auto fields = Engine::Split(stat.substr(stat.rfind(')') + 2), " ");
    const double ticks =
        Engine::ParseDouble(fields.at(11)).value_or(0) + Engine::ParseDouble(fields.at(12)).value_or(0);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS");
}

double PeakResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM");
}

}  // namespace Zentara
