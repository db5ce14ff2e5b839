#pragma once

#include "core/globals/scene_names.h"
#include "engine/scene/events.h"
#include "engine/ui/view.h"
#include "scenes/legacy/legacy_scenes.h"
#include "support/scene_test.h"

namespace Zentara {

// The three legacy scenes. Their server answers 404 until it is given a script, so the packed files stand in.
class LegacySceneTest : public SceneTest {
protected:
    LegacySceneTest()
        : SceneTest({{SceneName::LegacyGalaxy, Scenes::BuildLegacyGalaxyScene},
                     {SceneName::LegacyTransition, Scenes::BuildLegacyTransitionScene},
                     {SceneName::LegacySector, Scenes::BuildLegacySectorScene}}) {}

    void Start(const char* scene) {
        world.LoadScene(scene);
        RunFor(0.5f);
        OnAnyEvent().Connect(world.Root(), [this](std::string_view event) { events.emplace_back(event); });
    }
    long Raised(const std::string& event) const { return std::ranges::count(events, event); }

    std::vector<std::string> events;
};

}  // namespace Zentara
