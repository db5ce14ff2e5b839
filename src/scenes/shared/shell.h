#pragma once

#include "core/globals/common_globals.h"
#include "core/view/pin_text.h"
#include "scenes/shared/text_tables.h"
#include "scenes/theme/theme.h"

namespace Zentara::Scenes {

using namespace Theme;

// What every scene with an interface starts from: its globals, its canvases and its popups.
struct Shell {
    Object& root;
    CommonGlobals& globals;
    // Covers the screen; the pin and `pinHolder`, the parent of the floating names, are its children.
    Object& labels;
    Object& pinHolder;
    LabelCrowd& crowd;
    // The safe areas of the canvases above that, from bottom to top.
    Object &hud, &sheets, &hints;
};

// The first step of a scene. The scene then adds its Languages, and sets TitleText and any tables of its own.
// The back key asks whether to exit, after running the scene's own `goBack`, unless that says it has used the key.
Shell AddShell(Object& root, TextTable otherStrings, std::function<bool()> goBack = {});

// The last step: lists the scene's fixed labels in TransText.
void FinishShell(const Shell& shell);

// Shows the named popup whenever the event is raised.
void ShowPopupOn(std::string_view event, const std::string& popupName);

}  // namespace Zentara::Scenes
