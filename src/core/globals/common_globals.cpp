/*
 * Sets up the start-scene toggles when a scene begins, then checks frame by frame whether to
 * announce unkept saves or ask for a rating. Static flags limit these events within a run, and
 * keys in the saves limit the rating requests across runs.
 */
#include "core/globals/common_globals.h"

#include "core/globals/scene_names.h"
#include "core/languages/language_state.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"

namespace Zentara {

void CommonGlobals::OnCreate() {
    Singleton::OnCreate();
    LanguageState::englishArticleNotice = [] { return Other(OtherString::EnglishArticleNotice); };
    // Read at creation only, so a "rating2" saved later in this scene leads to the second request
    // when the next CommonGlobals is created.
    if (Saves().KeyExists("rating2")) firstOpen = false;
    SetUpStartSceneChooser();
}

void CommonGlobals::SetUpStartSceneChooser() {
    if (!ChooseStartingScene) return;
    if (World::Get().SceneCount() <= 2) return ChooseStartingScene->SetActive(false);
    if (!Saves().KeyExists("ChooseScene")) return;
    const bool system = Saves().Load<std::string>("ChooseScene") == SceneName::System;
    (system ? SystemToggle : GalaxyToggle)->SetOn(true);
}

void CommonGlobals::OnFrame() {
    if (!toldSavesUnkept && Saves().WhyUnkept()) {
        toldSavesUnkept = true;
        RaiseEvent("SavesUnkept");
    }
    if (duringTutorial || (TutorialStartWindow && TutorialStartWindow->IsActiveSelf())) return;
    // Without "rating2" one request goes out and sendOnce holds back the next. With it, one more
    // follows and "rating3" ends them.
    if (!sendOnce && !Saves().KeyExists("rating2")) {
        RaiseEvent("Request rating");
        sendOnce = true;
    } else if (!firstOpen && !Saves().KeyExists("rating3")) {
        RaiseEvent("Request rating");
        Saves().Save("rating3", true);
    }
}

void CommonGlobals::ChooseScene(const std::string& name) {
    World::Get().LoadScene(name);
}

void CommonGlobals::SaveStartingScene(const std::string& value) {
    Saves().Save("ChooseScene", value);
}

}  // namespace Zentara
