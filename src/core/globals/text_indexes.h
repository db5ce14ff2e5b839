#pragma once

// The positions of the texts in a scene's OtherStrings table. The legacy scenes' tables have roles of their own.
namespace Zentara::OtherString {

// In the galaxy scene and in the system scene.
enum Shared : int {
    LoadingStarted = 0,
    LoadingUnderWay = 1,
    LoadingDone = 2,
    // Told in place of the offline messages when the server did answer.
    UnusableAnswerTitle = 3,
    UnusableAnswerMessage = 4,
    SystemType = 5,
    Distance = 6,
    Constellation = 7,
    ComponentName = 8,
    Type = 9,
    Radius = 10,
    SolarRadii = 11,
    Mass = 12,
    SolarMasses = 13,
    Age = 14,
    BillionYears = 15,
    EarthMasses = 16,
    EarthRadii = 17,
    Density = 18,
    Volume = 19,
    VolumeUnit = 20,
    SurfaceGravity = 21,
    GravityUnit = 22,
    MagneticField = 23,
    MagneticFieldUnit = 24,
    Circumference = 25,
    CircumferenceUnit = 26,
    Oblateness = 27,
    ZoneClass = 28,
    MassClass = 29,
    EnglishArticleNotice = 30,
    AtmosphereClass = 31,
    ExitQuestion = 32,
    NoInternetMessage = 33,
    ServerDownMessage = 34,
    Confirm = 35,
    Cancel = 36,
    ExitTitle = 37,
    OfflineTitle = 38,
    SolarLuminosities = 39,
    Astrometry = 40,
    RightAscension = 41,
    Declination = 42,
    Parallax = 43,
    BarycentricPeriod = 44,
    BarycentricRotation = 45,
    PhotometryOrSpectrum = 46,
    Orbit = 47,
    Period = 51,
    Eccentricity = 52,
    Days = 53,
    MillionYears = 54,
    Years = 55,
    JupiterRadii = 56,
    JupiterMasses = 57,
    CompositionClass = 58,
    HabitableClass = 59,
    Temperature = 60,
    BlackBodyTemperature = 61,
    SpectralType = 62,
    UnknownSpectralClass = 63,
    YerkesClass = 64,
    Luminosity = 65,
    SemiMajorAxis = 66,
    Catalogues = 67,
    Peculiarities = 68,
    PlanetClassChart = 69,
    VariableStarChart = 70,
    YoungStarChart = 71,
    NeutronStarChart = 74,
    StarChart = 75,
};

enum GalaxyOnly : int {
    // Three in a row, one for each mode of the cluster close-up's slider.
    ClusterSliderTitles = 48,
    NumberOfStars = 72,
    Diameter = 73,
    Billion = 76,
    GalaxyClass = 77,
    GalaxyType = 78,
    ApparentMagnitude = 79,
    AbsoluteMagnitude = 80,
    Redshift = 81,
};

enum SystemOnly : int {
    ResultCountFormat = 48,
    NoObjects = 49,
    SearchOffline = 50,
    DiskChart = 72,
    MagnetarChart = 73,
    DwarfPlanet = 76,
    PlanetType = 77,
    TerrestrialSubtype = 78,
    GiantSubtype = 79,
    Subtype = 80,
    TourArrow = 81,
};

// The popups of the legacy scenes.
enum LegacyPopups : int {
    TransitionStep2 = 44,
    TransitionStep3 = 45,
    TransitionStep4Format = 46,
    TransitionStep5 = 47,
    SectorAxesHint = 51,
    TransitionStep0 = 53,
    TransitionStep1 = 54,
    OfflineDatabase = 55,
};

inline constexpr int Count = 82;

// Appended by every scene, the legacy scenes too, so that they stand at the same place in each table.
enum Appended : int {
    SavesUnkeptTitle = Count,
    SavesUnkeptMessage,
};
inline constexpr int SharedCount = SavesUnkeptMessage + 1;

// A body's facts read the system scene's words at these positions. The galaxy scene names a galaxy's facts there, so
// it keeps those words from GalaxyBodyWords on, in this order.
inline constexpr int BodyWords[] = {PhotometryOrSpectrum, DiskChart,          MagnetarChart, DwarfPlanet,
                                    PlanetType,           TerrestrialSubtype, GiantSubtype,  Subtype};
inline constexpr int GalaxyBodyWords = SharedCount;

}  // namespace Zentara::OtherString

// The one label of TransText that code reads by its position.
namespace Zentara::TransLabel {
inline constexpr int Planet = 68;
}
