/*
 * Checks how records are written to the save file and read from it: the exact text, the set and
 * order of fields, values that survive a round trip, and what is refused or cut. Round trips save
 * through Saves() and load through a new SaveFile on the same path. Tests of bad input write the
 * text themselves and look at the StoreFailure that loading gives. The last ones deal with
 * salvaging a damaged document, the nesting limit and the registration of handlers.
 */
#include "savetypes/serializers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/store/save_document.h"
#include "support/store_test.h"

namespace Zentara {
namespace {

using testing::HasSubstr;

struct SerializersTest : testing::Test, FreshSaves {
    template <class Record>
    static RecordList<Record> LoadItems(const std::string& items) {
        // The tag is that of the list type being loaded, so the wrapper fits and a failure points
        // to the items pasted into it.
        PutSavedText(R"({"k":{"__type":")" + StoredKind<RecordList<Record>>::Tag() + R"(","value":[)" + items + "]}}");
        // A file of its own, since the app's mends a damaged one.
        return SaveFile(Saves().Path()).Load<RecordList<Record>>("k");
    }

    // The record as read from the file, which must then save as the very same text.
    template <class Record>
    static Record RoundTrip(const Record& record) {
        Saves().Save("k", RecordList<Record>{NewRecord(record)});
        const std::string text = SavedText();
        const auto loaded = SaveFile(Saves().Path()).Load<RecordList<Record>>("k");
        // Saving what was loaded exposes a field that is written but not read back, provided that
        // its value differs from the default. A test should therefore fill the fields it cares
        // about.
        Saves().Save("k", loaded);
        EXPECT_EQ(SavedText(), text);
        return *loaded.at(0);
    }

    template <class Record>
    static std::vector<std::string> NamesOf() {
        // Called for the file it leaves behind, which holds one default record.
        RoundTrip(Record());
        std::vector<std::string> names;
        for (const std::string& line : Split(SavedText(), "\n")) {
            // The key is one tab deep, its value two and the record's braces three, so exactly
            // four tabs and a quote mark the record's own fields; those of nested records lie
            // deeper. Split at the quotes, the piece with index 1 is the name.
            if (line.starts_with("\t\t\t\t\"")) names.push_back(Split(line, "\"")[1]);
        }
        return names;
    }
};

TEST_F(SerializersTest, WritesTheLayoutByteForByte) {
    Saves().Save("language", "en");
    const CountMap summary{{"Star", 1}, {"Planet", 8}};
    // A third is written with nine digits, enough to give back the same float. Empty and absent
    // differ in the file: the empty map becomes a pair of braces, the absent text becomes null.
    const Systems sun(1.5f, -0.25f, 0.05f, 1 / 3.f, "The Solar System", summary, CountMap::Empty(), Absent);
    Saves().Save("CurrentSector", RecordList<Systems>{NewRecord(sun)});
    // Each > is one tab, so that the depth can be seen.
    const char* expected = R"({
>"CurrentSector" : {
>>"__type" : "List<Systems,Constructors>",
>>"value" : [
>>>{
>>>>"X" : 1.5,
>>>>"Y" : -0.25,
>>>>"Z" : 0.05,
>>>>"DISTANCE_PC" : 0.333333343,
>>>>"NAME" : "The Solar System",
>>>>"SYSTEMTYPE" : null,
>>>>"SYSTEMSUMMARY" : {"Star":1,"Planet":8
>>>>},
>>>>"SPTYPES" : {
>>>>}
>>>}
>>]
>},
>"language" : {
>>"__type" : "string",
>>"value" : "en"
>}
})";
    // The first replacement also turns the bracket that closes the list's type tag into a tab, so
    // the second one restores it.
    EXPECT_EQ(SavedText(), ReplaceAll(ReplaceAll(expected, ">", "\t"), "Constructors\t", "Constructors>"));

    Saves().Save("ObjectInfo", std::make_shared<ObjectInfo>());
    EXPECT_THAT(SavedText(), HasSubstr(R"("__type" : "ObjectInfo,Constructors")"));

