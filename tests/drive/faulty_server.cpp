#include "drive/faulty_server.h"

#include <fmt/core.h>

#include <thread>

#include "core/net/addresses.h"
#include "core/records/record_names.h"
#include "core/settings/configuration.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace Zentara::Drive {
namespace {

using namespace std::chrono_literals;
using Engine::FakeServer;

constexpr const char* PlainNonsense[] = {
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

// The name that a request for an object's record asks for, or none.
std::string AskedName(std::string_view target) {
    if (!target.starts_with(Endpoint::ObjectRecord)) return "";
    return UnescapeQueryValue(target.substr(Endpoint::ObjectRecord.size()));
}

std::string JsonText(std::string_view text) {
    return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string SystemRecord(std::string_view name, std::string_view components) {
    return fmt::format(R"([{{"SystemName":{},"SystemType":"Single star","SystemComponents":[{}]}}])", JsonText(name),
                       components);
}

std::string MadeUpBodies(int count, std::string_view members = "") {
    const std::string body = fmt::format(R"({{"Name":{},"Type":"Planet"{}}})", JsonText(MadeUpBody), members);
    return Join(std::vector<std::string>(count, body), ",");
}

// Records that read well and yet must be refused, as answers to a request for `asked`: of another object, of a
// Solar System that was not asked for, of far more bodies than any real system, and with a text longer than any real.
std::string HostileRecord(const std::string& asked, std::uint64_t turn) {
    switch (turn % 4) {
        case 0:
            return SystemRecord("Nowhere", MadeUpBodies(1));
        case 1:
            return SystemRecord(asked == SolarSystemName ? "Nowhere" : SolarSystemName, MadeUpBodies(1));
        case 2:
            return SystemRecord(asked, MadeUpBodies(MostComponents + 1));
        default:
            return SystemRecord(asked,
                                MadeUpBodies(1, R"(,"PlanetType":")" + std::string(LongestReplyText + 1, 'x') + '"'));
    }
}

// It claims that everything is out of date, which makes the app ask for more nonsense.
constexpr const char* BoastfulStatistics = R"([{"NomenclatorVersion":999,"GalacticStructuresVersion":999}])";

}  // namespace

std::vector<std::string> FaultyServer::Faults() {
    return {"gone", "slow", "cut", "trickle", "401", "500", "nonsense"};
}

// A request for a record always gets one that reads well and must be refused, and so do two in three of the rest: a
// walk that asks for a few records meets every kind of them, and each reader meets some.
std::string FaultyServer::Nonsense(const FakeServer::Received& request) {
    const std::uint64_t turn = turn_++;
    const std::string asked = AskedName(request.target);
    if (request.target == Endpoint::Statistics && turn % 3) return BoastfulStatistics;
    if (asked.empty() && turn % 3 == 0) return PlainNonsense[turn / 3 % std::size(PlainNonsense)];
    return HostileRecord(asked, hostileTurn_++);
}

FaultyServer::FaultyServer(const std::string& fault, std::uint64_t seed, Driver& driver)
    : turn_(seed), hostileTurn_(seed) {
    server_.AnswerWith(
        [this, fault, real = Config().ServerAddress](const FakeServer::Received& request) -> FakeServer::Answer {
            if (fault == "401" || fault == "500") return {std::stoi(fault)};
            if (fault == "nonsense") return {200, Nonsense(request)};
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
