/*
 * Takes a nomenclator reply from text to the lists and the save file. StoreNomenclatorReply parses
 * the body on trial and saves it as raw text; CheckNomenclators later loads that text, parses it
 * again, fills the static lists and saves the single nomenclators. Both build a ParsedReply first,
 * so a reader that throws does so before a list or a key is changed.
 */
#include "core/nomenclators/nomenclator_store.h"

#include <map>

#include "core/replies/nomenclator_reply.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

using Store = NomenclatorStore;

// Written by StoreNomenclatorReply and read by CheckNomenclators, as unparsed text.
constexpr std::string_view ReplyKey = "Nomenclators";

// Holds references, so assigning through a row replaces the store's own list. A new row is read
// and filled without further code, but is saved only if SaveLists names it too.
const std::pair<std::string_view, RecordList<DefaultInfo>&> GenericLists[] = {
    {"AtmosphereClass", Store::atmosphereClasses},   {"Catalog", Store::catalogs},
    {"CompositionClass", Store::compositionClasses}, {"DiskType", Store::diskTypes},
    {"HabitableClass", Store::habitableClasses},     {"NSType", Store::pulsarTypes},
    {"PlanetSubType", Store::planetSubTypes},        {"PlanetType", Store::planetTypes},
    {"S1_Categories", Store::galacticStructures},    {"SimbadType", Store::simbadTypes},
    {"SpectralInfo", Store::spectralInfos},          {"SystemType", Store::systemTypes},
    {"YerkesClass", Store::yerkesClasses},           {"ZoneClass", Store::zoneClasses},
};

// A whole reply, read before any list is touched.
struct ParsedReply {
    explicit ParsedReply(const Json& reply)
        : asterisms(ReadAsterisms(reply)),
          constellations(ReadConstellations(reply)),
          planetClasses(ReadPlanetClasses(reply)),
          spectralClasses(ReadSpectralClasses(reply)) {
        // The keys are views of the literals in GenericLists, which outlive the map.
        for (const auto& [subtype, list] : GenericLists) generic[subtype] = ReadNomenclator(reply, subtype);
    }

    RecordList<Asterism> asterisms;
    RecordList<Constellation> constellations;
    RecordList<PlanetClass> planetClasses;
    RecordList<SpectralClass> spectralClasses;
    std::map<std::string_view, RecordList<DefaultInfo>> generic;
};

// Copies pointers, not records. Asterisms have no list in the store and go to the save file alone.
void FillLists(const ParsedReply& parsed) {
    Store::constellations = parsed.constellations;
    Store::planetClasses = parsed.planetClasses;
    Store::spectralClasses = parsed.spectralClasses;
    // The map was filled from this same table, so at() finds every subtype.
    for (const auto& [subtype, list] : GenericLists) list = parsed.generic.at(subtype);
}

void SaveLists(const ParsedReply& parsed) {
    const auto saveGeneric = [&](std::initializer_list<std::string_view> subtypes) {
        // Here at() throws for a subtype that has no row in GenericLists.
        for (const std::string_view subtype : subtypes) Saves().Save(subtype, parsed.generic.at(subtype));
    };
    Saves().Save("SpectralClass", parsed.spectralClasses);
    Saves().Save("Asterism", parsed.asterisms);
    saveGeneric({"AtmosphereClass", "CompositionClass"});
    Saves().Save("Constellation", parsed.constellations);
    saveGeneric({"DiskType", "HabitableClass"});
    Saves().Save("PlanetClass", parsed.planetClasses);
    saveGeneric({"SimbadType", "SpectralInfo", "SystemType", "YerkesClass", "ZoneClass"});
}

}  // namespace

void NomenclatorStore::CheckNomenclators() {
    try {
        if (!Saves().KeyExists(ReplyKey)) return;
        const ParsedReply parsed(Json::Parse(Saves().Load<std::string>(ReplyKey)));
        FillLists(parsed);
        // Comes last: if saving throws, the error is logged and the lists already hold the new
        // reply.
        SaveLists(parsed);
    } catch (const std::exception& error) {
        Log(std::string("Cannot refresh the nomenclators: ") + error.what());
    }
}

void NomenclatorStore::DeleteVersion() {
    if (Saves().KeyExists("NomVer")) Saves().DeleteKey("NomVer");
}

void StoreNomenclatorReply(const std::string& body) {
    const Json reply = Json::Parse(body);
    // Built only for the exceptions it may throw; the body is what gets saved.
    const ParsedReply trial(reply);
    // ParsedReply does not read the galaxy types, so they are tried separately and the result is
    // dropped.
    ReadGalaxyTypes(reply);
    if (reply[0]["SUBTYPE"].AsText().empty()) throw ReplyError("The reply holds no nomenclator");
    Saves().Save(ReplyKey, body);
}

}  // namespace Zentara
