#pragma once

#include <gmock/gmock.h>

#include "core/net/data_requests.h"
#include "core/settings/configuration.h"
#include "support/server/fake_server.h"
#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {

// A world whose data server is a scripted one, with an empty save file.
class RequestTest : public WorldTest, protected FreshSaves {
protected:
    explicit RequestTest(std::vector<SceneDefinition> scenes = {}) : WorldTest(std::move(scenes)) {
        Config() = {.ServerAddress = server.Address(), .PUB_KEY = server.PublicKey(), .MaxResubmissions = 2};
    }
    ~RequestTest() override { Config() = {}; }

    // A completion that notes its calls in `outcomes`.
    Completion Note() {
        return [this](bool succeeded) { outcomes.push_back(succeeded); };
    }

    // Runs the task to its end, with a fresh log and fresh outcomes.
    void Finish(Task task) {
        log.clear();
        outcomes.clear();
        for (const TaskHandle run = RunTask(world.Root(), std::move(task)); run.IsRunning(); Step())
            WaitForHttpCalls(std::chrono::seconds(1));
    }

    FakeServer::Received LastRequest() const { return server.Requests().at(server.Requests().size() - 1); }

    FakeServer server;
    std::vector<bool> outcomes;
};

}  // namespace Zentara
