/*
 * Assembles a single table of interface texts from two sources. Texts that the legacy scenes share
 * with the current ones are copied from the table of SystemOtherStrings, index for index. The rest
 * come from a list of index and text pairs kept here, which is written last. Two sets of index
 * names, LS and OS, number into the same table, so a number stands for one text whichever set it
 * is taken from.
 */
#include "scenes/legacy/legacy_texts.h"

#include <algorithm>

#include "core/globals/text_indexes.h"
#include "legacy/legacy_strings.h"

namespace Zentara::Scenes {
namespace {

namespace LS = LegacyString;
namespace OS = OtherString;

// These stand where the current scenes have them.
constexpr int Common[] = {OS::LoadingStarted,
                          OS::LoadingUnderWay,
                          OS::LoadingDone,
                          OS::UnusableAnswerTitle,
                          OS::UnusableAnswerMessage,
                          OS::EnglishArticleNotice,
                          OS::ExitQuestion,
                          OS::NoInternetMessage,
                          OS::ServerDownMessage,
                          OS::Confirm,
                          OS::Cancel,
                          OS::ExitTitle,
                          OS::OfflineTitle,
                          OS::ResultCountFormat,
                          OS::NoObjects,
                          OS::SearchOffline,
                          OS::SavesUnkeptTitle,
                          OS::SavesUnkeptMessage};

// An index listed here overrides a copied text, and of two entries with the same number the later
// one wins. {0} in TransitionStep4Format stands where the number of objects goes and {1} where
// that of sectors goes, so a new wording must keep their meaning.
constexpr std::pair<int, const char*> Own[] = {
    {LS::Radius, "Radius"},
    {LS::Mass, "Mass"},
    {LS::SolarMasses, "solar masses"},
    {LS::SolarRadii, "solar radii"},
    {LS::Catalogues, "Catalogues"},
    {LS::Parallax, "Parallax"},
    {LS::Astrometry, "ASTROMETRY"},
    {LS::Declination, "Declination"},
    {LS::RightAscension, "Right ascension"},
    {LS::Physical, "PHYSICAL DATA"},
    {LS::Type, "Type"},
    {LS::Constellation, "Constellation"},
    {LS::Parsecs, "parsecs"},
    {LS::SystemType, "System type"},
    {LS::Distance, "Distance"},
    {LS::Redshift, "Redshift"},
    {LS::AbsoluteMagnitude, "Absolute magnitude"},
    {LS::ApparentMagnitude, "Apparent magnitude"},
    {LS::Photometry, "PHOTOMETRY"},
    {LS::Stars, "Number of stars"},
    {LS::StarsUnit, "billion"},
    {LS::Diameter, "Diameter"},
    {LS::DiameterUnit, "parsecs"},
    {LS::GalaxyType, "Galaxy type"},
    {LS::Spectrum, "SPECTRUM"},
    {LS::YerkesClass, "Luminosity class"},
    {LS::SpectralType, "Spectral type"},
    {LS::Luminosity, "Luminosity"},
    {LS::Temperature, "Temperature"},
    {LS::SectorCaption, "Sector"},
    {LS::GalaxyTitle, "Milky Way galaxy"},
    {LS::SectorTitle, "Star map"},
    {LS::UnknownClass, "Unknown"},
    {OS::TransitionStep0, "This cube is one sector: ten parsecs along each edge, with the Sun in its middle."},
    {OS::TransitionStep1, "Our arm of the galaxy, the Orion Arm, is about 310 sectors long…"},
    {OS::TransitionStep2, "…about 110 sectors wide…"},
    {OS::TransitionStep3, "…and about 60 sectors high."},
    {OS::TransitionStep4Format, "The catalogue holds {0} objects in {1} sectors."},
    {OS::TransitionStep5, "Your journey begins at home, in sector (0, 0, 0)."},
    {OS::SectorAxesHint, "X, Y and Z must be whole numbers, such as 0, 3 or -12."},
    {OS::OfflineDatabase, "A system's facts need the catalogue, which cannot be reached."},
};

}  // namespace

TextTable LegacyOtherStrings() {
    const TextTable current = SystemOtherStrings();
    // Both sets of indexes must fit, so the larger count decides: with counts of 40 and 60 the
    // table gets 60 entries.
    TextTable table(std::max<int>(LS::Count, OS::SharedCount));
    // An index in neither list keeps the entry that a new table starts with. A text that the
    // scenes begin to use must therefore be added to Common or Own.
    for (const int index : Common) table.at(index) = current.at(index);
    for (const auto& [index, text] : Own) table.at(index) = text;
    return table;
}

}  // namespace Zentara::Scenes
