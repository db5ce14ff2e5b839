#pragma once

#include "info/panel/new_info_panel.h"
#include "scenes/shared/shell.h"

namespace Zentara::Scenes {

// The sheet of the info panel, named "InfoPanel". Showing its view runs the panel's ShowInfo.
struct InfoSheet {
    Sheet sheet;
    // The panel's ImagesButton, and the empty column that it opens, for a scene that has pictures.
    Toggle& picturesTab;
    Object& picturesPage;
};

// Builds the sheet for a scene's variant of the panel, and sets every field that the variants share.
InfoSheet AddInfoSheet(const Shell& shell, NewInfoPanel& panel);

}  // namespace Zentara::Scenes
