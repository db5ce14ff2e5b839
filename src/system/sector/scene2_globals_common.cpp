/*
 * Asks the server for one sector's systems and saves the parsed reply under "CurrentSector", the
 * key that the sector spawner loads its records from when it builds the view.
 */
#include "system/sector/scene2_globals_common.h"

#include "core/net/addresses.h"
#include "core/replies/system_reply.h"
#include "engine/store/saves.h"

namespace Zentara::SectorScene {

Task Scene2GlobalsCommon::GETSystemsInSector(std::string uri, Completion action) {
    Request request = ServerRequest(std::move(uri), ReplyCap::Sector);
    request.resubmitsWithoutStatus = false;
    const auto store = [](const std::string& body) {
        Saves().Save("CurrentSector", ReadSectorReply(Json::Parse(body)));
    };
    return RunRequest(std::move(request), store, std::move(action));
}

}  // namespace Zentara::SectorScene
