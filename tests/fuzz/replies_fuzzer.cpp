#include <cstdint>
#include <cstdlib>

#include "core/replies/encyclopedia_reply.h"
#include "core/replies/language_reply.h"
#include "core/replies/nomenclator_reply.h"
#include "core/replies/statistics_reply.h"
#include "core/replies/structure_reply.h"
#include "core/replies/system_reply.h"
#include "engine/base/log.h"
#include "engine/scene/guard.h"
#include "info/panel/component_facts.h"
#include "support/system_rig.h"

namespace Zentara {
namespace {

// A reader may refuse a reply by throwing; nothing else may go wrong.
template <class Read>
void Attempt(Read read) try {
    read();
} catch (const std::exception&) {
}

void ReadEveryWay(const Json& reply) {
    Attempt([&] { ReadSectorReply(reply); });
    Attempt([&] { ReadSearchReply(reply); });
    Attempt([&] { ReadStructuresReply(reply); });
    Attempt([&] { ReadCatalogueTotals(reply), GetMainType("StellarObjects", "Star", reply); });
    Attempt([&] { ReadNomenclator(reply, "Catalog"), ReadAsterisms(reply), ReadConstellations(reply); });
    Attempt([&] { ReadPlanetClasses(reply), ReadSpectralClasses(reply), ReadGalaxyTypes(reply); });
    Attempt([&] { ReadTranslationsReply(reply); });
    Attempt([&] { ReadLanguagesReply(reply); });
    Attempt([&] { ReadLinkedTitle(reply, "de"), ReadIntroduction(reply); });
}

// The builder too may refuse a record, but the scene must then run on without an error.
void BuildSystem(const Json& reply) {
    // Never destroyed: the engine's own statics would be gone by then.
    static World& world = *new World();
    static const auto rig = SectorScene::S3::AddSystemRig(world.Root());
    Attempt([&] {
        const auto system = CommonGlobals::currentObjectInfo = ReadObjectReply(reply);
        const Vocabulary words{Scenes::SystemOtherStrings(), "Planet"};
        ObjectFacts(*system, words);
        for (const auto& body : system->COMPONENT) ComponentFacts(*body, nullptr, system->DISTANCE_PC, words);
        rig.builder.CreateSystem(system);
    });
    for (int frame = 0; frame < 2; ++frame) world.Step(0.1f);
    if (Caught().count > 0) std::abort();
}

}  // namespace
}  // namespace Zentara

// The input is the body of a reply, which goes to every reader and on to the star-system builder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zentara;
    const LogRedirect silence([](std::string_view) {});
    Attempt([&] {
        const Json reply = Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        ReadEveryWay(reply);
        BuildSystem(reply);
    });
    return 0;
}
