#include "drive/faulty_server.h"

#include <thread>

#include "core/settings/configuration.h"

namespace Zentara::Drive {
namespace {

using namespace std::chrono_literals;
using Engine::FakeServer;

constexpr const char* Nonsense[] = {
    "[]",
    "{}",
    "null",
    "7",
    R"("text")",
    "[1,2,3]",
    "[[]]",
    R"([{"unknown":true}])",
    R"({"data":{"languages":[]}})",
    R"([{"SystemName":"Nowhere","SystemType":"Binary system","Components":[{}],"X":1e39,"Name":[],"NAME":{}}])"};

// It claims that everything is out of date, which makes the app ask for more nonsense.
constexpr const char* BoastfulStatistics = R"([{"NomenclatorVersion":999,"GalacticStructuresVersion":999}])";

}  // namespace

std::vector<std::string> FaultyServer::Faults() {
    return {"gone", "slow", "cut", "trickle", "401", "500", "nonsense"};
}

FaultyServer::FaultyServer(const std::string& fault, std::uint64_t seed, Driver& driver) : turn_(seed) {
    server_.AnswerWith(
        [this, fault, real = Config().ServerAddress](const FakeServer::Received& request) -> FakeServer::Answer {
            if (fault == "401" || fault == "500") return {std::stoi(fault)};
            if (fault == "nonsense") {
                const std::uint64_t turn = turn_++;
                return {200, request.target == "/DBStatsV2" && turn % 3 ? BoastfulStatistics
                                                                        : Nonsense[turn % std::size(Nonsense)]};
            }
            if (fault == "slow") std::this_thread::sleep_for(150ms);
            FakeServer::Answer answer = FakeServer::Forward(real, request);
            answer.cutShort = fault == "cut";
            answer.trickle = fault == "trickle";
            return answer;
        });
    // Each reply then takes two seconds or so of the app's time; a trickle runs into the requests' deadline.
    if (fault == "slow" || fault == "trickle") driver.networkPatience = 1ms;
    // Nothing listens on port 1.
    Config().ServerAddress = fault == "gone" ? "https://127.0.0.1:1" : server_.Address();
    Config().PUB_KEY = server_.PublicKey();
}

}  // namespace Zentara::Drive