    const auto marker = std::make_shared<ChildrenInfo>(12, "Sun", "4A79FF", 1.5f, Vec3(0.05f, -2, 150));
    // The second marker is a default one: its texts are null, its numbers zero, and it begins on
    // the line where the first ends.
    const auto cluster = NewRecord(GalacticObject{.CI = {marker, std::make_shared<ChildrenInfo>()}});
    Saves().Save("GalacticStructures", RecordList<GalacticObject>{cluster});
    const char* expectedMarkers = R"("CI" : [
>>>>>{
>>>>>>"OID" : 12,
>>>>>>"NAME" : "Sun",
>>>>>>"COLOR" : "4A79FF",
>>>>>>"RADIUS" : 1.5,
>>>>>>"POSITION" : {
>>>>>>>"x" : 0.05,
>>>>>>>"y" : -2,
>>>>>>>"z" : 150
>>>>>>}
>>>>>},{
>>>>>>"OID" : 0,
>>>>>>"NAME" : null,
>>>>>>"COLOR" : null,
>>>>>>"RADIUS" : 0,
>>>>>>"POSITION" : {
>>>>>>>"x" : 0,
>>>>>>>"y" : 0,
>>>>>>>"z" : 0
>>>>>>}
>>>>>}
>>>>],
)";
    EXPECT_THAT(SavedText(), HasSubstr(ReplaceAll(expectedMarkers, ">", "\t")));
}

TEST_F(SerializersTest, StoresEveryFieldOnceInDeclarationOrder) {
    // A field that is added, dropped, doubled or moved breaks its row here. The order is part of
    // the layout, so a new field needs its place in this table too.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {NamesOf<CatalogInfo>(), "CAT DESIGNATION"},
        {NamesOf<SystemComponent>(),
         "NAME TYPE PLANETTYPE PLANETSUBTYPE BASE1 BASE1SPECMIN BASE1SPECSEP BASE1SPECMAX BASESEP BASE2 BASE2SPECSEP "
         "BASE2SPECMIN BASE2SPECMAX YERKESMIN YERKESSEP YERKESMAX ZONECLASS MASSCLASS COMPCLASS ATMOCLASS HABCLASS "
         "ALBEDO COLOR PULSE WATER_EMISSION RINGSIZE RADIUS_EARTH RADIUS_JUPITER MASS_EARTH MASS_JUPITER RADIUS_SOL "
         "MASS_SOL RAJ2000_s DEJ2000_s PARALLAX TEMPERATURE_MIN TEMPERATURE_MAX EST_TEMPERATURE LUMINOSITY_SOL AGE_BYR "
         "GRAVITY DENSITY VOLUME SMAXIS_AU PERIOD_DAYS ECCENTRICITY INCLINATION_DEG NODE_DEG SMAXISMIN_AU SMAXISAVG_AU "
         "SMAXISMAX_AU INCLINATIONMIN_DEG INCLINATIONMAX_DEG BARYCENTRICROT_HZ BARYCENTRICPER_S MAGNETICSTR_GAUSS "
         "CIRC_KM LUMINOSITY_ERG BLACKBODYTEMP_KEV OBLATENESS PARENT_SMAXIS_AU RAJ2000_h RAJ2000_m DEJ2000_d DEJ2000_m "
         "TIDALLOCK TAIL RETROGRADE ORBIT_RETROGRADE SPECTRALPECULIARITIES CATALOGS CHILDREN"},
        {NamesOf<ObjectInfo>(),
         "NAME TYPE SYSTEMTYPE CONSTELLATION MASS_SOL GALAXY_TYPE GALAXY_CLASS SECTORX SECTORY SECTORZ DIAMETER "
         "NOSTARS_BIL RAJ2000_h RAJ2000_m DEJ2000_d DEJ2000_m DISTANCE_PC RADIUS_PC SMAXIS_AU PERIOD_DAYS ECCENTRICITY "
         "INCLINATION_DEG X Y Z RAJ2000_s DEJ2000_s PARALLAX ABSOLUTE_MAG APPARENT_MAG REDSHIFT CATALOGS COMPONENT "
         "SYSTEMSUMMARY SPTYPES"},
        {NamesOf<Systems>(), "X Y Z DISTANCE_PC NAME SYSTEMTYPE SYSTEMSUMMARY SPTYPES"},
        {NamesOf<SearchResults>(), "NAME SYSTEMNAME DISTANCE_PC SECX SECY SECZ SYSTEMSUMMARY SPTYPES"},
        {NamesOf<ChildrenInfo>(), "OID NAME COLOR RADIUS POSITION"},
        {NamesOf<ImgInfo>(),
         "NAME DESC TRANSLATION GRADIENT_TYPE NI_STARCOUNT NI_SAMPLES NI_HZBRI NI_HZPOW NI_RADMIN NI_RADMAX NI_SIZE "
         "EI_STARCOUNT EI_RADIUS EI_OFFSET EI_RADMIN EI_RADMAX EI_BIAS CI"},
        {NamesOf<GalacticObject>(),
         "TYPE NAME TRANSLATED_NAME WIKIPAGE PARENT GALAXYTYPE BASE MASS_SOL CONSTELLATION IMG POSITION DISTANCE_PC "
         "RADIUS_PC DIAMETER APP_MAG ABS_MAG REDSHIFT RAJ2000_s DEJ2000_s PARALLAX NO_STARS_BIL RAJ2000_h RAJ2000_m "
         "DEJ2000_d DEJ2000_m SpriteImage CI CATALOGS"},
        {NamesOf<DefaultInfo>(), "CODE NAME LINK TRANSLATION"},
        {NamesOf<Constellation>(), "CODE NAME DESCRIPTION LINK GENITIVE FAMILY COMPONENTS TRANSLATION"},
        {NamesOf<Asterism>(), "NAME LINK COMPONENTS TRANSLATION"},
        {NamesOf<GalaxyType>(), "NAME CODE LINK CATEGORIES TRANSLATION"},
        {NamesOf<NOM_GalaxyType>(), "CODE ECCENTRICITY TWIST"},
        {NamesOf<SpectralClass>(), "CODE NAME DESCRIPTION LINK CATEGORIES TRANSLATION"},
        {NamesOf<NOM_SpectralCategories>(), "CODE COLOR TEMPERATURE REALCOLOR"},
        {NamesOf<PlanetClass>(), "CODE NAME DESCRIPTION LINK MASS_EARTH RADIUS_EARTH TRANSLATION"},
        {NamesOf<SaveTranslations>(), "ENGLISH TRANSLATION"},
        {NamesOf<GoogleLanguages>(), "LANGUAGE CODE"},
    };
    for (const auto& [names, expected] : cases) EXPECT_EQ(Join(names, " "), expected);
}

