#pragma once

// The vocabulary that every panel is written in. Each Add function builds one child of `parent`, named after its
// caption unless it is given a name, and returns what the caller binds:
//
//     Object& screen = AddCanvas(root, "Sheets", Layer::Sheets);
//     Sheet settings = AddSheet(screen, "SettingsView", "Settings");
//     AddHeading(settings.body, "Sound");
//     AddSwitchRow(settings.body, "Mute", "volume_off").onSwitchedOn.Connect(mute, &Mute::MuteON);
//
// Icons are names of the Material icon font. RectOf(widget).Place and .SetHints change where it lies and how large.
#include "scenes/theme/buttons.h"
#include "scenes/theme/choices.h"
#include "scenes/theme/containers.h"
#include "scenes/theme/fields.h"
#include "scenes/theme/labels.h"
#include "scenes/theme/lists.h"
#include "scenes/theme/metrics.h"
#include "scenes/theme/overlays.h"
#include "scenes/theme/palette.h"
