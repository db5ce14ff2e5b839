#pragma once

#include "galaxy/panel/images_grid_adapter.h"
#include "info/panel/new_info_panel.h"

namespace Zentara::GalaxyScene::S1 {

// The galaxy scene's info panel: it shows a structure with its pictures, the Solar System, or a cluster's star.
class NewInfoPanelS1 : public NewInfoPanel {
public:
    Ref<GalaxyScene::Grids::ImagesGridAdapter> imageGrid;
    Ref<Object> ImageButton;

    // Shows the current object.
    void ShowInfo() override;
    // Fills the grid with the pictures of the structure on show, captioned in the user's language.
    void RefreshImages();

private:
    void SaveObjectInfo(const GalacticObject& structure) const;
    Task FetchStar(std::string name);
    void BuildSections();
    void getImageTranslations();

    StructureRef shown_;
    TaskHandle request_;
};

// The facts of a structure as the panels show them.
ObjectInfo ToObjectInfo(const GalacticObject& structure);

}  // namespace Zentara::GalaxyScene::S1
