/*
 * Lights up the galaxy scene's structures and stars when they are selected, and restores them when
 * they are let go. For parts of the Milky Way and for satellites, savedStarColor holds the former
 * colours and also tells whether a highlight is on: selecting fills it, and deselecting empties it
 * or, if it is empty, does nothing. Selecting one of these also makes its record the found one.
 */
#include "galaxy/picking/touch_highlights.h"

#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene {
namespace {

// The least and the greatest radius of a field's stars.
constexpr Vec2 PlainStars{0.15f, 0.25f}, LitSpiralStars{0.3f, 0.5f}, LitEllipticalStars{0.1f, 0.2f};
constexpr Color OverbrightGreen{0, 200, 0, 5};
constexpr int StarSelectableChild = 1;

void Restyle(RandomStarfield& field, Vec2 radii, Gradient colors) {
    field.starRadiusMin = radii.x;
    field.starRadiusMax = radii.y;
    field.starColors = std::move(colors);
    field.MarkDirty();
}

Gradient Uniform(Color color) {
    return {{{0, color}}};
}

}  // namespace

void Selectable::Select() {
    // The flag changes before the signal is raised, so a handler that calls Select again raises
    // nothing more.
    if (!std::exchange(selected_, true)) onSelect();
}

void Selectable::Deselect() {
    if (std::exchange(selected_, false)) onDeselect();
}

void TouchObjectCommon::SendGM() {
    RaiseEvent("GoTo InfoPanel");
}

void TouchSpiralCommon::selectSpiralStructure(const std::string& color) {
    Scene1GlobalsCommon::foundObj = GalObj;
    if (GalObj) SetCurrentObject(DisplayName(*GalObj));
    // Text that can't be read as a colour gives Clear.
    const Color parsed = Color::FromHtml(color).value_or(Colors::Clear);
    if (IsStream()) selectSecondObject(parsed);
    // Only the first of several selections in a row saves the colours; a later one would save the
    // highlight as the original.
    if (!savedStarColor) savedStarColor = spiralScript->starColors;
    Restyle(*spiralScript, LitSpiralStars, Uniform(parsed));
}

void TouchSpiralCommon::deselectSpiralStructure() {
    if (!savedStarColor) return;
    // The second field must be restored first: it reads savedStarColor, which the next step
    // empties.
    if (IsStream()) deselectSecondObject();
    Restyle(*spiralScript, PlainStars, *std::exchange(savedStarColor, std::nullopt));
}

void TouchSpiralCommon::selectSecondObject(Color MyColor) {
    Restyle(*spiralSecondScript, LitSpiralStars, Uniform(MyColor));
}

void TouchSpiralCommon::deselectSecondObject() {
    if (savedStarColor) Restyle(*spiralSecondScript, PlainStars, *savedStarColor);
}

bool TouchSpiralCommon::IsStream() const {
    const std::string& name = Owner().Parent()->name;
    return name == "Sagittarius Stream" || name == "Monoceros Ring";
}

void TouchEllipticalCommon::selectEllipticalStructure() {
    Scene1GlobalsCommon::foundObj = GalObj;
    // The record above is set even for a galaxy already lit, but a second pass below would save
    // green as its former colour.
    if (savedStarColor) return;
    savedStarColor = ellipticalScript->starColors;
    Restyle(*ellipticalScript, LitEllipticalStars, Uniform(OverbrightGreen));
    savedNebulaColor = std::exchange(nebulaScript->color, Colors::Green);
    textMesh->SetBold(true);
    textMesh->color = Colors::Green;
}

void TouchEllipticalCommon::deselecEllipticalStructure() {
    if (!savedStarColor) return;
    Restyle(*ellipticalScript, PlainStars, *std::exchange(savedStarColor, std::nullopt));
    nebulaScript->color = savedNebulaColor;
    textMesh->SetBold(false);
    textMesh->color = Colors::White;
}

void TouchStar::selectStar() {
    Selectable* own = Owner().Child(StarSelectableChild).Find<Selectable>();
    auto* previous = dynamic_cast<Selectable*>(CommonGlobals::ls.Get());
    // If this signal leads to deselectStar, the shared marker is sent out of sight, so it has to
    // come before the marker is placed below.
    if (previous && previous != own) previous->Deselect();
    // A label that is already green keeps the colour saved earlier.
    if (textMesh->color != Colors::Green) savedColor = std::exchange(textMesh->color, Colors::Green);

    const std::string name = textMesh->GetText();
    CommonGlobals::CurrentName = name;
    SetCurrentObject(name);
    // Stored before the event is raised, so that a handler can already read the name.
    Saves().Save("queryWiki", name);
    RaiseEvent("Query Wiki");
    RaiseEvent("GoTo InfoPanel");

    Object& marker = *CommonGlobals::Instance().CurrentObject;
    marker.SetParent(Owner());
    marker.localPosition = Vec3(0);
    CommonGlobals::ls = own;
}

void TouchStar::deselectStar() {
    textMesh->color = savedColor;
    CommonGlobals::Instance().CurrentObject->localPosition = OutOfSight;
}

}  // namespace Zentara::GalaxyScene
