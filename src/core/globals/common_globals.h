#pragma once

#include <map>

#include "core/globals/singleton.h"
#include "core/globals/text_indexes.h"
#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_store.h"
#include "core/records/records.h"
#include "engine/base/random.h"
#include "engine/space/floating_target.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Zentara {

using ObjectList = std::vector<Ref<Object>>;

// What every scene shares: its text tables and common labels, the state that outlives a scene, and common helpers.
class CommonGlobals : public Singleton<CommonGlobals>, public NomenclatorStore, public DataRequests {
public:
    // The name of the object last picked or built.
    inline static NullableString CurrentName;
    // The system on show in the system view.
    inline static std::shared_ptr<ObjectInfo> currentObjectInfo;
    // From an object's name to the name of its pin icon.
    inline static std::map<std::string, std::string> ObjectTypes;
    inline static int deviceMemory = 2000;  // megabytes
    inline static float deviceMemoryDivider = 1;
    inline static bool duringTutorial = false;
    inline static bool firstTime = true;
    inline static bool firstOpen = true;
    inline static bool sendOnce = false;
    // Whether the user has been told that the save file cannot be kept.
    inline static bool toldSavesUnkept = false;
    // What the user has selected by touch in the galaxy scene.
    inline static Ref<Component> ls;

    std::vector<std::string> OtherStrings, TipList, TutorialStrings, TipStrings;
    // Where OtherStrings holds the words of a body's facts, when not at their own positions (OtherString::BodyWords).
    std::optional<int> BodyWordsAt;
    std::vector<Ref<Text>> TransText;

    Sprite DefaultSprite;
    std::vector<Sprite> PinIcons, BillboardSprites;
    Ref<Text> TitleText, InfoPanelCurrentObject;
    Template TextAboveTemplate, PinObjectNumberTemplate, PinObjectImageTemplate;
    Ref<Object> BottomSwipeZone, TopSwipeZone, CurrentObject, TutorialStartWindow, PopupWindow, ChooseStartingScene;
    Ref<Toggle> SystemToggle, GalaxyToggle;
    ObjectList instantiatedStarSystemTypes;

    // Positions that the code relies on.
    static constexpr int TipTextChild = 2;

    // An entry of the scene's OtherStrings.
    static const std::string& Other(int index) { return Instance().OtherStrings.at(index); }

    void ChooseScene(const std::string& name);
    void SaveStartingScene(const std::string& value);

    // Both give an empty sprite when there is no such icon.
    static Sprite GetIconType(const std::string& name);
    static Sprite GetIconTypeForPin(const std::string& name);
    Sprite GetObjectSprite(const std::vector<Sprite>& spriteList, const std::string& name) const;

    // A floating name label over `target`. Without a colour it keeps the template's.
    Object& CreateObject(const std::string& name, Object& pinHolder, FloatingTarget& target, bool active,
                         bool hideifclose, std::optional<Color> color = {}) const;
    // A count and an icon for each kind of body in the summary. With `del` 0 they replace `savedObjects`.
    void CreatePinInfo(Object& parent, ObjectList& savedObjects, const CountMap& sysSummary, int del) const;
    static void DestroyObjectsInList(ObjectList& GOList);
    static std::string PadBoth(const std::string& str, int length);
    template <class Item>
    static void Shuffle(std::vector<Item>& list) {
        for (int i = static_cast<int>(list.size()); i >= 2; --i) std::swap(list[Random().Range(0, i)], list[i - 1]);
    }

    static Task MoveObjectCloser(Ref<Object> go);
    Task CheckTipExists(std::string name);
    // Breadth first; null when no component has that name.
    static std::shared_ptr<SystemComponent> ParseComponents(const RecordList<SystemComponent>& components,
                                                            const std::string& name);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetUpStartSceneChooser();
    void InstantiateInfo(int no, const Sprite& img, Object& parent, ObjectList& savedObjects) const;
};

}  // namespace Zentara
