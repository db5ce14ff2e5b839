#pragma once

#include <string>
#include <vector>

#include "core/records/nomenclator_records.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace Zentara::SearchSystem {

// The children of a chip. Only a spectral chip has a mark.
namespace ChipPart {
inline constexpr int Picture = 0, Label = 1, Mark = 2;
}

// One spectral class, or a family of them that is searched for as one.
struct SpectralChip {
    std::string name;  // of its object
    std::string label;
    Color color, labelColor;
};

// The legacy page counts class S among the intermediate carbon stars.
enum class ClassS { OwnChip, IntermediateCarbon };

// In the order of the classes, and then the chip of the stars without a class.
std::vector<SpectralChip> SpectralChips(const RecordList<SpectralClass>& classes, const std::string& unknownLabel,
                                        ClassS classS = ClassS::OwnChip);
// What a request asks for when the chip of that name is chosen.
std::string SpectralCode(const std::string& chipName);
Object& AddSpectralChip(const Template& recipe, Object& parent, const SpectralChip& chip);

}  // namespace Zentara::SearchSystem
