/*
 * Answers object requests from the catalogue file through the service itself, and parses the
 * replies with the app's own reader. Building one also writes the packed nomenclators into the
 * saves, so it changes state that outlives the object.
 */
#pragma once

#include "core/nomenclators/nomenclator_store.h"
#include "core/replies/system_reply.h"
#include "engine/base/files.h"
#include "engine/store/saves.h"
#include "server/service/service.h"
#include "server/storage/database.h"

namespace Zentara {

// The built catalogue's systems as the app receives them, without a network. It also loads the nomenclators.
class CatalogueSystems {
public:
    CatalogueSystems() {
        // The save must be in place before the check that follows, which loads from it.
        Saves().Save("Nomenclators", PackedFile("Nomenclators/S2NomsCommon.bytes").Load<std::string>("Nomenclators"));
        NomenclatorStore::CheckNomenclators();
    }

    std::shared_ptr<ObjectInfo> Get(const std::string& name) const {
        return ReadObjectReply(Json::Parse(service_.Answer("GET", "/ObjectInfo2/" + name).body));
    }

    std::vector<std::string> NamesWithSeveralBodies() const {
        Storage::Database database(file_, Storage::Database::Mode::ReadOnly);
        // Bodies are stored one to a line, so a line feed means at least two; instr gives 0, which
        // is false, when there is none.
        Storage::Statement rows = database.Prepare("SELECT name FROM systems WHERE instr(bodies, char(10))");
        std::vector<std::string> names;
        while (rows.Next()) names.emplace_back(rows.Text(0));
        return names;
    }

private:
    // Must stay above the service, whose initialiser reads it.
    std::filesystem::path file_ = ResourcePath("catalogue/catalogue.sqlite");
    Server::Service service_{file_, ResourcePath("data/phrases")};
};

}  // namespace Zentara