TEST_F(SerializersTest, SystemsAndStructuresSurviveARoundTrip) {
    // An empty designation must not come back as absent, nor the moon's absent children as an
    // empty list.
    const auto designation = std::make_shared<CatalogInfo>("NAME", "");
    const auto moon = NewRecord(SystemComponent{.NAME = "Moon", .TIDALLOCK = true, .CHILDREN = Absent});
    const auto star = NewRecord(SystemComponent{
        .LUMINOSITY_ERG = std::numeric_limits<float>::max(), .SPECTRALPECULIARITIES = {"e", "p"}, .CHILDREN = {moon}});
    const ObjectInfo system = RoundTrip(ObjectInfo{
        .MASS_SOL = "1.5", .SECTORX = -3, .CATALOGS = {designation}, .COMPONENT = {star}, .SPTYPES = {{"L/T/Y", 2}}});
    EXPECT_EQ(system.COMPONENT.at(0)->LUMINOSITY_ERG, std::numeric_limits<float>::max());
    EXPECT_TRUE(system.COMPONENT.at(0)->CHILDREN.at(0)->TIDALLOCK);
    EXPECT_TRUE(system.COMPONENT.at(0)->CHILDREN.at(0)->CHILDREN.IsAbsent());
    EXPECT_FALSE(system.CATALOGS.at(0)->DESIGNATION.IsAbsent());
    EXPECT_TRUE(system.NAME.IsAbsent());

    const auto marker = std::make_shared<ChildrenInfo>(12, "Sun", "4A79FF", 1.5f, Vec3(0.05f, -2, 150));
    const auto picture = NewRecord(ImgInfo{.NI_SIZE = {1, 2, 3}, .EI_OFFSET = 4, .CI = {marker, marker}});
    const GalacticObject cluster = RoundTrip(GalacticObject{.NAME = "Pleiades", .IMG = {picture}, .CI = {marker}});
    EXPECT_EQ(cluster.IMG.at(0)->CI.at(1)->POSITION, marker->POSITION);
    EXPECT_THAT(SavedText(), HasSubstr("\"SpriteImage\" : null"));
    EXPECT_THAT(SavedText(), HasSubstr("\t},{\n"));

    const Systems sun =
        RoundTrip(Systems(1.5f, -0.25f, 0.05f, 1 / 3.f, "Sun", {{"Star", 1}}, CountMap::Empty(), Absent));
    EXPECT_EQ(sun.DISTANCE_PC, 1 / 3.f);
    EXPECT_TRUE(sun.SYSTEMTYPE.IsAbsent());
    EXPECT_FALSE(sun.SPTYPES.IsAbsent());

    // Star is put in before Disk and has to come back first, so the map keeps the order of
    // insertion, not that of the alphabet.
    const SearchResults hit =
        RoundTrip(SearchResults("b", "a", 2.5f, 1, 2, 3, {{"Star", 1}, {"Disk", 2}}, {"UKN", "G"}));
    EXPECT_EQ(hit.SYSTEMSUMMARY.begin()->first, "Star");
    EXPECT_EQ(hit.SECZ, 3);
}

