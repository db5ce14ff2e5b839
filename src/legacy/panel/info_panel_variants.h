#pragma once

#include "legacy/panel/info_panel.h"
#include "legacy/panel/object_pictures_grid_adapter.h"

namespace Zentara::GalaxyScene {

// Adds the pictures of the selected structure, in a scene that has a pager.
class InfoPanelS1Common : public InfoPanel {
public:
    Ref<Grids::ObjectPicturesGridAdapter> picturePager;
    Ref<Text> textBelowImage;
    StructureRef foundObjforTexture;

    void DeselectEverything() override;
    void OnMessage(std::string_view event) override;
    void getImageTranslations();

private:
    void ShowPictures(const StructureRef& structure);

    TaskHandle captionQuery_;
};

namespace S1OLD {

// The facts of the selected structure.
class InfoPanelS1OLD : public InfoPanelS1Common {
public:
    void OnMessage(std::string_view event) override;

private:
    Task OpenInfoPanel(StructureRef structure);
};

}  // namespace S1OLD

namespace S1 {

// The facts of the selected star system.
class InfoPanelS2OLD : public InfoPanelS1Common {
public:
    void OnMessage(std::string_view event) override;

private:
    Task OpenInfoPanel(std::string name);
};

}  // namespace S1
}  // namespace Zentara::GalaxyScene
