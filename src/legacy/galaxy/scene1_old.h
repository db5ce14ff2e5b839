#pragma once

#include "galaxy/languages/languages_s1.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene::S1OLD {

inline constexpr std::string_view PackedStructures = "GalacticStructures/GalStructuresS1OLD.bytes";

// Where the highlight sits under a part of the Milky Way, and under a satellite.
namespace HighlightChild {
inline constexpr int Region = 0, Satellite = 2;
}

// The legacy galaxy scene's controller, on the galaxy root: it fetches the structures and binds them to their objects.
class Scene1OLD : public Component {
public:
    bool serverIsDown = false;
    Ref<Object> loadingParent;
    Ref<Text> tipLabel;
    // The tree of structures is as good as it will get.
    Signal<> onOpened;

    // An empty language means the stored one.
    void RedoNomenclators(const std::string& language);
    void OpenScene();
    void DeselectAll();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    Task Start();
    // The packed files stand in when the request fails.
    Task RequestStatistics(std::string language);
    Task RefreshNomenclators(std::string language);
    void GoOffline();
};

// The legacy galaxy scene's own state.
class Scene1GlobalsOLD : public Singleton<Scene1GlobalsOLD> {
public:
    // What the regions grid lists.
    inline static RecordList<GalacticObject> GalacticTree;
    Ref<Object> NewAppPopup;

    // The popup is not to be shown again.
    void SaveNewAppPopupPreference();
    static void DeselectAll(const Object& go) { Scene1GlobalsCommon::DeselectAll(go, false); }
    // Selects that part of the Milky Way; for any other name it only opens the info panel.
    void SelectStructure(const std::string& name);

protected:
    void OnCreate() override;
};

class LanguagesS1OLD : public GalaxyLanguages {
public:
    LanguagesS1OLD()
        : GalaxyLanguages(
              {"Constellation", "SimbadType", "SpectralClass", "SpectralInfo", "SystemType", "YerkesClass"}) {}
};

}  // namespace Zentara::GalaxyScene::S1OLD