TEST_F(SerializersTest, NomenclatorsSurviveARoundTrip) {
    const TextMap names{{"fr", "Orion"}, {"de", Absent}};
    // An entry with an absent value keeps its key, and 102 stays before 7, so the numbers are not
    // sorted on the way.
    const StarNames stars{{102, "Rigel"}, {7, Absent}};
    EXPECT_EQ(RoundTrip(Asterism("Belt", names, "link", stars)).COMPONENTS, stars);
    // Number keys are written without quotes; AValueOfTheWrongFormFailsTheWholeLoad shows that a
    // quoted one is refused.
    EXPECT_THAT(SavedText(), HasSubstr("\"COMPONENTS\" : {102:\"Rigel\",7:null\n\t\t\t\t}"));
    EXPECT_EQ(RoundTrip(Constellation("Ori", "Orion", "d", "Orionis", "f", names, "l", stars)).GENITIVE, "Orionis");
    EXPECT_EQ(RoundTrip(DefaultInfo("c", "n", names, {"a", "b"})).TRANSLATION, names);
    EXPECT_EQ(RoundTrip(PlanetClass("c", "n", "d", {0.5f, 2}, {0.8f, 1.25f}, names, Absent)).RADIUS_EARTH.second,
              1.25f);
    const auto shape = NewRecord(NOM_GalaxyType{"E3", 0.35f, 2});
    EXPECT_EQ(RoundTrip(GalaxyType("E", "Elliptical", names, Absent, {shape})).CATEGORIES.at(0)->TWIST, 2);
    const auto subclass = NewRecord(NOM_SpectralCategories{"G2", "FFF4EA", 5772, names});
    EXPECT_EQ(RoundTrip(SpectralClass("G", "n", "d", names, Absent, {subclass})).CATEGORIES.at(0)->COLOR, "FFF4EA");
    EXPECT_EQ(RoundTrip(SaveTranslations("Star", "Stern")).TRANSLATION, "Stern");
    EXPECT_EQ(RoundTrip(GoogleLanguages("de", "German")).CODE, "de");
}

TEST_F(SerializersTest, ReadsPropertiesByExactNameInAnyOrder) {
    // Null and an empty object both load as a null pointer. In the third item the unknown property
    // is skipped as a whole, including the closing brace in its string; type in lower case is not
    // TYPE, and the later NAME wins.
    const auto items = LoadItems<GalacticObject>(R"(null, {},
        {"__type":"GalacticObject,Constructors", "CI":[], "extra":{"a":["}"]}, "NAME":"a", "type":"x", "NAME":"b"},
        {"CATALOGS":null, "POSITION":null})");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0] || items[1]);
    EXPECT_EQ(items[2]->NAME, "b");
    EXPECT_TRUE(items[2]->TYPE.IsAbsent() && items[2]->IMG.IsAbsent());
    // A property that is left out keeps the field's default, which is absent for IMG but a present
    // list for CATALOGS. Only the explicit null in the fourth item makes CATALOGS absent.
    EXPECT_FALSE(items[2]->CI.IsAbsent() || items[2]->CATALOGS.IsAbsent());
    EXPECT_TRUE(items[3]->CATALOGS.IsAbsent());
}

