// The info panel's list of a system's components, and their facts.
#include "core/records/body_kinds.h"
#include "engine/scene/clock.h"
#include "info/panel/component_facts.h"
#include "info/panel/new_info_panel.h"

namespace Zentara {

// Works in one of two ways. When the current object is the system itself, its bodies get icons;
// otherwise the facts of the body with the current name are built at once. `massCenter` is the
// direct parent in the tree, whether or not that is a mass centre, and is null at the top if the
// caller passes null.
void NewInfoPanel::ComponentsParse(const RecordList<SystemComponent>& sc, const Body& massCenter) {
    for (const Body& comp : sc) {
        if (!IsMassCenter(*comp)) {
            if (CurrentObject() == objInfo->NAME) {
                AddComponentIcon(comp, massCenter);
            } else if (CurrentObject() == comp->NAME) {
                CreateComponentInfo(*comp, massCenter.get());
            }
        }
        ComponentsParse(comp->CHILDREN, comp);
    }
}

// Must run after ComponentsParse(), which fills the list. The section is also hidden when a single
// body is shown, since no icons are made then.
void NewInfoPanel::CheckComponents() {
    ComponentsSection->SetActive(!InfoPanelComponents.empty());
}

void NewInfoPanel::AddComponentIcon(const Body& comp, const Body& massCenter) {
    Object& icon = Instantiate(ComponentItemTemplate, *ComponentsContent);
    InfoPanelComponents.emplace_back(icon);
    icon.Child(ComponentIconPart::Name).Get<Text>().SetText(comp->NAME);
    CheckComponent(*icon.Child(ComponentIconPart::Picture).FindInChildren<Image>(), IconPicture(*comp, objInfo->NAME));
    // The handler copies both shared pointers, so the records it needs stay alive even after
    // objInfo is replaced. The icon is held by reference, which holds because its own button
    // raises the signal.
    icon.Get<Button>().onClick.Connect(*this, [this, &icon, comp, massCenter] {
        DeselectAllComponents();
        icon.Child(ComponentIconPart::Frame).SetActive(true);
        CreateComponentInfo(*comp, massCenter.get());
        // A scroll still running would set the offset in turn with the new one.
        scrolling_.Stop();
        scrolling_ = StartTask(ScrollDown());
    });
}

void NewInfoPanel::CheckComponent(Image& image, const ComponentPicture& picture) {
    const CommonGlobals& globals = CommonGlobals::Instance();
    // Without a sprite the image keeps the one it has, but the tint and the scale are still set.
    if (picture.sprite) image.sprite = globals.GetObjectSprite(globals.BillboardSprites, *picture.sprite);
    image.color = picture.tint;
    // A sizeDelta of minus a quarter of FullPictureSize gives a scale of 0.75.
    image.GetRect().scale = Vec2(1 + static_cast<float>(picture.sizeDelta) / FullPictureSize);
}

void NewInfoPanel::DeselectAllComponents() {
    for (const Ref<Object>& icon : InfoPanelComponents) icon->Child(ComponentIconPart::Frame).SetActive(false);
}

// Replaces the facts of the body chosen before. Without a record the distance is given as 0.
void NewInfoPanel::CreateComponentInfo(const SystemComponent& comp, const SystemComponent* massCenter) {
    CommonGlobals::DestroyObjectsInList(InfoPanelCompHZGroups);
    for (const FactRow& row :
         ComponentFacts(comp, massCenter, objInfo ? objInfo->DISTANCE_PC : 0, Vocabulary::ForBodies())) {
        AddInfopanelItem(row, InfoPanelCompHZGroups, *ComponentInfoText);
    }
}

// To the end, where the facts of the body just chosen are, in half a second.
Task NewInfoPanel::ScrollDown() {
    co_await Seconds{0.2f};
    const float from = InfoPanelContent->Offset();
    for (float t = 0; t < 1;) {
        // With a delta of 0.02 and a time scale of 1, t grows by 0.04 a frame. The last step may
        // pass 1, hence the min below. MaxOffset() is read anew in each frame, so the end is
        // followed if the content grows.
        t += Time().delta * Time().timeScale * 2;
        InfoPanelContent->SetOffset(Lerp(from, InfoPanelContent->MaxOffset(), std::min(t, 1.0f)));
        co_await NextFrame{};
    }
}

}  // namespace Zentara
