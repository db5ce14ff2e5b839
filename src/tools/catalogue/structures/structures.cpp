/*
 * Reads the tables of regions, satellites and deep-sky objects into one list of structures and
 * completes each with its pictures, starfields and members. The pictures are read first into a
 * pool, from which each structure takes its own by name; one that is left over at the end is an
 * error. ReadStructures then attaches the starfields, looks for the members of open clusters,
 * which depends on those starfields, and finally sorts the list by type, picture and distance.
 */
#include "tools/catalogue/structures/structures.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace Zentara::Catalogue {
namespace {

using PicturesByObject = std::map<std::string, Picture>;

// Insists on the exact count, because the numbers are later used by position; FindMembers, for
// one, reads all four of a member fit without checking.
std::vector<double> Numbers(const Row& row, std::string_view column, std::size_t count) {
    std::vector<double> numbers;
    for (const auto& piece : Split(row[column], " ")) numbers.push_back(ReadNumber(piece));
    if (numbers.size() != count) throw std::runtime_error(fmt::format("\"{}\" needs {} numbers", column, count));
    return numbers;
}

// Each count decides whether its columns are read at all. With "stars" at 0, the radius, bias,
// star sizes and gradient may stay blank in the table and keep their defaults.
Starfields ReadStarfields(const Row& row) {
    Starfields look;
    look.nebulaCount = static_cast<int>(row.RequiredNumber("nebula_count"));
    look.starCount = static_cast<int>(row.RequiredNumber("stars"));
    if (look.nebulaCount > 0) {
        look.nebulaSize = Numbers(row, "size", 3);
        look.particleRadii = Numbers(row, "particle", 2);
    }
    if (look.starCount > 0) {
        look.radius = row.RequiredNumber("radius");
        look.bias = row.RequiredNumber("bias");
        look.starRadii = Numbers(row, "star_size", 2);
        look.gradient = row["gradient"];
    }
    if (!row["member_fit"].empty()) look.memberFit = Numbers(row, "member_fit", 4);
    return look;
}

// Builds "Object. Photo: author (licence)" once for the name and once for each translation.
// Entries with the same index must be in the same language in all three wordings.
Wording Caption(const Row& row, const Vocabulary& words) {
    const Wording object = words.Worded(row["object"]);
    const Wording photo = words.Worded("Photo");
    const Wording licence = words.Worded(row["licence"]);
    const auto compose = [&](const std::string& name, const std::string& label, const std::string& terms) {
        return fmt::format("{}. {}: {} ({})", name, label, row["author"], terms);
    };
    Wording caption{compose(object.name, photo.name, licence.name)};
    for (std::size_t i = 0; i < caption.translations.size(); ++i)
        caption.translations[i] = compose(object.translations[i], photo.translations[i], licence.translations[i]);
    return caption;
}

PicturesByObject ReadPictures(const std::filesystem::path& data, const Vocabulary& words) {
    PicturesByObject pictures;
    ReadTable(data / "sky" / "pictures.csv", [&](const Row& row) {
        const std::filesystem::path file = row["file"];
        // Pictures from other folders are skipped, so they need no matching structure. The sprite
        // is the bare file name: "deep_sky/m42.jpg" gives "m42". A second row for the same object
        // replaces the first.
        if (file.parent_path().filename() == "deep_sky") pictures[row["object"]] = {file.stem(), Caption(row, words)};
    });
    return pictures;
}

Structure ReadRegion(const Row& row, const Vocabulary& words) {
    Structure region{row["name"], row["type"], row["page"], row["morphology"],
                     words.ConstellationName(row["constellation"])};
    // Right ascension is listed in hours, and an hour is 15 degrees: 5.5 hours give 82.5. A region
    // without one keeps an empty direction.
    if (!row["ra"].empty()) region.direction = {ParseSexagesimal(row["ra"]) * 15, ParseSexagesimal(row["dec"])};
    region.distancePc = row.Number("distance");
    region.diameterPc = row.Number("diameter");
    region.massSol = row["mass"];
    region.starsBillions = row.Number("stars_bil");
    return region;
}

// The columns that the satellite and deep-sky tables share.
Structure ReadObserved(const Row& row, const std::string& type, const Vocabulary& words) {
    Structure structure{row["name"],      type, row["name"], "", words.ConstellationName(row["constellation"]),
                        ReadSkyPoint(row)};
    structure.distancePc = row.RequiredNumber("distance_pc");
    // The apparent size in radians times the distance: 60 arcminutes at 1000 pc are 1 degree, or
    // about 17.45 pc before rounding. Without a listed size the diameter stays empty, and
    // FindMembers then finds nothing.
    if (const auto arcmin = row.Number("major_arcmin"))
        structure.diameterPc = RoundToDigits(Radians(*arcmin / 60) * *structure.distancePc, 3);
    // The number given for a dark nebula is its opacity.
    if (type != "Dark nebula") structure.magnitude = row.Number("vmag");
    return structure;
}

Structure ReadSatellite(const Row& row, const Vocabulary& words) {
    Structure satellite = ReadObserved(row, "Satellite Galaxy", words);
    const std::string& morphology = row["morphology"];
    satellite.morphology = morphology.starts_with('I') ? "Irr" : morphology.substr(0, morphology.find_first_of(" ("));
    return satellite;
}

// The result must be a type that the vocabulary lists, since Sort looks it up. A cluster with a
// nebula counts as the nebula only if its name says so, and as an open cluster otherwise. Kinds
// without a case of their own just get a capital: "dark nebula" becomes "Dark nebula", the
// spelling that ReadObserved tests for.
std::string DeepSkyType(const Row& row) {
    const std::string& kind = row["kind"];
    const bool namedNebula = Contains(row["name"], "Nebula");
    if (kind == "nebula" || (kind == "cluster with nebula" && namedNebula)) return "Emission nebula";
    if (kind == "cluster with nebula" || kind == "star cluster" || kind == "star cloud") return "Open cluster";
    return ToUpper(kind.substr(0, 1)) + kind.substr(1);
}

Structure ReadDeepSky(const Row& row, const Vocabulary& words) {
    Structure structure = ReadObserved(row, DeepSkyType(row), words);
    // The Messier number goes before the NGC number. With neither, the page stays the object's
    // name, as ReadObserved set it.
    if (!row["messier"].empty())
        structure.page = "Messier " + row["messier"];
    else if (!row["ngc"].empty())
        structure.page = "NGC " + row["ngc"];
    for (const auto& name : row.List("other_names")) structure.designations.push_back({"NAME", name});
    for (const auto& id : row.List("catalogue_ids")) {
        // Split at the first blank: "NGC 1976" gives the catalogue "NGC" and the number "1976". An
        // entry without a blank is treated as a name.
        const auto blank = id.find(' ');
        structure.designations.push_back(blank == std::string::npos
                                             ? Designation{"NAME", id}
                                             : Designation{id.substr(0, blank), id.substr(blank + 1)});
    }
    return structure;
}

// The map stays legible without the nameless dark clouds, and true without the least certain distances.
bool BelongsOnMap(const Row& row) {
    // A digit in the name marks a mere catalogue number, unless the object is in Messier's list.
    // "NGC 7000" without a Messier number thus has to pass the test of its distance, while a named
    // cluster stays even with a doubtful one.
    const bool named = row["name"].find_first_of("0123456789") == std::string::npos || !row["messier"].empty();
    const std::string& quality = row["distance_quality"];
    return named || (row["kind"] != "dark nebula" && quality != "old estimate" && quality != "doubtful");
}

void AddPicture(Structure& structure, const std::string& object, PicturesByObject& pictures) {
    // Taking the entry out of the pool, rather than copying it, is what lets ReadTables notice the
    // pictures that nobody claimed.
    if (auto node = pictures.extract(object)) structure.pictures.push_back(std::move(node.mapped()));
}

std::vector<Structure> ReadTables(const std::filesystem::path& data, const Vocabulary& words) {
    PicturesByObject pictures = ReadPictures(data, words);
    std::vector<Structure> structures;
    const auto add = [&](Structure structure) {
        AddPicture(structure, structure.name, pictures);
        structures.push_back(std::move(structure));
    };
    ReadTable(data / "catalogue" / "regions.txt", [&](const Row& row) { add(ReadRegion(row, words)); });
    ReadTable(data / "sky" / "satellites.csv", [&](const Row& row) { add(ReadSatellite(row, words)); });
    ReadTable(data / "sky" / "deep_sky.csv", [&](const Row& row) {
        if (row["galaxy"] != "Milky Way") {
            // Objects in other galaxies get no entry of their own; their pictures go to the
            // galaxy. It must already be in the list, so this table is read after the satellites.
            for (auto& galaxy : structures)
                if (galaxy.name == row["galaxy"]) AddPicture(galaxy, row["name"], pictures);
        } else if (pictures.contains(row["name"]) || BelongsOnMap(row)) {
            // A pictured object is added even if BelongsOnMap would reject it, as its picture
            // would otherwise be left in the pool and stop the run.
            add(ReadDeepSky(row, words));
        }
    });
    // Catches names that are spelt differently in the picture table and in the others.
    if (!pictures.empty()) throw std::runtime_error("A picture shows the unknown object " + pictures.begin()->first);
    return structures;
}

void Sort(std::vector<Structure>& structures, const Vocabulary& words) {
    std::map<std::string, std::size_t> rank;
    // The size before the insertion serves as the rank, so the types get 0, 1, 2 and so on in the
    // vocabulary's order.
    for (const Term* type : words.Terms("S1_Categories")) rank.emplace(type->wording.name, rank.size());
    const auto key = [&](const Structure& structure) {
        // false sorts before true, which puts the photographed ones first. A type without a rank
        // makes at() throw, and only the type "Region" may lack a distance, as it is not read
        // there.
        return std::tuple(rank.at(structure.type), structure.pictures.empty(),
                          structure.type == "Region" ? 0 : *structure.distancePc);
    };
    std::stable_sort(structures.begin(), structures.end(),
                     [&](const Structure& a, const Structure& b) { return key(a) < key(b); });
}

}  // namespace

std::vector<Structure> ReadStructures(const std::filesystem::path& data, const Vocabulary& words,
                                      const std::vector<StarSystem>& systems) {
    std::map<std::string, Starfields> looks;
    ReadTable(data / "catalogue" / "starfields.txt", [&](const Row& row) { looks[row["for"]] = ReadStarfields(row); });

    std::vector<Structure> structures = ReadTables(data, words);
    for (auto& structure : structures) {
        // Only the first picture gets starfields: those for the structure's own name if there are
        // any, otherwise those for its type. If neither is listed, the lookup yields an empty
        // entry whose counts of 0 mean no starfield.
        if (!structure.pictures.empty())
            structure.pictures.front().starfields =
                looks[looks.contains(structure.name) ? structure.name : structure.type];
        // Has to follow the starfields, because the member fit of the first picture shifts the
        // members. The systems must be sorted by distance, as FindMembers searches them by
        // halving.
        if (structure.type == "Open cluster") structure.members = FindMembers(structure, systems, words);
    }
    Sort(structures, words);
    return structures;
}

}  // namespace Zentara::Catalogue
