/*
 * Prepares the data and settings that a galaxy scene needs before it is built: star counts, a tip,
 * and the catalogue from the packed files or the server. UsePackedCatalogue and RefreshStructures
 * work together through the stored "GStructVer", which must describe the stored tree or be
 * missing, since a missing version reads as 0 and lets a newer tree be fetched.
 */
#include "galaxy/startup/startup_steps.h"

#include "core/globals/packed_data.h"
#include "core/languages/languages.h"
#include "engine/device/device.h"
#include "engine/space/starfields/nebula_starfield.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene {
namespace {

float MemoryDivider(int megabytes) {
    // 1300 to 2200 MB gives 1.5, so 2048 gives 1.5 and 4096 gives 3.
    return megabytes > 2200 ? 3 : megabytes >= 1300 ? 1.5f : 1;
}

}  // namespace

void ScaleStarfieldsToMemory(const Object& milkyWay) {
    CommonGlobals::deviceMemory = Device().memoryMegabytes;
    const float divider = CommonGlobals::deviceMemoryDivider = MemoryDivider(CommonGlobals::deviceMemory);
    // At a factor of 1 the nebulae keep their full count as well, since the halving below is not
    // reached.
    if (divider == 1) return;
    for (const Object* part : milkyWay.Children()) {
        RandomStarfield* field = part->Find<RandomStarfield>();
        if (!field) continue;
        const float share = dynamic_cast<NebulaStarfield*>(field) ? 0.5f : 1;
        // With a factor of 1.5, 1000 stars become 1500, or 750 in a nebula. The current count is
        // multiplied, so a second call on the same objects would compound the change.
        field->starCount = static_cast<int>(divider * static_cast<float>(field->starCount) * share);
        field->MarkDirty();
    }
}

const std::string& LoadingTip() {
    auto& tips = CommonGlobals::Instance().TipList;
    CommonGlobals::Shuffle(tips);
    Languages::RestoreStoredTable("TipList", tips);
    return tips.at(0);
}

void UsePackedCatalogue(std::string_view structuresFile) {
    if (const auto types = LoadPacked<RecordList<GalaxyType>>("Nomenclators/S1Noms.bytes", "GalaxyType")) {
        CommonGlobals::GalaxyTypes = *types;
        Saves().Save("GalaxyType", *types);
    }
    if (const auto tree = LoadPacked<RecordList<GalacticObject>>(structuresFile, "SavedObjects")) {
        Scene1GlobalsCommon::GalacticTree = *tree;
        // The version was that of the tree that is being replaced.
        if (Saves().KeyExists("GStructVer")) Saves().DeleteKey("GStructVer");
        Saves().Save("GalacticStructures", *tree);
    }
}

Task RefreshStructures(std::vector<std::string> types, Completion done) {
    const int offered = Saves().Load("GStructVerServer", 0);
    // With neither version stored, 0 >= 0 counts as up to date and nothing is requested.
    if (Saves().Load("GStructVer", 0) >= offered) {
        done(true);
        co_return;
    }
    // Some types only are no version of the whole tree, which the galaxy scene must then fetch again.
    const Completion noteVersion = [offered, whole = types.empty(), done](bool succeeded) {
        done(succeeded);
        if (!succeeded) return;
        if (whole) return Saves().Save("GStructVer", offered);
        if (Saves().KeyExists("GStructVer")) Saves().DeleteKey("GStructVer");
    };
    co_await Scene1GlobalsCommon::POSTGalacticStructures(ServerUri(Endpoint::Structures), LanguageState::language,
                                                         types, noteVersion);
}

}  // namespace Zentara::GalaxyScene
