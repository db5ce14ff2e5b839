/*
 * Reads typed records out of the nomenclator's mixed array. The public readers mostly go through
 * ReadEntries, which selects by subtype and hands each match to a lambda or function that builds
 * one record. The helpers above them read the nested parts that several subtypes share, such as
 * translations, links and stars. An entry of the wrong JSON kind throws and so ends the whole
 * reading.
 */
#include "core/replies/nomenclator_reply.h"

namespace Zentara {
namespace {

// Keeps the order of the reply, and returns an empty list when no entry has the subtype.
template <class Record, class ReadEntry>
RecordList<Record> ReadEntries(const Json& reply, std::string_view subtype, ReadEntry readEntry) {
    RecordList<Record> records;
    for (const Json& entry : RequireArray(reply).Elements()) {
        // The object check covers entries of other subtypes too, so one malformed entry fails
        // every reader that comes this way. The comparison is exact, letter case included.
        if (TextOf(RequireObject(entry)["SUBTYPE"]) == subtype) records.push_back(NewRecord<Record>(readEntry(entry)));
    }
    return records;
}

// For entries whose "LINK" is an array of objects; asterisms and constellations hold a plain text
// there and do not use this.
std::vector<std::string> ReadLinks(const Json& entry) {
    return ReadEach(entry["LINK"], [](const Json& link) { return TextOf(RequireObject(link)["NAME"]); });
}

// Flattens an array of objects into a map, with the caller naming the two members. Add runs only
// after both arguments are evaluated, so a pair that is no object adds nothing.
TextMap ReadTextMap(const Json& array, std::string_view keyMember, std::string_view valueMember) {
    TextMap map = TextMap::Empty();
    for (const Json& pair : array.Elements())
        map.Add(TextOf(RequireObject(pair)[keyMember]), TextOf(pair[valueMember]));
    return map;
}

TextMap ReadTranslations(const Json& entry) {
    return ReadTextMap(entry["TRANSLATION"], "CODE", "TEXT");
}

// Maps the number in "OID" to the star's name. The member is spelled "Name" here, not "NAME" as
// elsewhere in the entry.
StarNames ReadStars(const Json& entry) {
    StarNames stars = StarNames::Empty();
    for (const Json& star : entry["COMPONENTS"].Elements())
        stars.Add(RequireObject(star)["OID"].AsInt(), TextOf(star["Name"]));
    return stars;
}

// The bounds count in whole Earth masses or radii.
std::pair<float, float> ReadBounds(const Json& range) {
    // The minimum comes first in the pair.
    return {static_cast<float>(range["MIN"].AsInt()), static_cast<float>(range["MAX"].AsInt())};
}

std::shared_ptr<NOM_SpectralCategories> ReadSpectralCategory(const Json& category) {
    // Braced initializers are evaluated in order, so the object check in the first one guards the
    // reads after it. A temperature that is missing or impossible becomes 0.
    return NewRecord(NOM_SpectralCategories{
        .CODE = TextOf(RequireObject(category)["CODE"]),
        .COLOR = TextOf(category["COLOR"]),
        .TEMPERATURE = ReadQuantity(category["Temperature_K"], "Temperature_K"),
        .REALCOLOR = ReadTextMap(category["REALCOLOR"], "YerkesCode", "COLOR"),
    });
}

std::shared_ptr<NOM_GalaxyType> ReadGalaxyCategory(const Json& category) {
    return NewRecord(NOM_GalaxyType{
        .CODE = TextOf(RequireObject(category)["CODE"]),
        .ECCENTRICITY = ReadQuantity(category["ECCENTRICITY"], "ECCENTRICITY"),
        .TWIST = ReadQuantity(category["TWIST"], "TWIST"),
    });
}

// Does not check that entry is an object; both callers do so beforehand. It is a named function
// because ReadGalaxyTypes and ReadAllAsGalaxyTypes share it.
GalaxyType ReadGalaxyType(const Json& entry) {
    return GalaxyType(TextOf(entry["CODE"]), TextOf(entry["NAME"]), ReadTranslations(entry), ReadLinks(entry),
                      ReadEach(entry["CATEGORIES"], ReadGalaxyCategory));
}

}  // namespace

// Serves the subtypes that need no more than code, name, translations and links; the caller
// chooses which.
RecordList<DefaultInfo> ReadNomenclator(const Json& reply, std::string_view subtype) {
    return ReadEntries<DefaultInfo>(reply, subtype, [](const Json& entry) {
        return DefaultInfo(TextOf(entry["CODE"]), TextOf(entry["NAME"]), ReadTranslations(entry), ReadLinks(entry));
    });
}

RecordList<Asterism> ReadAsterisms(const Json& reply) {
    return ReadEntries<Asterism>(reply, "Asterism", [](const Json& entry) {
        return Asterism(TextOf(entry["NAME"]), ReadTranslations(entry), TextOf(entry["LINK"]), ReadStars(entry));
    });
}

RecordList<Constellation> ReadConstellations(const Json& reply) {
    return ReadEntries<Constellation>(reply, "Constellation", [](const Json& entry) {
        // ProseOf keeps the line breaks of the description, which TextOf would remove.
        return Constellation(TextOf(entry["CODE"]), TextOf(entry["NAME"]), ProseOf(entry["DESCRIPTION"]),
                             TextOf(entry["GENITIVE"]), TextOf(entry["FAMILY"]), ReadTranslations(entry),
                             TextOf(entry["LINK"]), ReadStars(entry));
    });
}

RecordList<PlanetClass> ReadPlanetClasses(const Json& reply) {
    return ReadEntries<PlanetClass>(reply, "PlanetClass", [](const Json& entry) {
        return PlanetClass(TextOf(entry["CODE"]), TextOf(entry["NAME"]), ProseOf(entry["DESCRIPTION"]),
                           ReadBounds(entry["MASS_EARTH"]), ReadBounds(entry["RADIUS_EARTH"]), ReadTranslations(entry),
                           ReadLinks(entry));
    });
}

RecordList<SpectralClass> ReadSpectralClasses(const Json& reply) {
    return ReadEntries<SpectralClass>(reply, "SpectralClass", [](const Json& entry) {
        return SpectralClass(TextOf(entry["CODE"]), TextOf(entry["NAME"]), ProseOf(entry["DESCRIPTION"]),
                             ReadTranslations(entry), ReadLinks(entry),
                             ReadEach(entry["CATEGORIES"], ReadSpectralCategory));
    });
}

RecordList<GalaxyType> ReadGalaxyTypes(const Json& reply) {
    return ReadEntries<GalaxyType>(reply, "GalaxyType", ReadGalaxyType);
}

// Goes past ReadEntries, so each entry gives a record; one without "CATEGORIES" gets an empty list
// of them.
RecordList<GalaxyType> ReadAllAsGalaxyTypes(const Json& reply) {
    return ReadEach(RequireArray(reply),
                    [](const Json& entry) { return NewRecord(ReadGalaxyType(RequireObject(entry))); });
}

}  // namespace Zentara
