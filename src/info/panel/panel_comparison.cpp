// The info panel's comparison of the current body with one of the Solar System.
#include <fmt/core.h>

#include "core/records/body_kinds.h"
#include "engine/store/saves.h"
#include "info/panel/comparison_rows.h"
#include "info/panel/new_info_panel.h"

namespace Zentara {
namespace {

// Characters.
constexpr int ValueWidth = 22, LabelWidth = 18;

// The width is a minimum: a longer value is not cut, and pushes its column out. The margin goes on
// the outer side, here the left.
std::string LeftColumn(const std::string& value) {
    return fmt::format("{:<{}}", ValueMargin + value, ValueWidth);
}

std::string RightColumn(const std::string& value) {
    return fmt::format("{:>{}}", value + ValueMargin, ValueWidth);
}

}  // namespace

// The old rows have to go first, because the search below compares nothing while HasComparison()
// is true.
void NewInfoPanel::CreateComparison() {
    CommonGlobals::DestroyObjectsInList(ComparisonHZGroups);
    if (objInfo) ComparisonComponentParse(objInfo->COMPONENT);
}

// Walks the whole tree. A mass centre is passed over itself, but its children are still visited.
// Compare() adds rows, so a later body of the same name is skipped; if it found no reference and
// added none, the next one gets its turn.
void NewInfoPanel::ComparisonComponentParse(const RecordList<SystemComponent>& sc) {
    for (const Body& comp : sc) {
        if (!IsMassCenter(*comp) && comp->NAME == CurrentObject() && !HasComparison()) Compare(*comp);
        ComparisonComponentParse(comp->CHILDREN);
    }
}

void NewInfoPanel::Compare(const SystemComponent& comp) {
    const ComparisonPair pair = PairFor(comp, objInfo->NAME);
    // The null default stands in when no Solar System record is stored, and then there is no
    // reference either.
    const auto solarSystem = Saves().Load("ObjectInfoSol", std::shared_ptr<ObjectInfo>());
    const Body reference = solarSystem ? GetCompare(pair.reference, solarSystem->COMPONENT) : nullptr;
    // Leaves before anything is touched, so the pictures and names keep what they showed.
    if (!reference) return;

    CheckComponent(*Component1, pair.picture);
    CheckComponent(*Component2, pair.referencePicture);
    // The name is a sibling of the picture, so it is reached through the picture's parent.
    Component1->Owner().Parent()->Child(ComparisonPart::Name).Get<Text>().SetText(comp.NAME);
    Component2->Owner().Parent()->Child(ComparisonPart::Name).Get<Text>().SetText(reference->NAME);
    // Starts the stripes afresh, so that they do not depend on how many rows other sections added.
    flip = true;
    for (const ComparisonRow& row : ComparisonRows(comp, *reference, pair.withJupiter, Vocabulary::ForBodies())) {
        // A header carries only a label and takes the plain row template; the others fill three
        // columns of fixed width.
        row.IsHeader() ? AddInfopanelItem({row.label}, ComparisonHZGroups, *CompareInfoText)
                       : AddComparisonItem(LeftColumn(row.left), CommonGlobals::PadBoth(row.label, LabelWidth),
                                           RightColumn(row.right));
    }
}

void NewInfoPanel::AddComparisonItem(const std::string& item1, const std::string& item2, const std::string& item3) {
    const Object& row = AddRow(ComparisonGroupTemplate, ComparisonHZGroups, *CompareInfoText);
    row.Child(ComparisonPart::Left).Get<Text>().SetText(item1);
    row.Child(ComparisonPart::Label).Get<Text>().SetText(item2);
    row.Child(ComparisonPart::Right).Get<Text>().SetText(item3);
}

std::shared_ptr<SystemComponent> NewInfoPanel::GetCompare(const std::string& name,
                                                          const RecordList<SystemComponent>& scList) {
    for (const Body& comp : scList) {
        if (comp->NAME == name) return comp;
        // A body's whole subtree is searched before its next sibling, so of two bodies with one
        // name the first in this order is returned.
        if (Body found = GetCompare(name, comp->CHILDREN)) return found;
    }
    return nullptr;
}

}  // namespace Zentara
