#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace Engine {

// A world without a window. It keeps the log, and fails the test on any error that the frame loop caught.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1 / 60.0f;

    explicit WorldTest(std::vector<SceneDefinition> scenes = {}) : world(std::move(scenes)) { Caught() = {}; }
    void TearDown() override { EXPECT_EQ(Caught().count, 0) << Caught().last; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FrameSeconds);
    }
    void RunFor(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

    std::vector<std::string> log;
    LogRedirect redirect{[this](std::string_view line) { log.emplace_back(line); }};
    World world;
};

}  // namespace Engine
