/*
 * Answers the server's requests from the SQLite catalogue, largely by joining JSON that is stored
 * finished. Service::Answer finds the endpoint in a table, borrows a connection, reads the body as
 * a form and calls the endpoint's function, which takes its fields from that form and returns the
 * reply's text. A refusal travels as a thrown Refusal and becomes an error reply there, while
 * another std::exception is logged and becomes a 500. The phrase book is filled in the constructor
 * and read-only afterwards, and each request works on a connection of its own, so requests can run
 * side by side.
 */
#include "server/service/service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "server/service/form.h"
#include "server/service/search.h"
#include "server/storage/database.h"

namespace Zentara::Server {
namespace {

using namespace Engine;
using namespace Storage;
using Json = nlohmann::json;

// The most hits one page may ask for. SearchPage also takes it off the highest `skip`, so that
// skip + limit cannot overflow an int.
constexpr int LargestPage = 1000;
// A search with more hits than this leaves the counting to a request of its own.
constexpr int CountedAtOnce = 2000;
// In a larger catalogue even a few hits may lie too far apart to be counted in passing.
constexpr std::int64_t SystemsCountedAtOnce = 250'000;

// What an endpoint has to work with.
struct Request {
    // Lent for this one request, so no statement prepared on it may outlive the endpoint's call.
    Database& database;
    const PhraseBook& phrases;
    // The rest of a GET's path.
    std::string_view argument;
    // Endpoints take the fields they know out of it; what is left is then refused or, in a search,
    // read as filters.
    Form form;
};

// Stored texts and refused requests are UTF-8; should a stored one not be, the reply stays JSON.
std::string Dump(const Json& json) {
    // The indent of -1 keeps the text on one line. The default error handler would throw at an
    // invalid byte, where this one writes U+FFFD.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The elements must be JSON already, as they are joined unquoted: {"a":1} and {"b":2} give
// [{"a":1},{"b":2}].
std::string Array(const std::vector<std::string>& elements) {
    return "[" + Join(elements, ",") + "]";
}

std::string LanguageCode(std::string_view text) {
    // Taking the character as unsigned keeps std::isalnum's argument in range, and the test for
    // 0x80 keeps the C locale from letting other letters in.
    const auto allowed = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '-' || c == '_'); };
    if (text.size() < 2 || !std::all_of(text.begin(), text.end(), allowed))
        throw Refusal(BadRequest, "The language is not a language code");
    return std::string(text);
}

// The stored entries of the wanted types, or all when none is named.
std::string Entries(Statement typesAndTexts, const std::vector<std::string>& wanted) {
    // The wanted types that no row has shown yet; a type asked for twice counts once.
    std::set<std::string, std::less<>> unmet(wanted.begin(), wanted.end());
    std::vector<std::string> entries;
    while (typesAndTexts.Next()) {
        const std::string type(typesAndTexts.Text(0));
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), type) == wanted.end()) continue;
        unmet.erase(type);
        entries.emplace_back(typesAndTexts.Text(1));
    }
    // One unknown type refuses the whole request, even if others were found. The set is sorted, so
    // the message names the first in byte order.
    if (!unmet.empty()) throw Refusal(BadRequest, fmt::format("There is no type \"{}\"", *unmet.begin()));
    return Array(entries);
}

// Without a search string the stored statistics go out as they are. With one, the string is itself
// read as a form of filters and the search runs to its end, which gives the count that SearchPage
// reports as "Pending" when it stops early.
std::string Statistics(Request& request) {
    const auto query = request.form.Take("searchString");
    request.form.RefuseRest();
    if (!query) {
        Statement stored = request.database.Prepare("SELECT json FROM statistics");
        stored.Next();
        return std::string(stored.Text(0));
    }
    Search search(request.database, Form(*query));
    int count = 0;
    while (search.Next()) ++count;
    return Dump({{"count", count}});
}

// Every entry carries all its translations, so the reply is the same in every language.
std::string Nomenclators(Request& request) {
    // The code's form is checked and the result dropped.
    LanguageCode(request.form.TakeRequired("language"));
    if (request.form.TakeRequired("type") != "NOM") throw Refusal(BadRequest, "The type is not \"NOM\"");
    const auto subtypes = request.form.TakeList("subtype");
    request.form.RefuseRest();
    return Entries(request.database.Prepare("SELECT type, json FROM nomenclators ORDER BY rowid"), subtypes);
}

