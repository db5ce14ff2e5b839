/*
 * Keeps track of whether the galaxy view or the map is flagged, and answers questions about single
 * structures. The flag is2DMap decides which pins TogglePins shows and which event RespawnView
 * raises; OnCreate clears it, and so does DeactivateExceptFor when asked for the whole galaxy
 * view. The lookups depend on their arguments and change no shared state. ToggleSunLocation stores
 * its own setting and applies it again when it is created.
 */
#include "galaxy/state/scene1_globals.h"

#include <algorithm>

#include "engine/scene/events.h"
#include "engine/store/saves.h"

namespace Zentara::GalaxyScene::S1 {

void Scene1Globals::OnCreate() {
    Singleton::OnCreate();
    // Every load of the scene opens on the galaxy view.
    is2DMap = false;
    CommonGlobals::GalaxyTypes = Saves().Load("GalaxyType", CommonGlobals::GalaxyTypes);
    cats = Saves().Load("cats", cats);
}

void Scene1Globals::Exit3DView() {
    if (ExitViewButton->IsActiveSelf()) ExitViewButton->Get<Button>().Click();
}

void Scene1Globals::TogglePins(bool active) {
    // Hiding covers the pins of both views, but showing is limited to those of the flagged view,
    // so the other view's labels do not appear over it.
    if (!active || is2DMap) SetAllActive(OrionPins, active);
    if (!active || !is2DMap) SetAllActive(Scene1Pins, active);
}

void Scene1Globals::DeactivateExceptFor(int k, const Object& go) {
    // For a parent other than the galaxy root this is false, and all its children are hidden
    // whatever `k` is.
    const bool isGalaxyRoot = &go == Scene1GlobalsCommon::Instance().Scene1Parent.Get();
    for (int i = 0; i < go.ChildCount(); ++i) {
        // A `k` of 0 keeps child 0 and those from index 3 on; a `k` of 1 keeps child 1 alone.
        go.Child(i).SetActive(isGalaxyRoot &&
                              (i == k || (k == GalaxyChild::MilkyWay && i > GalaxyChild::ClusterCloseUp)));
    }
    // The exchange clears the flag and tells whether it was set, so the map's children are hidden
    // just when the map was flagged.
    if (k == GalaxyChild::MilkyWay && std::exchange(is2DMap, false)) SetChildrenActive(*TwoDParent, false);
}

void Scene1Globals::RespawnView() {
    RaiseEvent(is2DMap ? "SpawnOrionArmMap" : "SpawnGalaxies");
}

StructureRef Scene1Globals::FindGalacticObjectInList(const std::string& name,
                                                     const RecordList<GalacticObject>& galObjList) {
    // The comparison is exact, including case, and the first of several equal names wins.
    const auto found =
        std::find_if(galObjList.begin(), galObjList.end(), [&](const auto& item) { return item->NAME == name; });
    return found == galObjList.end() ? nullptr : *found;
}

float Scene1Globals::GetScale(const GalacticObject& node, const RecordList<GalaxyType>& galaxyTypes) {
    float scale = 1;
    for (const auto& type : galaxyTypes) {
        for (const auto& category : type->CATEGORIES) {
            // Matches add up on top of 1: one category with 0.5 gives 1.5, and a code without a
            // match leaves the scale at 1.
            if (category->CODE == node.GALAXYTYPE) scale += category->ECCENTRICITY;
        }
    }
    return scale;
}

bool Scene1Globals::Exists3D(const StructureRef& galObj) {
    if (!galObj) return false;
    const auto hasStarfield = [](const auto& image) { return image->EI_STARCOUNT != 0 || image->NI_STARCOUNT != 0; };
    // An open cluster needs an entry in CI, while a globular cluster qualifies by its type alone.
    return std::any_of(galObj->IMG.begin(), galObj->IMG.end(), hasStarfield) ||
           (galObj->TYPE == StructureType::OpenCluster && !galObj->CI.empty()) ||
           galObj->TYPE == StructureType::GlobularCluster || galObj->NAME == KnownName::GalacticCenter;
}

Gradient Scene1Globals::CreateGradient(std::string_view type) {
    using namespace Colors;
    constexpr Color Orange = Color::Rgb(0xFF6900);
    // Built once, on the first call. The keys are views of string literals, so they stay valid. A
    // colour repeated at two positions holds between them: "red>white" stays red from 0.5 to 1.
    static const std::map<std::string_view, std::vector<Gradient::Key>> gradients = {
        {"white", {{0, White}, {1, White}}},
        {"red=white", {{0, White}, {1, Red}}},
        {"blue=white", {{0, White}, {1, Cyan}}},
        {"yellow=white", {{0, White}, {1, Yellow}}},
        {"orange=white", {{0, Orange}, {1, White}}},
        {"red>white", {{0, White}, {0.5f, Red}, {1, Red}}},
        {"blue>white", {{0, White}, {0.5f, Cyan}, {1, Cyan}}},
        {"blue<white", {{0, White}, {0.5f, White}, {1, Cyan}}},
        {"orange>white", {{0, Orange}, {0.5f, Orange}, {1, White}}},
        {"yellow>orange>blue", {{0, Yellow}, {0.4f, Yellow}, {0.9f, Orange}, {1, Blue}}},
        {"blue>white>orange", {{0, Cyan}, {0.4f, Cyan}, {0.8f, White}, {1, Orange}}},
        {"magenta>white", {{0, Magenta}, {0.3f, Magenta}, {0.5f, Red}, {0.61f, White}, {0.894f, White}, {1, Cyan}}},
        {"default", {{0, Red}, {0.153f, Yellow}, {0.309f, White}, {0.738f, White}, {1, Cyan}}},
        {"defaultgc", {{0, Red}, {0.05f, Yellow}, {0.15f, White}, {0.9f, White}, {1, Cyan}}},
    };
    const auto found = gradients.find(type);
    return found != gradients.end() ? Gradient{found->second} : Gradient{{{0, Black}}};
}

void ToggleSunLocation::OnCreate() {
    // The marker counts as shown until a choice is stored, so there is work to do just for a
    // stored false.
    if (Saves().Load("sunlocation", true)) return;
    Scene1Globals::Instance().SunLocation->SetActive(false);
    NoButton->SetOnSilently(false);
}

void ToggleSunLocation::Show(bool shown) {
    Scene1Globals::Instance().SunLocation->SetActive(shown);
    Saves().Save("sunlocation", shown);
}

void SetChildrenActive(const Object& parent, bool active) {
    for (Object* child : parent.Children()) child->SetActive(active);
}

void SetAllActive(const ObjectList& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        // Null entries in a registry are skipped.
        if (object) object->SetActive(active);
    }
}

}  // namespace Zentara::GalaxyScene::S1
