#pragma once

#include "scenes/theme/theme.h"

namespace Zentara::Scenes {

using namespace Theme;

// Stars and planets need a piece of sky under them, in the light scheme too.
Image& SetNightGround(Object& object);
// A body's picture over a caption, on such a ground. Its children are the picture and the caption.
Object& AddNightTile(Object& parent, const Caption& caption, std::string_view body, Color tint = Colors::White);

// Whenever its object appears, glides until `shown` is in view, or as much of its top as fits.
class RevealOnShow : public Component {
public:
    explicit RevealOnShow(Object& shown) : shown_(shown) {}

protected:
    void OnActivate() override { due_ = true; }
    void OnLateFrame() override;

private:
    Ref<Object> shown_;
    bool due_ = false;
};

// A group of filters under a heading that folds it.
struct FilterGroup {
    Toggle& header;
    Button& clear;  // switched off at first
    Object& body;   // a column
};

FilterGroup AddFilterGroup(Object& page, const std::string& title, std::string_view icon);

// The templates of the search's chips and of a constellation's cell.
Object& AddSpectralTile(Object& parent);
Object& AddListChip(Object& parent);
Object& AddConstellationCell(Object& parent);

}  // namespace Zentara::Scenes
