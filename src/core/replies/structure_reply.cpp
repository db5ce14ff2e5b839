/*
 * Reads galactic structures, with their pictures, child markers and catalogues, from the server's
 * reply. The two tables map JSON members to record fields, and ReadMembers applies them after the
 * nested lists and vectors have been filled by hand. ReadStructuresReply runs this for each array
 * element and then checks that the result holds at least one real structure.
 */
#include "core/replies/structure_reply.h"

#include <algorithm>

namespace Zentara {
namespace {

// The first column names the nested object that holds the member, and is empty for a member of the
// element itself. NotNegative stands on sizes, distances and the like. Declination, magnitudes and
// redshift can properly lie below zero, so they carry no such limit.
constexpr ReplyMember<GalacticObject> StructureMembers[] = {
    {"", "Name", &GalacticObject::NAME},
    {"", "Type", &GalacticObject::TYPE},
    {"", "Base", &GalacticObject::BASE},
    {"", "GalaxyType", &GalacticObject::GALAXYTYPE},
    {"", "WikiPage", &GalacticObject::WIKIPAGE},
    {"", "Parent", &GalacticObject::PARENT},
    {"", "ExtendedConstellation", &GalacticObject::CONSTELLATION},
    {"", "Distance_pc", &GalacticObject::DISTANCE_PC, NotNegative},
    {"", "Radius_pc", &GalacticObject::RADIUS_PC, NotNegative},
    {"PhysicalQuantities", "Diameter", &GalacticObject::DIAMETER, NotNegative},
    {"PhysicalQuantities", "Mass_sol", &GalacticObject::MASS_SOL, NotNegative},
    {"PhysicalQuantities", "NoStars_bil", &GalacticObject::NO_STARS_BIL, NotNegative},
    {"Astrometry", "Parallax", &GalacticObject::PARALLAX},
    {"Astrometry", "RAJ2000_h", &GalacticObject::RAJ2000_h},
    {"Astrometry", "RAJ2000_m", &GalacticObject::RAJ2000_m},
    {"Astrometry", "RAJ2000_s", &GalacticObject::RAJ2000_s, NotNegative},
    {"Astrometry", "DEJ2000_d", &GalacticObject::DEJ2000_d},
    {"Astrometry", "DEJ2000_m", &GalacticObject::DEJ2000_m},
    {"Astrometry", "DEJ2000_s", &GalacticObject::DEJ2000_s},
    {"Photometry", "Apparent_mag", &GalacticObject::APP_MAG},
    {"Photometry", "Absolute_mag", &GalacticObject::ABS_MAG},
    {"Photometry", "Redshift", &GalacticObject::REDSHIFT},
};

// The two groups share some member names, such as "StarCount" and "ParticleRadiusMin", so the
// group in the first column decides which field is filled. The nebula's size is missing here
// because it is a vector, which ReadPicture reads itself.
constexpr ReplyMember<ImgInfo> StarfieldMembers[] = {
    {"NebulaInfo", "StarCount", &ImgInfo::NI_STARCOUNT},
    {"NebulaInfo", "Samples", &ImgInfo::NI_SAMPLES},
    {"NebulaInfo", "HorizontalBrightness", &ImgInfo::NI_HZBRI},
    {"NebulaInfo", "HorizontalPower", &ImgInfo::NI_HZPOW},
    {"NebulaInfo", "ParticleRadiusMin", &ImgInfo::NI_RADMIN},
    {"NebulaInfo", "ParticleRadiusMax", &ImgInfo::NI_RADMAX},
    {"EllipticalInfo", "StarCount", &ImgInfo::EI_STARCOUNT},
    {"EllipticalInfo", "GradientType", &ImgInfo::GRADIENT_TYPE},
    {"EllipticalInfo", "Radius", &ImgInfo::EI_RADIUS},
    {"EllipticalInfo", "Offset", &ImgInfo::EI_OFFSET},
    {"EllipticalInfo", "Bias", &ImgInfo::EI_BIAS},
    {"EllipticalInfo", "ParticleRadiusMin", &ImgInfo::EI_RADMIN},
    {"EllipticalInfo", "ParticleRadiusMax", &ImgInfo::EI_RADMAX},
};

// From the members "X", "Y" and "Z", each behind `prefix`.
Vec3 ReadVector(const Json& object, const std::string& prefix = "") {
    // The full member name is both the lookup key and the name handed to ReadQuantity. With the
    // prefix "Size" the axis "X" reads "SizeX"; without a prefix it reads "X".
    const auto coordinate = [&](const char* axis) { return ReadQuantity(object[prefix + axis], prefix + axis); };
    return {coordinate("X"), coordinate("Y"), coordinate("Z")};
}

std::shared_ptr<ChildrenInfo> ReadMarker(const Json& marker) {
    return std::make_shared<ChildrenInfo>(marker["OID"].AsInt(), TextOf(marker["Name"]), TextOf(marker["COLOR"]),
                                          ReadQuantity(marker["Radius"], "Radius"), ReadVector(marker));
}

// A custom star has no object behind it, so it gets the id 0 and an absent name. Its colour member
// is spelled "Color", while a marker's is "COLOR".
std::shared_ptr<ChildrenInfo> ReadCustomStar(const Json& star) {
    return std::make_shared<ChildrenInfo>(0, Absent, TextOf(star["Color"]), ReadQuantity(star["Radius"], "Radius"),
                                          ReadVector(star));
}

// Sets the defaults of the star field first and lets the reply override them one by one. A picture
// without "Samples" keeps 2, and one that sends 5 gets 5.
std::shared_ptr<ImgInfo> ReadPicture(const Json& element) {
    auto picture = NewRecord(ImgInfo{
        .NAME = TextOf(element["Name"]),
        .DESC = ProseOf(element["Description"]),
        .TRANSLATION = "",
        .GRADIENT_TYPE = "default",
        .NI_SAMPLES = 2,
        .NI_HZBRI = 0.05f,
        .NI_HZPOW = 1.5f,
        .NI_RADMIN = 3,
        .NI_RADMAX = 6,
        .NI_SIZE = ReadVector(element["NebulaInfo"], "Size"),
        .EI_RADIUS = 150,
        .EI_RADMIN = 0.5f,
        .EI_RADMAX = 0.7f,
        .EI_BIAS = 0.5f,
        .CI = ReadEach(element["CustomStar"], ReadCustomStar),
    });
    // KeepField is what preserves the defaults above; ReadAsEmpty would overwrite them for each
    // member that the server left out. The order matters too, since the defaults must be in place
    // before this call.
    ReadMembers(element, StarfieldMembers, WhenAbsent::KeepField, *picture);
    return picture;
}

std::shared_ptr<GalacticObject> ReadStructure(const Json& element) {
    auto structure = NewRecord(GalacticObject{
        .IMG = ReadEach(element["Images"], ReadPicture),
        .POSITION = ReadVector(element),
        .CI = ReadEach(element["Children"], ReadMarker),
        .CATALOGS = ReadCatalogs(element),
    });
    // Unlike a picture, a structure has no defaults worth keeping, so a missing member is stored
    // as empty. ReadStructuresReply relies on this when it tests for an empty type.
    ReadMembers(element, StructureMembers, WhenAbsent::ReadAsEmpty, *structure);
    return structure;
}

}  // namespace

RecordList<GalacticObject> ReadStructuresReply(const Json& reply) {
    RecordList<GalacticObject> structures = ReadEach(RequireArray(reply), ReadStructure);
    const auto isTyped = [](const auto& structure) { return !structure->TYPE.empty(); };
    // One typed element is enough for the whole list to pass, untyped neighbours included: of
    // three elements with one type, all three are returned. An empty array also throws, because
    // none_of is true for an empty range.
    if (std::none_of(structures.begin(), structures.end(), isTyped)) throw ReplyError("The reply holds no structure");
    return structures;
}

}  // namespace Zentara
