/*
 * Holds the English texts that code looks up by position. SharedOtherStrings fills the positions
 * that scenes have in common; the galaxy and system tables start from a copy of it and add or
 * replace entries through With. The galaxy table also takes words from the system table and
 * appends them at its end. The tips are separate lists. Each call builds a new table, so a caller
 * may change or move its own.
 */
#include "scenes/shared/text_tables.h"

#include "core/globals/text_indexes.h"

namespace Zentara::Scenes {
namespace {

using namespace OtherString;

// Pairs a position with its text, so the order of entries in the lists below has no effect on
// where they land.
struct Entry {
    int index;
    const char* text;
};

// Works on its own copy of the table and never changes its size. An index past the end makes at()
// throw, a repeated index keeps the last text, and a position without an entry stays as it was.
TextTable With(TextTable table, std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) table.at(entry.index) = entry.text;
    return table;
}

}  // namespace

// The table has SharedCount places from the start, including those that only one scene fills. A
// new index must therefore be below SharedCount, even if the text belongs to a single scene.
// Places that have no entry here or in the scene's list stay empty.
TextTable SharedOtherStrings() {
    // clang-format off
    return With(TextTable(SharedCount), {
        {LoadingStarted, "Reading the catalogue…"},
        {LoadingUnderWay, "Placing the stars…"},
        {LoadingDone, "Ready"},
        {UnusableAnswerTitle, "Unusable answer"},
        {UnusableAnswerMessage, "The catalogue answered, but its answer could not be used. Please try again later."},
        {SystemType, "System type"},
        {Distance, "Distance"},
        {Constellation, "Constellation"},
        {ComponentName, "Name"},
        {Type, "Type"},
        {Radius, "Radius"},
        {SolarRadii, "solar radii"},
        {Mass, "Mass"},
        {SolarMasses, "solar masses"},
        {Age, "Age"},
        {BillionYears, "billion years"},
        {EarthMasses, "Earth masses"},
        {EarthRadii, "Earth radii"},
        {Density, "Density"},
        {Volume, "Volume"},
        {VolumeUnit, "Earth volumes"},
        {SurfaceGravity, "Surface gravity"},
        {GravityUnit, "g"},
        {MagneticField, "Magnetic field"},
        {MagneticFieldUnit, "gauss"},
        {Circumference, "Circumference"},
        {CircumferenceUnit, "km"},
        {Oblateness, "Oblateness"},
        {ZoneClass, "Zone class"},
        {MassClass, "Mass class"},
        {EnglishArticleNotice, "This article does not exist in your language, so it is shown in English."},
        {AtmosphereClass, "Atmosphere"},
        {ExitQuestion, "The stars will be here when you come back."},
        {NoInternetMessage, "This is not stored on your device, and the catalogue cannot be reached. Please try again later."},
        {ServerDownMessage, "The catalogue cannot be reached. You can still explore the galaxy and the stars near the Sun."},
        {Confirm, "OK"},
        {Cancel, "Cancel"},
        {ExitTitle, "Leave Zentara?"},
        {OfflineTitle, "You are offline"},
        {SolarLuminosities, "solar luminosities"},
        {Astrometry, "Astrometry"},
        {RightAscension, "Right ascension"},
        {Declination, "Declination"},
        {Parallax, "Parallax"},
        {BarycentricPeriod, "Barycentric period"},
        {BarycentricRotation, "Barycentric rotation"},
        {Orbit, "Orbit"},
        {Period, "Period"},
        {Eccentricity, "Eccentricity"},
        {Days, "days"},
        {MillionYears, "million years"},
        {Years, "years"},
        {JupiterRadii, "Jupiter radii"},
        {JupiterMasses, "Jupiter masses"},
        {CompositionClass, "Composition"},
        {HabitableClass, "Habitability"},
        {Temperature, "Temperature"},
        {BlackBodyTemperature, "Black-body temperature"},
        {SpectralType, "Spectral type"},
        {UnknownSpectralClass, "Unknown"},
        {YerkesClass, "Luminosity class"},
        {Luminosity, "Luminosity"},
        {SemiMajorAxis, "Semi-major axis"},
        {Catalogues, "Catalogues"},
        {Peculiarities, "Peculiarities"},
        {PlanetClassChart, "Planet classes"},
        {VariableStarChart, "Variable stars"},
        {YoungStarChart, "Young stellar objects"},
        {NeutronStarChart, "Neutron stars"},
        {StarChart, "Stars"},
        {SavesUnkeptTitle, "Nothing can be kept"},
        {SavesUnkeptMessage, "This device does not let Zentara store its data, so your settings and downloads last only until you close the app."},
    });
    // clang-format on
}

