#pragma once

#include "core/globals/common_globals.h"
#include "galaxy/state/structure_kinds.h"

namespace Zentara::GalaxyScene {

class TouchSpiralCommon;
using AtlasList = std::vector<SpriteAtlas>;

// What the current and the legacy galaxy scene share: the tree of structures, the selection and the pictures.
class Scene1GlobalsCommon : public Singleton<Scene1GlobalsCommon> {
public:
    inline static bool isDarkMode = false;
    inline static float transitionDuration = 2.5f;  // seconds
    inline static StructureRef foundObj;
    inline static RecordList<GalacticObject> GalacticTree;

    // An atlas's name starts with the type of the structures that it serves and ends with a tag.
    AtlasList GalacticAtlases;
    std::vector<Ref<TouchSpiralCommon>> SelectableMW;
    Sprite defaultDwarfGalaxySprite;
    // The galaxy root; see GalaxyChild.
    Ref<Object> Scene1Parent;

    // Replaces the tree and stores it as "GalacticStructures". No `type` asks for all. A failure changes nothing.
    static Task POSTGalacticStructures(std::string uri, std::string targetLanguage, std::vector<std::string> type,
                                       Completion action);

    static AtlasList GetAtlas(const std::string& name, const std::vector<std::string>& tags);
    // Prefers a picture that has a starfield, and falls back to the default sprite.
    static Sprite GetMainSprite(const RecordList<ImgInfo>& imgInfo, const AtlasList& currentAtlases);
    // None when no atlas has it.
    static Sprite GetSprite(const ImgInfo& img, const AtlasList& currentAtlases);
    static void setSprites(GalacticObject& galObj);

    void DeselectAllMilkyWay();
    // Deselects the Selectables of the children of `go` and of those of its first child.
    static void DeselectAll(const Object& go, bool hide);

protected:
    void OnCreate() override;
};

Object& GalaxyRoot();

// Names the object that the title, the info panel and the next rebuild of a view are about.
void SetCurrentObject(const std::string& name);
const std::string& CurrentObjectName();

}  // namespace Zentara::GalaxyScene
