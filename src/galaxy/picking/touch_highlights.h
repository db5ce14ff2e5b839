#pragma once

#include "engine/scene/signal.h"
#include "engine/space/starfields/elliptical_starfield.h"
#include "engine/space/starfields/nebula_starfield.h"
#include "engine/ui/text.h"
#include "galaxy/state/structure_kinds.h"

namespace Zentara::GalaxyScene {

// Something that a finger or code selects. The signals are raised only by a change.
class Selectable : public Component {
public:
    Signal<> onSelect, onDeselect;

    bool IsSelected() const { return selected_; }
    void Select();
    void Deselect();

private:
    bool selected_ = false;
};

// Holds the record of the structure that its object shows.
class TouchObjectCommon : public Component {
public:
    StructureRef GalObj;

    void SetGalacticObject(StructureRef galObj) { GalObj = std::move(galObj); }
    StructureRef GetGalacticObject() const { return GalObj; }
    // Asks for the info panel.
    void SendGM();
};

// Highlights a part of the Milky Way. A stream's component sits on a child of the object that bears its name.
class TouchSpiralCommon : public TouchObjectCommon {
public:
    Ref<RandomStarfield> spiralScript, spiralSecondScript;
    // The colours under the highlight, while there is one.
    std::optional<Gradient> savedStarColor;

    // `color` is an HTML colour.
    virtual void selectSpiralStructure(const std::string& color);
    virtual void deselectSpiralStructure();
    void selectSecondObject(Color MyColor);
    void deselectSecondObject();
    Ref<RandomStarfield> GetSpiralScript() const { return spiralScript; }

private:
    bool IsStream() const;
};

// Highlights a satellite galaxy and its label.
class TouchEllipticalCommon : public TouchObjectCommon {
public:
    Ref<EllipticalStarfield> ellipticalScript;
    Ref<NebulaStarfield> nebulaScript;
    Ref<Text> textMesh;
    // The colours under the highlight, while there is one.
    std::optional<Gradient> savedStarColor;
    Color savedNebulaColor;

    virtual void selectEllipticalStructure();
    virtual void deselecEllipticalStructure();
    Ref<EllipticalStarfield> GetEllScript() const { return ellipticalScript; }
    Ref<NebulaStarfield> GetNebScript() const { return nebulaScript; }
    Ref<Text> GetTextMesh() const { return textMesh; }
};

// Highlights a named star of the legacy sector. Child 1 of its object carries the star's Selectable.
class TouchStar : public Component {
public:
    // Where the marker of the selection waits while there is none.
    static constexpr Vec3 OutOfSight{0, 0, 10000};

    Ref<Text> textMesh;
    Color savedColor = Colors::White;

    void selectStar();
    void deselectStar();
};

}  // namespace Zentara::GalaxyScene