TEST_F(SerializersTest, AValueOfTheWrongFormFailsTheWholeLoad) {
    // In turn: a number for a text, a text or null for a number, a fraction for a whole number, an
    // object for a list, a vector without z, a null number in a nested record, and a name without
    // quotes.
    for (const std::string property :
         {R"("NAME":5)", R"("DIAMETER":"5")", R"("DIAMETER":null)", R"("NO_STARS_BIL":2.5)", R"("IMG":{})",
          R"("POSITION":{"x":1,"y":2})", R"("CI":[{"OID":null}])", "NAME:null"}) {
        EXPECT_EQ(FailureOf([&] { LoadItems<GalacticObject>("{" + property + "}"); }), StoreFailure::Format)
            << property;
    }
    EXPECT_EQ(FailureOf([] { LoadItems<Asterism>(R"({"COMPONENTS":{"7":null}})"); }), StoreFailure::Format);

    std::string opening, closing;
    // A hundred thousand levels have to end as a format failure; following them by unlimited
    // recursion could use up the call stack.
    for (int i = 0; i < 100'000; ++i) opening += R"({"CHILDREN":[)", closing += "]}";
    EXPECT_EQ(FailureOf([&] { LoadItems<SystemComponent>(opening + closing); }), StoreFailure::Format);
}

TEST_F(SerializersTest, ARecordOfANumberThatNoReplyCouldGiveIsUnreadable) {
    // As an older build could store them; 1e21 is beyond what the replies allow.
    const std::string wrongNumbers[] = {"Infinity", "-Infinity", "NaN", "1e21"};
    // The loaders put the number in different places: a field of the record itself, a nested
    // component, one part of a vector, one end of a range. The sound number is one that the same
    // place accepts.
    const struct {
        std::function<void(const std::string&)> load;
        std::string sound;
    } records[] = {
        {[](const std::string& n) { LoadItems<ObjectInfo>(R"({"NAME":"Sirius","X":)" + n + "}"); }, "-1e20"},
        {[](const std::string& n) {
             LoadItems<ObjectInfo>(R"({"NAME":"Sirius","COMPONENT":[{"NAME":"A","SMAXIS_AU":)" + n + "}]}");
         },
         "1e20"},
        {[](const std::string& n) { LoadItems<Systems>(R"({"DISTANCE_PC":)" + n + R"(,"NAME":"Sirius"})"); }, "2.64"},
        {[](const std::string& n) { LoadItems<GalacticObject>(R"({"NAME":"M45","RADIUS_PC":)" + n + "}"); }, "0"},
        {[](const std::string& n) {
             LoadItems<GalacticObject>(R"({"NAME":"M45","POSITION":{"x":0,"y":)" + n + R"(,"z":0}})");
         },
         "-3"},
        {[](const std::string& n) {
             LoadItems<PlanetClass>(R"({"CODE":"J","MASS_EARTH":{"first":1,"second":)" + n + "}}");
         },
         "300"},
    };
    for (const auto& [load, sound] : records) {
        SCOPED_TRACE(sound);
        // The sound number goes first, to show that the surrounding text loads and that the
        // failures after it are due to the number.
        EXPECT_EQ(FailureOf([&] { load(sound); }), std::nullopt);
        for (const std::string& number : wrongNumbers)
            EXPECT_EQ(FailureOf([&] { load(number); }), StoreFailure::Format) << number;
    }
    // The bound that refuses 1e21 above does not hold for LUMINOSITY_ERG, which may use the range
    // of a float; infinity is still refused.
    EXPECT_EQ(LoadItems<SystemComponent>(R"({"LUMINOSITY_ERG":3e38})").at(0)->LUMINOSITY_ERG, 3e38f);
    EXPECT_EQ(FailureOf([] { LoadItems<SystemComponent>(R"({"LUMINOSITY_ERG":Infinity})"); }), StoreFailure::Format);

    // At start-up only the record goes: a setting may be any float, and the other entries stay.
    const SaveDocument stored(R"({"volume":{"__type":"float","value":Infinity},)"
                              R"("ObjectInfo":{"__type":"ObjectInfo,Constructors","value":{"X":NaN}},)"
                              R"("language":{"__type":"string","value":"en"}})");
    const auto salvaged = stored.Salvaged();
    ASSERT_TRUE(salvaged);
    EXPECT_TRUE(salvaged->Contains("volume") && salvaged->Contains("language"));
    EXPECT_FALSE(salvaged->Contains("ObjectInfo"));
}

TEST_F(SerializersTest, AValueThatReadsOnlyByRunningPastItsEntryIsDamage) {
    // Skipped by its brackets the value ends at "]", but read as a record it runs on to the first "}". Kept, it would
    // no longer read once copied into a salvaged file, and that file would need salvaging at every start.
    const SaveDocument damaged(R"({"kept":{"__type":"int","value":1},)"
                               R"("odd":{"__type":"ObjectInfo,Constructors","value":{"":r","]}":0}}})");
    const auto salvaged = damaged.Salvaged();
    ASSERT_TRUE(salvaged);
    EXPECT_TRUE(salvaged->Contains("kept"));
    EXPECT_FALSE(salvaged->Contains("odd"));
    // No result means that there was nothing left to drop, so one salvage is enough.
    EXPECT_FALSE(SaveDocument(salvaged->Text()).Salvaged());
}

