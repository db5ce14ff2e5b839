/*
 * Calls a Service built on the packaged catalogue and phrases directly in the test process and
 * returns the reply's parsed JSON.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/json/json.h"
#include "server/service/service.h"

namespace Zentara {

// The endpoints on the real catalogue, without the network.
class ServiceTest : public testing::Test {
protected:
    Engine::Json Get(const std::string& path) const { return Parsed(service.Answer("GET", path)); }
    Engine::Json Post(const std::string& path, const std::string& form) const {
        return Parsed(service.Answer("POST", path, form));
    }

    // Declared before the service, because members are initialised in order and the service is
    // constructed from this path.
    const std::filesystem::path catalogue = Engine::ResourcePath("catalogue") / Storage::FileName;
    const Server::Service service{catalogue, Engine::ResourcePath("data/phrases")};

private:
    // Any status but 200 fails the test with the body as its message, though parsing still goes
    // on.
    static Engine::Json Parsed(const Server::Reply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Engine::Json::Parse(reply.body);
    }
};

}  // namespace Zentara