// Fills the galaxy scene's places over the shared ones. PhotometryOrSpectrum is one place with a
// different word in each scene. The titles of the cluster slider take three places in a row from
// ClusterSliderTitles on, so no other index may fall on the two that follow it.
TextTable GalaxyOtherStrings() {
    // clang-format off
    TextTable table = With(SharedOtherStrings(), {
        {PhotometryOrSpectrum, "Photometry"},
        {ClusterSliderTitles, "Stars of known size"},
        {ClusterSliderTitles + 1, "Named stars"},
        {ClusterSliderTitles + 2, "All member stars"},
        {NumberOfStars, "Number of stars"},
        {Diameter, "Diameter"},
        {Billion, "billion"},
        {GalaxyClass, "Galaxy class"},
        {GalaxyType, "Galaxy type"},
        {ApparentMagnitude, "Apparent magnitude"},
        {AbsoluteMagnitude, "Absolute magnitude"},
        {Redshift, "Redshift"},
    });
    // clang-format on
    const TextTable system = SystemOtherStrings();
    // With leaves the size alone, so the table still has SharedCount entries here and the first
    // word lands at index SharedCount, the third at SharedCount + 2. The order of BodyWords thus
    // fixes where each word is found, and anything appended before this loop would shift them all.
    // The words come from the system table, so a place that only that scene fills has its text
    // here too.
    for (const int position : BodyWords) table.push_back(system.at(position));
    return table;
}

// Fills the system scene's places over the shared ones. In the result count the numbers in braces
// choose the argument, not the order: with 120 as argument 0 and 20 as argument 1 it reads
// "Results 20 of 120". A changed wording must keep those numbers with their meaning.
TextTable SystemOtherStrings() {
    // clang-format off
    return With(SharedOtherStrings(), {
        {PhotometryOrSpectrum, "Spectrum"},
        {ResultCountFormat, "Results {1} of {0}"},
        {NoObjects, "Nothing in the catalogue matches this search."},
        {SearchOffline, "The search needs the catalogue, which cannot be reached."},
        {DiskChart, "Circumstellar disks"},
        {MagnetarChart, "Magnetars"},
        {DwarfPlanet, "Dwarf planet"},
        {PlanetType, "Planet type"},
        {TerrestrialSubtype, "Surface"},
        {GiantSubtype, "Cloud class"},
        {Subtype, "Subtype"},
        {TourArrow, "Tap here"},
    });
    // clang-format on
}

// A plain list without named positions, which AddGlobals stores as the TipList. The figures are
// rounded: 3.26 light-years of about 9.46 trillion kilometres each make 30.8 trillion, given as
// 31.
TextTable LoadingTips() {
    return {
        "One parsec is 3.26 light-years, or about 31 trillion kilometres.",
        "The Sun takes about 230 million years to circle the Milky Way once.",
        "Sunlight reaches the Earth in a little over eight minutes.",
        "About three stars in four are red dwarfs, yet none is bright enough for the naked eye.",
        "The black hole at the centre of the Milky Way weighs about four million Suns.",
        "Blue stars are the hottest, and red stars the coolest.",
        "Drag to turn the view, and pinch to zoom.",
        "Proxima Centauri, the nearest star to the Sun, is 4.2 light-years away.",
    };
}

TextTable DiscoveryTips() {
    // The index says which discovery a tip belongs to, so the tips must keep their numbers. Places
    // 2, 3, 4, 7, 8 and 12 stay empty, and code that reads the table has to expect an empty text
    // there. Index 13 is the last that fits; a tip at 14 needs a larger size here first, since the
    // square brackets do not check the range.
    TextTable tips(14);
    tips[0] =
        "You found a variable star. Its brightness rises and falls, often because the whole star swells and shrinks.";
    // The two literals join into one string, so the space at the end of the first part is needed
    // between the words.
    tips[1] =
        "You found an exoplanet, a world that circles another star. Its look is an estimate from what has been "
        "measured.";
    // This tip and the one at 13 tell of missing knowledge and not of a find, yet they share the
    // same numbering.
    tips[5] = "This star has no known spectral type, so its true colour is a guess.";
    tips[6] = "You found a circumbinary disk: a ring of gas and dust around two stars at once.";
    tips[9] = "You found a magnetar, a neutron star with the strongest kind of magnetic field that is known.";
    tips[10] = "You found a black hole, the collapsed core of a massive star. Not even light escapes it.";
    tips[11] = "You found an Earth-like planet. It is rocky, and may be warm enough for liquid water.";
    tips[13] = "Too little is known of this planet to tell what kind of world it is.";
    return tips;
}

}  // namespace Zentara::Scenes