TEST_F(SerializersTest, ATreeIsCutAtTheNestingLimitUnderAKeyAndInAList) {
    NullableRecords<SystemComponent> level;
    // Built from the inside out: the deepest component is made first and named 40, the outermost
    // last and named 1, so a name tells its depth.
    for (int depth = 40; depth > 0; --depth) {
        level = {NewRecord(SystemComponent{
            .NAME = std::to_string(depth), .CATALOGS = {std::make_shared<CatalogInfo>("HD", "1")}, .CHILDREN = level})};
    }
    const auto system = NewRecord(ObjectInfo{.COMPONENT = level});
    // Stored once directly under a key and once inside a list. The list adds a level of its own to
    // the file, yet the cut must fall at the same component.
    const std::function<std::shared_ptr<ObjectInfo>()> stored[] = {
        [&] {
            Saves().Save("k", system);
            return Saves().Load<std::shared_ptr<ObjectInfo>>("k");
        },
        [&] {
            Saves().Save("k", RecordList<ObjectInfo>{system});
            return Saves().Load<RecordList<ObjectInfo>>("k").at(0);
        },
    };
    for (const auto& saveAndLoad : stored) {
        std::string log;
        // Collects the log for this pass of the loop only, so each way of storing has to report
        // its own cut.
        const LogRedirect redirect([&](std::string_view line) { log += line; });
        auto component = saveAndLoad()->COMPONENT.at(0);
        EXPECT_THAT(log, HasSubstr("Warning"));
        for (int depth = 1; depth < 30; ++depth) {
            ASSERT_TRUE(component->CATALOGS.at(0)) << depth;
            component = component->CHILDREN.at(0);
        }
        // Levels 1 to 29 are whole. Level 30 still has its own name, but the records in its lists
        // have become null, so 31 to 40 are gone while the lists keep an entry.
        EXPECT_EQ(component->NAME, "30");
        EXPECT_FALSE(component->CATALOGS.at(0));
        EXPECT_FALSE(component->CHILDREN.at(0));
    }
}

TEST_F(SerializersTest, OnlyAHandlerOfPriorityZeroGivesWayToALaterOne) {
    // Constructing a serializer registers it for its type. The one already in place for Systems
    // does not give way to this later one.
    const FieldSerializer<Systems> secondForSystems("Systems", {});
    EXPECT_EQ(&RecordSerializer::For(typeid(Systems)), SaveTypes::SystemsSerializer::Instance);
    // A type local to this test has no other handler, so the two below compete only with each
    // other, and the later one wins.
    struct Probe {};
    const FieldSerializer<Probe> first("Probe", {}), second("Probe", {});
    EXPECT_EQ(&RecordSerializer::For(typeid(Probe)), &second);

    // A handler given a record of another type fails with InvalidCast instead of writing it as its
    // own.
    SaveWriter writer;
    EXPECT_EQ(FailureOf([&] { secondForSystems.WriteObject(std::make_shared<Asterism>(), writer); }),
              StoreFailure::InvalidCast);
}

}  // namespace
}  // namespace Zentara
