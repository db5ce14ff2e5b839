/*
 * Turns the fields of a search form into one SQL statement over a full-text index and walks
 * through its hits, one body per system. Names, kinds and classes become index terms in
 * Conditions, where alternatives form a group and all groups must hold. A range of a measure is
 * applied twice, as coarse band tags in the index and as an exact test on the measures table,
 * while distance limits the body ids. The hits come in rising order of id, which Next needs to
 * skip further bodies of a system.
 */
#include "server/service/search.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "server/storage/schema.h"
#include "server/storage/search_terms.h"

namespace Zentara::Server {
namespace {

using namespace Engine;
using namespace Storage;

constexpr std::size_t LongestName = 200;
constexpr int MostCompletions = 64;
constexpr double Infinity = std::numeric_limits<double>::infinity();
// A tag that no entry has.
constexpr const char* Nothing = "0nothing";

// The list fields, of whose values a hit has at least one.
constexpr std::pair<const char*, Facet> ListFilters[] = {
    {"spTypes", Facet::SpectralType},
    {"systemType", Facet::SystemType},
    {"componentType", Facet::ComponentType},
    {"planetClass", Facet::PlanetClass},
    {"planetType", Facet::PlanetType},
    {"giantType", Facet::GiantType},
    {"terrestrialType", Facet::TerrestrialType},
    {"zoneClass", Facet::Zone},
    {"compositionClass", Facet::Composition},
    {"atmosphereClass", Facet::Atmosphere},
    {"habitableClass", Facet::Habitability},
};

// Both ends are included.
struct Range {
    double least = -Infinity;
    double most = Infinity;
};

// What a body's index entry must hold. Only search words and tags go in, which are letters and digits,
// so no request can write the index's query language either.
class Conditions {
public:
    // No choices means no condition, so a caller that wants no hits must pass Nothing. The choices
    // a and b, followed by c, give "(a OR b) AND (c)".
    void RequireAny(const std::vector<std::string>& choices) {
        if (!choices.empty()) all_.push_back("(" + Join(choices, " OR ") + ")");
    }
    std::string Expression() const { return all_.empty() ? NameBreak : Join(all_, " AND "); }

private:
    std::vector<std::string> all_;
};

// The limit counts bytes before trimming, so 201 spaces are refused too. A missing field gives an
// empty text.
std::string TakeText(Form& form, const std::string& field) {
    const std::string text = form.Take(field).value_or("");
    if (text.size() > LongestName) throw Refusal(BadRequest, fmt::format("\"{}\" is too long", field));
    return std::string(Trim(text));
}

// One end alone leaves the other open: only "distanceMin" at 5 gives 5 to infinity. No range at
// all is told apart from an open one, so that the caller can leave out the test.
std::optional<Range> TakeRange(Form& form, const std::string& stem) {
    const auto least = form.TakeNumber(stem + "Min");
    const auto most = form.TakeNumber(stem + "Max");
    if (!least && !most) return std::nullopt;
    return Range{least.value_or(-Infinity), most.value_or(Infinity)};
}

// Any kind of star will do for a request that lists several, but every other kind must be there: a search for
// "NeutronStar" and "Planet" wants pulsar planets.
void RequireKinds(Conditions& conditions, const std::vector<std::string>& kinds) {
    // "Star", "VariableStar" and "Planet" together ask for the planet tag and for either of the
    // two star tags.
    std::vector<std::string> stars;
    for (const auto& kind : kinds) {
        if (kind == "Star" || kind == "VariableStar" || kind == "EnvelopedStar")
            stars.push_back(Tag(Facet::Kind, kind));
        else
            conditions.RequireAny({Tag(Facet::Kind, kind)});
    }
    conditions.RequireAny(stars);
}

// The app sends both fields when it means all within the borders.
void RequireConstellation(Conditions& conditions, Form& form) {
    std::vector<std::string> choices;
    if (const auto name = TakeText(form, "constellation"); !name.empty()) choices.push_back(Tag(Facet::Figure, name));
    if (const auto name = TakeText(form, "extConst"); !name.empty()) choices.push_back(Tag(Facet::Constellation, name));
    conditions.RequireAny(choices);
}

std::vector<std::string> Completions(Database& database, const std::string& word) {
    std::vector<std::string> words{word};
    if (!CanBeCompleted(word)) return words;
    // In ASCII "{" comes right after "z", so for words of lower-case letters and digits the bounds
    // enclose just the longer words with this beginning: "sirius" lies between "sir" and "sir{".
    // The word itself is already in the list, which thus has at most 65 entries.
    Statement longer = database.Prepare("SELECT word FROM words WHERE word > ? AND word < ? LIMIT ?");
    for (longer.Bind(word, word + '{', MostCompletions); longer.Next();) words.emplace_back(longer.Text(0));
    return words;
}

std::string Phrase(const std::vector<std::string>& words) {
    return '"' + Join(words, " ") + '"';
}

// Next to each other in one name, in any order.
std::string Neighbours(const std::vector<std::string>& words) {
    // NEAR takes the most words that may stand between the first and the last. Three words allow
    // one between, which must be the third, and two allow none. A single word is handled apart,
    // since its size minus 2 would wrap around.
    return words.size() < 2 ? Phrase(words) : fmt::format("NEAR({}, {})", Join(words, " "), words.size() - 2);
}

// In whatever order words of letters stand together, the first is next to one of the others.
std::string WithPairs(const std::vector<std::string>& words, const std::string& match) {
    // For the words a, b and c, the pair tags of a with b and of a with c are joined by OR and set
    // before the match. They can only narrow it. A single word has no pair, and a number among the
    // words leaves the match as it was.
    if (words.size() < 2 || std::any_of(words.begin(), words.end(), IsNumber)) return match;
    std::vector<std::string> pairs;
    for (std::size_t i = 1; i < words.size(); ++i) pairs.push_back(PairTag(words[0], words[i]));
    return fmt::format("(({}) AND {})", Join(pairs, " OR "), match);
}

void RequireName(Conditions& conditions, Database& database, const std::string& name) {
    if (name.empty()) return;
    std::vector<std::string> words = SearchWords(name);
    // A name of which no search word is left finds nothing; an empty list would drop the condition
    // and find everything.
    if (words.empty()) return conditions.RequireAny({Nothing});
    std::vector<std::string> choices;
    // Only the last word is completed, as it may be half typed. Each completion takes its place in
    // turn and makes one alternative of the whole name.
    for (const auto& last : Completions(database, words.back())) {
        words.back() = last;
        // The app cuts long names, and their closing quote with them.
        choices.push_back(WithPairs(words, name.starts_with('"') ? Phrase(words) : Neighbours(words)));
    }
    conditions.RequireAny(choices);
}

void RequireDesignation(Conditions& conditions, Form& form) {
    const std::string whole = TakeText(form, "catalog") + " " + TakeText(form, "designation");
    // Both fields are empty when only the joining space is left.
    if (whole == " ") return;
    const auto words = SearchWords(whole);
    // Unlike a name, a designation must match as a phrase in its own order, and its last word is
    // not completed.
    conditions.RequireAny({words.empty() ? Nothing : WithPairs(words, Phrase(words))});
}

void RequireBands(Conditions& conditions, const char* measure, Range range) {
    // Nothing keeps the list from being empty when the range is upside down and the loop adds no
    // band; RequireAny would otherwise ignore the range. Bands 3 to 5 give Nothing and three tags.
    // An open end reaches BandOf as an infinity, for which it must give a usable band number.
    std::vector<std::string> bands{Nothing};
    for (int band = BandOf(range.least); band <= BandOf(range.most); ++band) bands.push_back(BandTag(measure, band));
    conditions.RequireAny(bands);
}

// The first and last body id of the systems within a range of distances.
std::pair<std::int64_t, std::int64_t> BodyIds(Database& database, Range distancePc) {
    Statement first = database.Prepare("SELECT id FROM systems WHERE distance >= ? ORDER BY distance, id LIMIT 1");
    Statement last =
        database.Prepare("SELECT id FROM systems WHERE distance <= ? ORDER BY distance DESC, id DESC LIMIT 1");
    // An id range stands for a distance range only if system ids rise with distance. With 100
    // bodies per system, systems 10 to 12 would give 1000 to 1299. A range that falls between
    // systems 10 and 11 gives 1100 to 1099, which is as empty as the 0 to -1 returned here.
    if (!first.Bind(distancePc.least).Next() || !last.Bind(distancePc.most).Next()) return {0, -1};
    return {first.Integer(0) * BodiesPerSystem, (last.Integer(0) + 1) * BodiesPerSystem - 1};
}

// Takes only the fields that become index terms; the distance and the measures stay in the form
// for Prepare.
Conditions TakeConditions(Database& database, Form& form) {
    Conditions conditions;
    RequireName(conditions, database, TakeText(form, "name"));
    RequireDesignation(conditions, form);
    RequireKinds(conditions, form.TakeList("sysSummary"));
    RequireConstellation(conditions, form);
    for (const auto& [field, facet] : ListFilters) {
        std::vector<std::string> tags;
        for (const auto& value : form.TakeList(field)) tags.push_back(Tag(facet, value));
        conditions.RequireAny(tags);
    }
    return conditions;
}

Statement Prepare(Database& database, Form& form) {
    Conditions conditions = TakeConditions(database, form);
    const auto ids = BodyIds(database, TakeRange(form, "distance").value_or(Range{}));
    std::string exactTests;
    std::vector<Range> ranges;
    for (const char* measure : Measures) {
        const auto range = TakeRange(form, measure);
        if (!range) continue;
        // The bands at both ends may also hold values outside the range, which the exact test then
        // removes.
        RequireBands(conditions, measure, *range);
        exactTests += fmt::format(" AND {} BETWEEN ? AND ?", measure);
        ranges.push_back(*range);
    }
    // Has to follow the last Take, or known fields would be refused as unknown.
    form.RefuseRest();

    // CROSS JOIN makes SQLite go through the index hits first and look up the measures of each.
    // The table is joined only when a range needs it.
    Statement rows = database.Prepare(
        fmt::format("SELECT search.rowid FROM search {} WHERE search MATCH ? AND search.rowid BETWEEN ? AND ? {} ORDER "
                    "BY search.rowid",
                    ranges.empty() ? "" : "CROSS JOIN measures ON measures.id = search.rowid", exactTests));
    rows.Bind(conditions.Expression(), ids.first, ids.second);
    // The values must follow in the order in which the loop above added their placeholders, least
    // before most.
    for (const Range range : ranges) {
        rows.BindNext(range.least);
        rows.BindNext(range.most);
    }
    return rows;
}

}  // namespace

// The form comes by value because Prepare empties it.
Search::Search(Database& database, Form filters) : rows_(Prepare(database, filters)) {}

std::optional<std::int64_t> Search::Next() {
    while (!ended_ && rows_.Next()) {
        const std::int64_t body = rows_.Integer(0);
        // Bodies of one system have neighbouring ids: with 100 per system, 1007 after 1000 is
        // skipped and 1100 is the next hit. The body returned is thus the matching one with the
        // lowest id.
        if (body / BodiesPerSystem == lastSystem_) continue;
        lastSystem_ = body / BodiesPerSystem;
        return body;
    }
    // Remembered because stepping a finished SQLite statement again can start it over; later calls
    // return nothing at once.
    ended_ = true;
    return std::nullopt;
}

}  // namespace Zentara::Server