// The app finds structures by their English names and has the English captions translated when it shows them.
std::string Structures(Request& request) {
    LanguageCode(request.form.TakeRequired("language"));
    const auto types = request.form.TakeList("type");
    request.form.RefuseRest();
    return Entries(request.database.Prepare("SELECT type, json FROM structures ORDER BY rowid"), types);
}

std::string Record(Request& request) {
    // A system's own name is tried before the names of components. For an unknown component the
    // subquery is null, and a comparison with null finds no row.
    for (const char* condition : {"name = ?", "id = (SELECT system FROM component_names WHERE name = ?)"}) {
        Statement system =
            request.database.Prepare(fmt::format("SELECT summary, components FROM systems WHERE {}", condition));
        if (system.Bind(request.argument).Next())
            return Array({WithMember(system.Text(0), "SystemComponents", system.Text(1))});
    }
    throw Refusal(NotFound, fmt::format("There is no object named \"{}\"", request.argument));
}

std::string Sector(Request& request) {
    const auto parts = Split(request.argument, "/");
    const auto whole = [](const std::string& part) { return ParseInt(part).has_value(); };
    // "1/2/3/" splits into four parts, the last one empty. The size is tested first, as the later
    // tests reach into the first four parts.
    if (parts.size() != 4 || !parts[3].empty() || !std::all_of(parts.begin(), parts.begin() + 3, whole))
        throw Refusal(BadRequest, "A sector is three whole numbers, each followed by \"/\"");
    Statement systems =
        request.database.Prepare("SELECT summary FROM systems WHERE x = ? AND y = ? AND z = ? ORDER BY id");
    std::vector<std::string> summaries;
    // A sector without systems gives an empty array and no refusal.
    for (systems.Bind(*ParseInt(parts[0]), *ParseInt(parts[1]), *ParseInt(parts[2])); systems.Next();)
        summaries.emplace_back(systems.Text(0));
    return Array(summaries);
}

// How far a search may run on just to count. The highest id stands for the number of systems, as
// SQLite finds it without counting rows; in an empty table it is null and reads as 0.
int CountLimit(Database& database) {
    Statement systems = database.Prepare("SELECT max(id) FROM systems");
    systems.Next();
    return systems.Integer(0) <= SystemsCountedAtOnce ? CountedAtOnce : 0;
}

std::string SearchPage(Request& request) {
    const int skip = request.form.TakeInteger("skip", 0, std::numeric_limits<int>::max() - LargestPage);
    const int limit = request.form.TakeInteger("limit", 1, LargestPage);
    // The filters again as a form, which a request for the count hands back to be read like any other.
    const std::string query = request.form.Encode();
    // `skip` and `limit` must be out of the form by now, as Search refuses whatever is not a
    // filter.
    Search search(request.database, request.form);

    Statement system = request.database.Prepare("SELECT summary, bodies FROM systems WHERE id = ?");
    std::vector<std::string> hits;
    // With skip 20 and limit 10 a small catalogue is searched for up to 2000 hits, of which those
    // numbered 20 to 29 are shown; in a large one the search stops after 30.
    const int most = std::max(skip + limit, CountLimit(request.database));
    int count = 0;
    // The search stays one hit ahead of the count. A body left over after the loop means that
    // there are more hits, so the count is "Pending"; without one, the count is exact.
    auto body = search.Next();
    for (; body && count < most; body = search.Next(), ++count) {
        if (count < skip || count >= skip + limit) continue;
        system.Bind(*body / BodiesPerSystem).Next();
        hits.push_back(
            WithMember(system.Text(0), "Name", Dump(Split(system.Text(1), "\n").at(*body % BodiesPerSystem))));
    }
    return WithMember(Dump({{"query", query}, {"count", body ? Json("Pending") : Json(count)}}), "result", Array(hits));
}

std::string Translation(Request& request) {
    const std::string language = LanguageCode(request.form.TakeRequired("target"));
    const std::string text = request.form.TakeRequired("text");
    // Measured before the split, so that an oversized text is not cut up first.
    if (text.size() > MostTranslatedBytes)
        throw Refusal(ContentTooLarge, fmt::format("The texts to translate exceed {} bytes", MostTranslatedBytes));
    // "&q=one&q=two" splits into an empty part, "one" and "two". Hence the 1 added to the limit
    // and the test that the front part is empty.
    const auto texts = Split(text, "&q=");
    if (texts.size() > MostTranslatedTexts + 1)
        throw Refusal(ContentTooLarge, fmt::format("More than {} texts are to be translated", MostTranslatedTexts));
    // Names the object whose captions these are; a caption's translation does not depend on it.
    request.form.Take("name");
    request.form.RefuseRest();
    if (!texts.front().empty()) throw Refusal(BadRequest, "Each text must follow \"&q=\"");

    // Starts as an array, since a plain Json with nothing added would be written as null.
    Json pairs = Json::array();
    for (const auto& english : texts) {
        // The app would take a reply with an empty text for unreadable.
        if (english.empty()) continue;
        Json& pair = pairs.emplace_back();
        // Skipped empty texts shift the places in the reply, so each pair carries its English
        // text.
        pair["englishText"] = english;
        pair["translations"][0]["translatedText"] = request.phrases.Translate(english, language);
    }
    return Dump(pairs);
}

