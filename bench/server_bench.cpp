// With ZENTARA_SYNTHETIC_OBJECTS=3800000 the requests go to a made-up catalogue of that many objects.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/json/json.h"
#include "server/local_server.h"
#include "tools/catalogue/output/build_catalogue.h"
#include "tools/catalogue/output/database_writer.h"

namespace Zentara {
namespace {

using namespace Catalogue;

constexpr int Requests = 1000;

// Copies of the real systems, drawn at random and scattered evenly about the Sun at the density below.
void WriteSyntheticCatalogue(const std::filesystem::path& path, int objects) {
    constexpr double SystemsPerCubicPc = 0.0014;
    const Vocabulary words = ReadVocabulary(ResourcePath("data"));
    const std::vector<StarSystem> real = ReadSystems(ResourcePath("data"), words);
    DatabaseWriter database(path, words);
    RandomSource random(1);
    for (int serial = 0, written = 0; written < objects; ++serial) {
        StarSystem system = real[random.Range(0, static_cast<int>(real.size()))];
        ForEachBody(system.root, [&](Body& body) {
            body.name += fmt::format(" {}", serial);
            written += !body.IsMassCenter();
        });
        system.distancePc = std::cbrt(serial / SystemsPerCubicPc * 3 / (4 * Pi));
        system.positionPc = DVec3(random.OnUnitSphere()) * system.distancePc;
        database.AddSystem(system);
    }
    database.Finish("[{}]");
}

// The catalogue under test; empty for the real one.
const std::filesystem::path& CataloguePath() {
    static const TemporaryDirectory folder;
    static const std::filesystem::path path = [] {
        const char* objects = std::getenv("ZENTARA_SYNTHETIC_OBJECTS");
        if (!objects) return std::filesystem::path();
        WriteSyntheticCatalogue(folder.Path() / Storage::FileName, ParseInt(objects).value());
        return folder.Path() / Storage::FileName;
    }();
    return path;
}

// A server and one connection to it, kept alive.
struct Connection {
    Connection() {
        client.enable_server_certificate_verification(false);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_default_headers({{"Accept-Encoding", "identity"}});
        Search("limit=1");
    }

    std::string Get(const std::string& path) { return Body(client.Get(path)); }
    std::string Search(const std::string& form) {
        return Body(client.Post("/SearchObjects3", "skip=0&" + form, "application/x-www-form-urlencoded"));
    }
    static std::string Body(const httplib::Result& result) {
        if (!result || result->status != 200) throw std::runtime_error("A request failed");
        return result->body;
    }

    // The nearest systems, whose sectors are the fullest, and as many from far out.
    std::vector<Json> SampleSystems() {
        std::vector<Json> systems;
        for (const char* filters : {"limit=500", "limit=500&distanceMin=500"})
            for (const Json& hit : Json::Parse(Search(filters))["result"].Elements()) systems.push_back(hit);
        return systems;
    }

    LocalServer server{LocalServer::BuildStateDirectory(), CataloguePath()};
    httplib::Client client{server.Address()};
};

// Runs `ask` with a rising number and reports the median and the 99th percentile.
void TimeEach(benchmark::State& state, const std::function<void(std::size_t)>& ask) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ask(milliseconds.size());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void CatalogueBuild(benchmark::State& state) {
    const TemporaryDirectory output;
    for (auto _ : state) BuildCatalogue(ResourcePath("data"), output.Path());
}

void ServerStart(benchmark::State& state) {
    const Connection makesTheKey;
    TimeEach(state, [](std::size_t) { LocalServer(LocalServer::BuildStateDirectory(), CataloguePath()); });
}

void Sector(benchmark::State& state) {
    Connection connection;
    const auto systems = connection.SampleSystems();
    TimeEach(state, [&](std::size_t i) {
        const Json& system = systems[i % systems.size()];
        connection.Get(fmt::format("/SystemsInSector2/{}/{}/{}/", system["SECX"].AsInt(), system["SECY"].AsInt(),
                                   system["SECZ"].AsInt()));
    });
}

void Record(benchmark::State& state) {
    Connection connection;
    const auto systems = connection.SampleSystems();
    TimeEach(state, [&](std::size_t i) {
        connection.Get("/ObjectInfo2/" + systems[i % systems.size()]["SystemName"].AsText());
    });
}

// Wide searches, narrow ones, and the hardest: wide filters that have little or nothing in common.
constexpr const char* Searches[] = {
    "sysSummary[0]=Star&sysSummary[1]=VariableStar&sysSummary[2]=EnvelopedStar",
    "sysSummary[0]=BlackHole",
    "sysSummary[0]=NeutronStar&sysSummary[1]=Planet",
    "name=\"Sirius\"",
    "name=\"alp\"",
    "name=HD 10180",
    "name=HIP",
    "name=HD HIP",
    "name=\"HIP HD\"",
    "catalog=HIP&designation=32349",
    "spTypes[0]=K&spTypes[1]=G&extConst=Orion&systemType[0]=Binary system",
    "spTypes[0]=K&componentType[0]=Pulsar",
    "spTypes[0]=K&systemType[0]=Single Star&tempMin=7300",
    "spTypes[0]=O&spTypes[1]=B&extConst=Sextans&systemType[0]=Triple system",
    "planetType[0]=Terrestrial&terrestrialType[0]=Earthlike&zoneClass[0]=Warm",
    "massMin=0.5&massMax=2&radiusMin=10&distanceMin=100",
    "tempMin=4601&tempMax=4602",
};

void FirstSearchPage(benchmark::State& state) {
    Connection connection;
    const std::string filters = Searches[state.range(0)];
    state.SetLabel(filters);
    TimeEach(state, [&](std::size_t) { connection.Search("limit=5&" + filters); });
}

BENCHMARK(CatalogueBuild)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(ServerStart)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(Sector)->Unit(benchmark::kMillisecond)->Iterations(Requests);
BENCHMARK(Record)->Unit(benchmark::kMillisecond)->Iterations(Requests);
BENCHMARK(FirstSearchPage)->Unit(benchmark::kMillisecond)->Iterations(100)->DenseRange(0, std::size(Searches) - 1);

}  // namespace
}  // namespace Zentara
