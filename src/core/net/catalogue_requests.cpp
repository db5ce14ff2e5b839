#include "core/net/data_requests.h"
#include "core/nomenclators/nomenclator_store.h"
#include "core/replies/system_reply.h"
#include "engine/base/log.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

std::string WithEscapedName(const std::string& uri) {
    const std::size_t endpointAt = uri.find(Endpoint::ObjectRecord);
    if (endpointAt == std::string::npos) return uri;
    const std::size_t nameAt = endpointAt + Endpoint::ObjectRecord.size();
    return uri.substr(0, nameAt) + EscapePathSegment(uri.substr(nameAt));
}

void StoreObjectRecord(const std::string& body) {
    Saves().Save("ObjectInfo", ReadObjectReply(Json::Parse(body)));
}

void StoreSearchPage(const std::string& body, bool isFirstPage) {
    const SearchPage page = ReadSearchReply(Json::Parse(body));
    Saves().Save("SearchResults", page.hits);
    if (!isFirstPage) return;
    Saves().Save("SearchResultsQuery", page.query);
    Saves().Save("SearchResultsCount", page.count);
}

}  // namespace

Task DataRequests::GETObjectInfo(std::string uri, Completion action) {
    Log(uri);
    Task request = RunRequest(ServerRequest(WithEscapedName(uri)), StoreObjectRecord, std::move(action));
    co_await request;
}

Task DataRequests::POSTSearchObjects(std::string uri, int skip, int limit, const SearchFilters& filters,
                                     Completion action) {
    const auto store = [skip](const std::string& body) { StoreSearchPage(body, skip == 0); };
    return RunRequest(ServerRequest(std::move(uri), SearchForm(skip, limit, filters)), store, std::move(action));
}

Task DataRequests::POSTNomList(std::string uri, std::string language, std::string type,
                               std::vector<std::string> subtype, Completion action) {
    Form form;
    form.Add("language", language);
    form.Add("type", type);
    form.AddList("subtype", subtype);
    return RunRequest(ServerRequest(std::move(uri), form), StoreNomenclatorReply, std::move(action));
}

}  // namespace Zentara
