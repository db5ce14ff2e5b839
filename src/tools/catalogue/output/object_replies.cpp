/*
 * Builds the JSON texts for systems, their component trees and galactic structures. SummaryJson
 * describes a system as a whole, ComponentsJson walks its bodies recursively, and StructureJson
 * handles one structure with its pictures and member stars. The small Write functions add members
 * to an object that they are given and mostly leave out what is empty or unknown, so a reader must
 * expect members to be absent. The Reader argument changes the layout of a component tree, since
 * the app and the packer expect different forms.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/catalogue/model/spectrum.h"
#include "tools/catalogue/output/replies.h"
#include "tools/catalogue/systems/star_rules.h"

namespace Zentara::Catalogue {
namespace {

using Json = nlohmann::json;

constexpr double SunFromCentrePc = 8200;
constexpr const char* OwnGalaxy = "Milky Way Galaxy";

// The field list decides which values are written and under which member. A value whose field has
// no member name is skipped, and one without a group goes to the top level of the object.
template <class Key, class Value>
void WriteFields(Json& json, const std::vector<Field<Key>>& fields, const std::map<Key, Value>& values) {
    if (values.empty()) return;
    for (const auto& field : fields) {
        const auto found = values.find(field.key);
        if (found != values.end() && field.member)
            (field.group ? json[field.group] : json)[field.member] = found->second;
    }
}

void WriteText(Json& json, const char* member, const std::string& text) {
    if (!text.empty()) json[member] = text;
}

void WriteDirection(Json& astrometry, SkyPoint point) {
    // Degrees become hours and then whole hundredths of a second, rounded before the split so that
    // the seconds can never show as 60. The remainder wraps a value that rounds up to 24 h back to
    // 0. For 187.5 degrees this is 4500000, which gives 12 h 30 m 0 s.
    const long raCentiseconds = std::lround(point.ra / 15 * 360000) % (24 * 360000);
    astrometry["RAJ2000_h"] = raCentiseconds / 360000;
    astrometry["RAJ2000_m"] = raCentiseconds / 6000 % 60;
    astrometry["RAJ2000_s"] = raCentiseconds % 6000 / 100.0;

    // Splits the absolute value into tenths of an arcsecond, because dividing a negative number
    // would put a sign on several parts. For -0.5 degrees this is 18000, or 0, 30 and 0; the
    // minutes then take the sign, giving 0, -30 and 0.
    const long decDeciseconds = std::lround(std::abs(point.dec) * 36000);
    long parts[] = {decDeciseconds / 36000, decDeciseconds / 600 % 60, decDeciseconds % 600};
    // A whole number has no minus zero, so the first part that is not zero carries the sign.
    if (point.dec < 0) parts[parts[0] != 0 ? 0 : parts[1] != 0 ? 1 : 2] *= -1;
    astrometry["DEJ2000_d"] = parts[0];
    astrometry["DEJ2000_m"] = parts[1];
    astrometry["DEJ2000_s"] = parts[2] / 10.0;
}

// The stem makes three members, so "Yerkes" gives "YerkesMin", "YerkesSep" and "YerkesMax". Empty
// parts are left out, so a single value without a range has just those that are set.
void WriteRange(Json& photometry, const std::string& stem, const SpectralRange& range) {
    WriteText(photometry, (stem + "Min").c_str(), range.min);
    WriteText(photometry, (stem + "Sep").c_str(), range.separator);
    WriteText(photometry, (stem + "Max").c_str(), range.max);
}

void WriteSpectrum(Json& json, const Spectrum& spectrum, Reader reader) {
    // The reference stays valid when `json` gains members later, because nlohmann's default
    // objects are std::map.
    Json& photometry = json["Photometry"];
    photometry["Base1"] = spectrum.firstClass;
    WriteRange(photometry, "Base1Spec", spectrum.firstSubclass);
    WriteText(photometry, "BaseSep", spectrum.separator);
    WriteText(photometry, "Base2", spectrum.secondClass);
    WriteRange(photometry, "Base2Spec", spectrum.secondSubclass);
    WriteRange(photometry, "Yerkes", spectrum.luminosity);
    for (const auto& code : spectrum.peculiarities) {
        // The app reads objects with a Code inside Photometry, the packer plain strings beside it.
        if (reader == Reader::App)
            photometry["SpectralPeculiarities"].emplace_back()["Code"] = code;
        else
            json["SpectralPeculiarities"].push_back(code);
    }
}

void WriteDesignations(Json& json, const std::vector<Designation>& designations, const std::string& ownName) {
    for (const auto& designation : designations) {
        // A NAME designation that only repeats the object's own name would show it twice. A
        // different NAME is kept.
        if (designation.code == "NAME" && designation.text == ownName) continue;
        Json& entry = json["Catalogs"].emplace_back();
        entry["Code"] = designation.code;
        entry["Designation"] = designation.text;
    }
}

Json Components(const std::vector<Body>& bodies, Reader reader, const Vocabulary& words) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const auto& body : bodies) {
        Json& json = list.emplace_back();
        json["Name"] = body.name;
        json["Type"] = body.type;
        WriteFields(json, QuantityFields(), body.quantities);
        WriteFields(json, TraitFields(), body.traits);
        WriteFields(json, FlagFields(), body.flags);
        if (body.direction) WriteDirection(json["Astrometry"], *body.direction);
        if (HasSpectrum(body, words)) WriteSpectrum(json, ParseSpectrum(body.spectrum), reader);
        if (reader == Reader::App) WriteDesignations(json, body.designations, body.name);
        // The recursion builds a list of its own, so the reference `json` into this list stays
        // valid. A body without children has no Children member.
        if (!body.children.empty()) json["Children"] = Components(body.children, reader, words);
    }
    return list;
}

// The galaxy scene takes positions as they are, and its y axis points up.
void WriteScenePosition(Json& json, DVec3 galacticPc) {
    // Swaps y and z: a galactic position of (1, 2, 3) is written as X 1, Y 3, Z 2.
    json["X"] = RoundToDecimals(galacticPc.x, 2);
    json["Y"] = RoundToDecimals(galacticPc.z, 2);
    json["Z"] = RoundToDecimals(galacticPc.y, 2);
}

// Each from the centre of the view that shows it. A region is drawn by the scene and has no position of its own.
DVec3 ViewPositionPc(const Structure& structure) {
    // Returns before the optionals are read, so a region needs neither direction nor distance. All
    // other types must have both.
    if (structure.type == "Region") return {};
    const DVec3 fromSun = GalacticDirection(*structure.direction) * *structure.distancePc;
    // Moves the origin from the Sun to the galactic centre, which lies 8200 pc along the positive
    // x axis. Other types stay relative to the Sun.
    return structure.type == "Satellite Galaxy" ? fromSun - DVec3(SunFromCentrePc, 0, 0) : fromSun;
}

Json PictureJson(const Picture& picture) {
    Json json{{"Name", picture.sprite}, {"Description", picture.caption.name}};
    const Starfields& look = picture.starfields;
    // A count of zero means that the picture has no such starfield, so the whole block is left
    // out.
    if (look.nebulaCount > 0)
        json["NebulaInfo"] = {{"StarCount", look.nebulaCount},
                              {"SizeX", look.nebulaSize[0]},
                              {"SizeY", look.nebulaSize[1]},
                              {"SizeZ", look.nebulaSize[2]},
                              {"ParticleRadiusMin", look.particleRadii[0]},
                              {"ParticleRadiusMax", look.particleRadii[1]}};
    if (look.starCount > 0)
        json["EllipticalInfo"] = {{"StarCount", look.starCount},
                                  {"Radius", look.radius},
                                  {"Bias", look.bias},
                                  {"ParticleRadiusMin", look.starRadii[0]},
                                  {"ParticleRadiusMax", look.starRadii[1]},
                                  {"GradientType", look.gradient}};
    return json;
}

Json MemberJson(const Member& member) {
    Json json{{"OID", member.hip}, {"Name", member.name}, {"COLOR", member.colour}, {"Radius", member.radiusSol}};
    // The offset goes through the same swap of axes as the structure's own position, so the two
    // can be added in the scene.
    WriteScenePosition(json, member.offsetPc);
    return json;
}

// Writes just the measures that are known. The groups come into being with their first member, so
// none is written empty.
void WriteMeasures(Json& json, const Structure& structure) {
    if (structure.direction) WriteDirection(json["Astrometry"], *structure.direction);
    if (structure.distancePc) json["Distance_pc"] = *structure.distancePc;
    if (structure.diameterPc) {
        json["Radius_pc"] = *structure.diameterPc / 2;
        json["PhysicalQuantities"]["Diameter"] = *structure.diameterPc;
    }
    if (!structure.massSol.empty()) json["PhysicalQuantities"]["Mass_sol"] = structure.massSol;
    if (structure.starsBillions) json["PhysicalQuantities"]["NoStars_bil"] = *structure.starsBillions;
    if (structure.magnitude) json["Photometry"]["Apparent_mag"] = *structure.magnitude;
}

}  // namespace

std::string SummaryJson(const StarSystem& system) {
    const SectorIndex sector = SectorOf(system.positionPc);
    // Must be an object from the start: WriteFields adds nothing for a root without quantities,
    // and erase() throws on a null value.
    Json json = Json::object();
    WriteFields(json, QuantityFields(), system.root.quantities);
    // The physical quantities of the root are dropped from the summary, while its other fields
    // stay. The members set below replace any of the same name.
    json.erase("PhysicalQuantities");
    json["SystemName"] = system.Name();
    json["SystemType"] = system.type;
    json["Distance_pc"] = system.distancePc;
    for (int axis = 0; axis < 3; ++axis) {
        // Axis 1 gives "Y" for the position and "SECY" for the sector. Unlike in a structure, the
        // axes are neither swapped nor rounded.
        const std::string letter(1, "XYZ"[axis]);
        json[letter] = system.positionPc[axis];
        json["SEC" + letter] = sector[axis];
    }
    WriteText(json, "ExtendedConstellation", system.constellation);
    json["SystemSummary"] = system.summary;
    json["SpTypes"] = system.spectralTypes;
    return json.dump();
}

std::string ComponentsJson(const StarSystem& system, Reader reader, const Vocabulary& words) {
    // Starts with the root's children, so the root itself is not listed as a component.
    return Components(system.root.children, reader, words).dump();
}

std::string StructureJson(const Structure& structure) {
    Json json{{"Name", structure.name}, {"Type", structure.type}, {"WikiPage", structure.page}};
    // The galaxy itself is the one structure without a parent.
    if (structure.name != OwnGalaxy) json["Parent"] = OwnGalaxy;
    WriteText(json, "GalaxyType", structure.morphology);
    WriteText(json, "ExtendedConstellation", structure.constellation);
    WriteScenePosition(json, ViewPositionPc(structure));
    WriteMeasures(json, structure);
    WriteDesignations(json, structure.designations, structure.name);
    for (const auto& picture : structure.pictures) json["Images"].push_back(PictureJson(picture));
    for (const auto& member : structure.members) json["Children"].push_back(MemberJson(member));
    return json.dump();
}

}  // namespace Zentara::Catalogue
