#pragma once

#include "core/globals/singleton.h"
#include "core/net/request_runner.h"

namespace Zentara::SectorScene {

// Owns the sector request. Its object is the point that the sector's camera circles.
class Scene2GlobalsCommon : public Singleton<Scene2GlobalsCommon> {
public:
    // Stores "CurrentSector". `uri` is a SectorUri.
    static Task GETSystemsInSector(std::string uri, Completion action);
};

}  // namespace Zentara::SectorScene
