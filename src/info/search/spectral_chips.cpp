/*
 * Turns spectral classes into chips, with related classes folded into one family, and turns a
 * chip's name back into the code that a request asks for. SpectralChips prepares the data,
 * AddSpectralChip makes an object from each entry, and SpectralCode reads the name which that
 * object carries. Both directions use the same family constants, so they agree on the names.
 */
#include "info/search/spectral_chips.h"

#include <algorithm>

#include "core/nomenclators/nomenclator_store.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"

namespace Zentara::SearchSystem {
namespace {

// The name identifies the chip, the label is shown on it and the code is searched for. They can
// differ: Wolf-Rayet shows WR but asks for W.
struct Family {
    const char *name, *label, *code;
};

constexpr Family BrownDwarfs{"Brown Dwarf", "L/T/Y", "L/T/Y"};
constexpr Family WolfRayet{"Wolf-Rayet star", "WR", "W"};
constexpr Family Carbon{"Carbon star", "C", "C"};
constexpr Family IntermediateCarbon{"Intermediate carbon class star", "MS/SC", "MS/SC"};
constexpr Family WhiteDwarfs{"White dwarf star", "D", "D"};
constexpr Color Brown{0.6f, 0.2f, 0.1f};

// Null for a class that stands alone.
const Family* FamilyOf(const std::string& code, ClassS classS) {
    if (code == "L" || code == "T" || code == "Y") return &BrownDwarfs;
    if (code.starts_with('W')) return &WolfRayet;
    if (code.starts_with('C')) return &Carbon;
    // Comes after the test for C, so a code that opens with C is already taken. MS and SC land
    // here; a plain S does so only on request, and otherwise stands alone.
    if (Contains(code, "S") && (code != "S" || classS == ClassS::IntermediateCarbon)) return &IntermediateCarbon;
    return code.starts_with('D') ? &WhiteDwarfs : nullptr;
}

}  // namespace

std::vector<SpectralChip> SpectralChips(const RecordList<SpectralClass>& classes, const std::string& unknownLabel,
                                        ClassS classS) {
    std::vector<SpectralChip> chips;
    for (const auto& entry : classes) {
        // The general entries are left out, so the family's chip takes its place and colour from
        // the first other code that opens with W.
        if (entry->CODE == "WR" || entry->CODE == "W") continue;
        const Color color = MiddleColor(*entry);
        const Family* family = FamilyOf(entry->CODE, classS);
        if (!family) {
            // The first member of a family adds its chip and later ones are skipped: L, T and Y
            // give a single chip, where L stood.
            chips.push_back({entry->CODE, entry->CODE, color, color});
        } else if (std::ranges::count(chips, family->name, &SpectralChip::name) == 0) {
            chips.push_back({family->name, family->label, color, family == &BrownDwarfs ? Brown : color});
        }
    }
    chips.push_back({"UKN", unknownLabel, Colors::Green, Colors::Green});
    return chips;
}

std::string SpectralCode(const std::string& chipName) {
    for (const Family& family : {BrownDwarfs, WolfRayet, Carbon, IntermediateCarbon, WhiteDwarfs}) {
        if (chipName == family.name) return family.code;
    }
    // A class that stands alone, and UKN too, has its code for a name.
    return chipName;
}

Object& AddSpectralChip(const Template& recipe, Object& parent, const SpectralChip& chip) {
    Object& object = Instantiate(recipe, parent);
    // SpectralCode needs exactly this name to find a family again.
    object.name = chip.name;
    object.Child(ChipPart::Picture).Get<Image>().color = chip.color;
    Text& label = object.Child(ChipPart::Label).Get<Text>();
    label.SetText(chip.label);
    label.color = chip.labelColor;
    return object;
}

}  // namespace Zentara::SearchSystem
