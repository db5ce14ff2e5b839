#pragma once

// The roles of the legacy scenes' OtherStrings. The loading texts and those of the popups have their usual places.
namespace Zentara::LegacyString {

enum : int {
    Radius = 6,
    Mass = 7,
    SolarMasses = 8,
    SolarRadii = 9,
    Catalogues = 10,
    Parallax = 11,
    Astrometry = 12,
    Declination = 13,
    RightAscension = 14,
    Physical = 15,
    Type = 16,
    Constellation = 17,
    Parsecs = 18,
    SystemType = 19,
    Distance = 20,
    Redshift = 21,
    AbsoluteMagnitude = 22,
    ApparentMagnitude = 23,
    Photometry = 24,
    Stars = 25,
    StarsUnit = 26,
    Diameter = 27,
    DiameterUnit = 28,
    GalaxyType = 29,
    Spectrum = 39,
    YerkesClass = 40,
    SpectralType = 41,
    Luminosity = 42,
    Temperature = 43,
    SectorCaption = 52,
    // What the title reads while nothing is selected.
    GalaxyTitle = 56,
    SectorTitle = 57,
    UnknownClass = 58,
    Count
};

}  // namespace Zentara::LegacyString
