#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

// Shows the Sun's system under its name in the user's language, on its label, as the title and on the info sheet.
// The catalogue keeps the English name, which the scene goes on comparing.
class HomeSystemName : public Component {
public:
    // A fixed label, so that it is translated with the scene's texts.
    Ref<Text> shown;
    Ref<Text> sheetTitle;

protected:
    void OnLateFrame() override {
        const std::string& name = shown->GetText();
        for (FloatingTarget* target : FloatingTarget::Instances()) {
            if (target->Owner().name == SolarSystemName) target->warpName = name;
        }
        for (Text* title : {&*CommonGlobals::Instance().TitleText, &*sheetTitle}) {
            if (title->GetText() == SolarSystemName) title->SetText(name);
        }
    }
    int FrameOrder() const override { return -1; }
};

}  // namespace

void AddSolarSystemName(const SystemParts& parts, Text& sheetTitle) {
    Object& holder = parts.shell.root.AddChild("Solar System name");
    auto& names = holder.Add<HomeSystemName>();
    Object& label = holder.AddChild(std::string(SolarSystemName));
    label.SetActive(false);
    names.shown = Theme::SetLabel(label, std::string(SolarSystemName));
    names.sheetTitle = sheetTitle;
}

}  // namespace Zentara::SectorScene::S3
