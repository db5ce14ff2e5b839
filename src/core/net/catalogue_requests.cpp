/*
 * Requests object records, search pages and nomenclators from the data server and stores what
 * comes back. Each request pairs an address and a size cap with a function that reads the body,
 * and RunRequest calls that function before it tells the caller. The readers parse and check first
 * and save afterwards, so a reply that throws on the way leaves the earlier save in place.
 */
#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_store.h"
#include "core/records/record_names.h"
#include "core/replies/system_reply.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

// Where the object's name starts in an ObjectInfoUri.
std::size_t NameStart(const std::string& uri) {
    const std::size_t endpointAt = uri.find(Endpoint::ObjectRecord);
    // Without the endpoint in it the address counts as having no name, so WithEscapedName leaves
    // it unchanged.
    return endpointAt == std::string::npos ? uri.size() : endpointAt + Endpoint::ObjectRecord.size();
}

std::string WithEscapedName(const std::string& uri) {
    const std::size_t nameAt = NameStart(uri);
    // Only the part behind the endpoint is escaped; the slashes before it must stay as they are.
    return uri.substr(0, nameAt) + EscapePathSegment(uri.substr(nameAt));
}

// A server that answers with another object's record would have the app show and keep the wrong one.
void StoreObjectRecord(const std::string& asked, const std::string& body) {
    const auto record = ReadObjectReply(Json::Parse(body));
    if (!Describes(*record, asked)) throw ReplyError("The reply is of " + record->NAME + ", not of " + asked);
    Saves().Save("ObjectInfo", record);
}

void StoreSearchPage(const std::string& body, bool isFirstPage) {
    const SearchPage page = ReadSearchReply(Json::Parse(body));
    Saves().Save("SearchResults", page.hits);
    // A later page replaces the hits alone; the query and the count stay those of the first page.
    if (!isFirstPage) return;
    Saves().Save("SearchResultsQuery", page.query);
    Saves().Save("SearchResultsCount", page.count);
}

}  // namespace

void DataRequests::KeepSolarSystem() {
    const auto record = Saves().Load("ObjectInfo", std::shared_ptr<ObjectInfo>());
    // "ObjectInfo" holds whichever object was stored last, so the name is checked before the copy
    // is made.
    if (record && record->NAME == SolarSystemName) Saves().Save("ObjectInfoSol", record);
}

Task DataRequests::GETObjectInfo(std::string uri, Completion action) {
    Log(uri);
    // The name is taken from the address before escaping, because StoreObjectRecord compares it
    // with the record in plain form. It is captured as a copy of its own.
    const auto store = [asked = uri.substr(NameStart(uri))](const std::string& body) {
        StoreObjectRecord(asked, body);
    };
    Task request = RunRequest(ServerRequest(WithEscapedName(uri), ReplyCap::ObjectRecord), store, std::move(action));
    co_await request;
}

Task DataRequests::POSTSearchObjects(std::string uri, int skip, int limit, const SearchFilters& filters,
                                     Completion action) {
    // A skip of 0 marks the first page; with a limit of 200 the second page has a skip of 200.
    const auto store = [skip](const std::string& body) { StoreSearchPage(body, skip == 0); };
    return RunRequest(ServerRequest(std::move(uri), ReplyCap::Search, SearchForm(skip, limit, filters)), store,
                      std::move(action));
}

Task DataRequests::POSTNomList(std::string uri, std::string language, std::string type,
                               std::vector<std::string> subtype, Completion action) {
    Form form;
    form.Add("language", language);
    form.Add("type", type);
    form.AddList("subtype", subtype);
    return RunRequest(ServerRequest(std::move(uri), ReplyCap::Nomenclators, form), StoreNomenclatorReply,
                      std::move(action));
}

}  // namespace Zentara
