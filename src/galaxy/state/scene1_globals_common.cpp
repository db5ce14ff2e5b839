/*
 * Holds the shared tree of structures, finds pictures for them and handles deselection. OnCreate
 * loads the stored tree, and a download replaces it through StoreStructures. Pictures take two
 * steps: GetAtlas picks atlases by type and tag, and GetMainSprite or GetSprite searches them in
 * order. The current object has no variable of its own, as SetCurrentObject writes its name to a
 * text and CurrentObjectName reads it back.
 */
#include "galaxy/state/scene1_globals_common.h"

#include "core/replies/structure_reply.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/picking/touch_highlights.h"

namespace Zentara::GalaxyScene {
namespace {

void StoreStructures(const std::string& body) {
    // Parsed into a local first, so that a reply that throws here leaves both the stored tree and
    // the one in memory as they were.
    RecordList<GalacticObject> tree = ReadStructuresReply(Json::Parse(body));
    Saves().Save("GalacticStructures", tree);
    // Moved after the save, because the move gives the records away.
    Scene1GlobalsCommon::GalacticTree = std::move(tree);
}

void DeselectChildren(const Object& parent) {
    for (const Object* child : parent.Children()) {
        if (Selectable* selectable = child->FindInChildren<Selectable>()) selectable->Deselect();
    }
}

}  // namespace

void Scene1GlobalsCommon::OnCreate() {
    Singleton::OnCreate();
    GalacticTree = Saves().Load("GalacticStructures", GalacticTree);
    isDarkMode = Saves().Load("darkmode", isDarkMode);
}

Task Scene1GlobalsCommon::POSTGalacticStructures(std::string uri, std::string targetLanguage,
                                                 std::vector<std::string> type, Completion action) {
    Form form;
    form.Add("language", targetLanguage);
    form.AddList("type", type);
    Request request = ServerRequest(std::move(uri), ReplyCap::Structures, form);
    request.resubmitsWithoutStatus = false;
    return RunRequest(std::move(request), StoreStructures, std::move(action));
}

AtlasList Scene1GlobalsCommon::GetAtlas(const std::string& name, const std::vector<std::string>& tags) {
    AtlasList found;
    for (const SpriteAtlas& atlas : Instance().GalacticAtlases) {
        for (const std::string& tag : tags) {
            // The result follows the order of the atlases, not of the tags, and an atlas whose
            // name ends with two of the tags is listed twice.
            if (atlas.name.starts_with(name) && atlas.name.ends_with(tag)) found.push_back(atlas);
        }
    }
    return found;
}

Sprite Scene1GlobalsCommon::GetMainSprite(const RecordList<ImgInfo>& imgInfo, const AtlasList& currentAtlases) {
    for (const SpriteAtlas& atlas : currentAtlases) {
        Sprite first;
        for (const auto& image : imgInfo) {
            const Sprite sprite = atlas.GetSprite(image->NAME);
            // A starfield picture wins at once, but just within its atlas: a plain picture in an
            // earlier atlas beats a starfield one in a later atlas.
            if (sprite && (image->EI_STARCOUNT > 0 || image->NI_STARCOUNT > 0)) return sprite;
            if (!first) first = sprite;
        }
        if (first) return first;
    }
    return Instance().defaultDwarfGalaxySprite;
}

Sprite Scene1GlobalsCommon::GetSprite(const ImgInfo& img, const AtlasList& currentAtlases) {
    for (const SpriteAtlas& atlas : currentAtlases) {
        if (Sprite sprite = atlas.GetSprite(img.NAME)) return sprite;
    }
    return {};
}

void Scene1GlobalsCommon::setSprites(GalacticObject& galObj) {
    const AtlasList atlases = GetAtlas(galObj.TYPE, {"RW", "extra", "no3D"});
    for (const auto& image : galObj.IMG) {
        // A picture that no atlas has keeps the SPRITEIMAGE it had.
        if (const Sprite sprite = GetSprite(*image, atlases)) image->SPRITEIMAGE = std::make_shared<Sprite>(sprite);
    }
}

void Scene1GlobalsCommon::DeselectAllMilkyWay() {
    for (const auto& structure : SelectableMW) structure->deselectSpiralStructure();
}

void Scene1GlobalsCommon::DeselectAll(const Object& go, bool hide) {
    // Child(0) below needs a child. Without one, the info panel's event is not raised either.
    if (go.ChildCount() == 0) return;
    DeselectChildren(go);
    DeselectChildren(go.Child(0));
    if (hide) RaiseEvent("HideInfoPanel");
}

Object& GalaxyRoot() {
    return *Scene1GlobalsCommon::Instance().Scene1Parent;
}

void SetCurrentObject(const std::string& name) {
    const CommonGlobals& globals = CommonGlobals::Instance();
    globals.TitleText->SetText(name);
    // This text is what CurrentObjectName returns and what the spawners look up in the tree, so it
    // has to be the record's NAME and not a translation.
    globals.InfoPanelCurrentObject->SetText(name);
}

const std::string& CurrentObjectName() {
    return CommonGlobals::Instance().InfoPanelCurrentObject->GetText();
}

}  // namespace Zentara::GalaxyScene
