#pragma once

#include "core/records/nomenclator_records.h"
#include "core/replies/reply_members.h"

// The reply of "/Nomenclators": the entries of all subtypes in one array. Each reader takes those of its subtype.
namespace Zentara {

RecordList<DefaultInfo> ReadNomenclator(const Json& reply, std::string_view subtype);
RecordList<Asterism> ReadAsterisms(const Json& reply);
RecordList<Constellation> ReadConstellations(const Json& reply);
RecordList<PlanetClass> ReadPlanetClasses(const Json& reply);
RecordList<SpectralClass> ReadSpectralClasses(const Json& reply);
RecordList<GalaxyType> ReadGalaxyTypes(const Json& reply);
// Whatever their subtype, as the legacy galaxy scene stores them.
RecordList<GalaxyType> ReadAllAsGalaxyTypes(const Json& reply);

}  // namespace Zentara