std::string Languages(Request& request) {
    constexpr std::pair<const char*, const char*> Offered[] = {
        {"en", "English"}, {"es", "Spanish"}, {"de", "German"}, {"fr", "French"}};
    const std::string language = LanguageCode(request.argument);
    // Starts as null; the first use of a key makes it an object, and the first push_back makes the
    // list an array.
    Json reply;
    for (const auto& [code, name] : Offered)
        reply["data"]["languages"].push_back({{"language", code}, {"name", request.phrases.Translate(name, language)}});
    return Dump(reply);
}

// A GET's path goes on with its argument. An endpoint that searches may read much of the catalogue.
struct Endpoint {
    std::string_view method;
    // A GET's is the beginning of the path, a POST's the whole of it.
    std::string_view path;
    // Returns the body of a 200 reply; a request that it cannot serve makes it throw a Refusal.
    std::string (*answer)(Request&);
    bool searches = false;
};

// No other path here begins with a GET's path, so the order of the entries does not matter. A new
// entry should keep to that.
constexpr Endpoint Endpoints[] = {
    {"POST", "/DBStatsV2", Statistics, true},    {"POST", "/Nomenclators", Nomenclators},
    {"POST", "/GalacticStructures", Structures}, {"POST", "/SearchObjects3", SearchPage, true},
    {"POST", "/StringTranslation", Translation}, {"GET", "/ObjectInfo2/", Record},
    {"GET", "/SystemsInSector2/", Sector},       {"GET", "/GoogleLanguages/", Languages},
};

// The path is matched before the method, so a GET of "/DBStatsV2" is told that it takes POST and
// not that it does not exist.
const Endpoint& FindEndpoint(std::string_view method, std::string_view path) {
    for (const auto& endpoint : Endpoints) {
        if (endpoint.method == "GET" ? !path.starts_with(endpoint.path) : path != endpoint.path) continue;
        if (method == endpoint.method) return endpoint;
        throw Refusal(MethodNotAllowed, fmt::format("{} takes {}", endpoint.path, endpoint.method));
    }
    throw Refusal(NotFound, "There is no such endpoint");
}

}  // namespace

Reply ErrorReply(int status, std::string_view reason) {
    return {status, Dump({{"error", reason}})};
}

Service::Service(std::filesystem::path catalogue, const std::filesystem::path& phraseFolder)
    : catalogue_(std::move(catalogue)) {
    const auto database = catalogue_.Borrow();
    // The loop's statement is gone before the lease gives the connection back to the pool, where a
    // later request finds it open.
    for (Statement row = database->Prepare("SELECT english, es, de, fr FROM phrases"); row.Next();)
        phrases_.Add(std::string(row.Text(0)),
                     {std::string(row.Text(1)), std::string(row.Text(2)), std::string(row.Text(3))});
    phrases_.ReadFolder(phraseFolder);
}

// An unknown endpoint counts as quick: Answer meets the same refusal and turns it into an error
// reply.
bool Service::MayTakeLong(std::string_view method, std::string_view path) const {
    try {
        return FindEndpoint(method, path).searches;
    } catch (const Refusal&) {
        return false;
    }
}

Reply Service::Answer(std::string_view method, std::string_view path, std::string_view body) const {
    try {
        const Endpoint& endpoint = FindEndpoint(method, path);
        RequireUtf8(path, "The address");
        // Declared before the request, so that it outlives the endpoint's statements and the
        // connection goes back without them, even after a throw.
        const auto database = catalogue_.Borrow();
        // "/ObjectInfo2/Sol" leaves "Sol" as the argument; a POST leaves an empty one.
        Request request{*database, phrases_, path.substr(endpoint.path.size()), Form(body)};
        return {200, endpoint.answer(request)};
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.reason);
    } catch (const std::exception& error) {
        // SQLite's own message goes to the log, and the client gets a general reason.
        Log(error.what());
        return ErrorReply(500, "The catalogue cannot be read");
    }
}

}  // namespace Zentara::Server
