#pragma once

#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene::S1 {

namespace Grids {
class BasicGridAdapter;
}

// The state of the current galaxy scene: its categories, its registries of labels, and which view is on show.
class Scene1Globals : public Singleton<Scene1Globals> {
public:
    // The structures of the category that is open.
    inline static RecordList<GalacticObject> SubsetTree;
    // From a structure type to its translated name.
    inline static TextMap cats = TextMap::Empty();
    inline static ObjectList categories, OrionPins, Scene1Pins, StarPins, CustomStars;
    // The map of the Orion arm is on show, or is what a close-up returns to.
    inline static bool is2DMap = false;

    Sprite defaultDwarfGalaxySprite;
    Ref<Object> TwoDParent, PinHolder, SunLocation, ExitViewButton;
    Ref<Grids::BasicGridAdapter> gridListAdapter;

    // Leaves the close-up, if one is open.
    void Exit3DView();
    void TogglePins(bool active);
    // Leaves only child `k` of the galaxy root on show; 0 means the whole galaxy view.
    void DeactivateExceptFor(int k, const Object& go);

    // Has the galaxy view or the map, whichever is flagged, rebuilt about the current object.
    static void RespawnView();
    // Null when there is none.
    static StructureRef FindGalacticObjectInList(const std::string& name, const RecordList<GalacticObject>& galObjList);
    // How many times longer than wide a dwarf elliptical is.
    static float GetScale(const GalacticObject& node, const RecordList<GalaxyType>& galaxyTypes);
    // Whether it has a close-up.
    static bool Exists3D(const StructureRef& galObj);
    // Black for an unknown type.
    static Gradient CreateGradient(std::string_view type);

protected:
    void OnCreate() override;
};

// Shows or hides the marker of the Sun's place. It sits on the object of its switch.
class ToggleSunLocation : public Component {
public:
    Ref<Toggle> NoButton;

    virtual void ToggleON() { Show(true); }
    virtual void ToggleOFF() { Show(false); }

protected:
    void OnCreate() override;

private:
    static void Show(bool shown);
};

void SetChildrenActive(const Object& parent, bool active);
void SetAllActive(const ObjectList& objects, bool active);

}  // namespace Zentara::GalaxyScene::S1
