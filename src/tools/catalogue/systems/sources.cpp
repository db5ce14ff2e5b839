/*
 * Reads the tables of stars, pulsars, planet hosts and planets into one list of bodies, and hands
 * these out by key. The constructor must read them in that order: hosts are matched to the stars
 * and pulsars already there, and planets are hung on hosts. Several keys may lead to the same
 * body, since the index holds positions in the list rather than bodies. Taking a body empties its
 * slot without closing the gap, so the other positions stay right. TakeRest ends the use of the
 * object, as it clears both the list and the index.
 */
#include "tools/catalogue/systems/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Zentara::Catalogue {
namespace {

// Marks a host whose planets circle both stars of a pair.
constexpr std::string_view PairMark = " (AB)";
// The host table rounds its positions; pulsars are few enough to allow more.
constexpr double SameStarDeg = 20.0 / 3600;
constexpr double SamePulsarDeg = 0.1;
// Two stars that stand close together on the sky are told apart by this, where both magnitudes are
// known.
constexpr double SameMagnitude = 0.7;
// A smaller one, like one that is not twice its error, gives no distance.
constexpr double SmallestParallaxMas = 0.1;
constexpr double MillisecondPulsarS = 0.03;

void AddName(Body& body, const std::string& name, const Vocabulary& words) {
    if (name.empty()) return;
    body.names.push_back(words.SpellOut(name));
    body.Designate(name);
}

// An empty number stays empty instead of turning into a bare "HD ", so AddName can skip it.
std::string Prefixed(std::string_view code, const std::string& number) {
    return number.empty() ? number : fmt::format("{} {}", code, number);
}

Body ReadStar(const Row& row, const Vocabulary& words) {
    Body star{.spectrum = row["spectral_type"], .direction = ReadSkyPoint(row), .constellation = row["constellation"]};
    star.hip = static_cast<int>(row.RequiredNumber("hip"));
    star.magnitude = row.Number("vmag");
    star.variability = row["variability_type"];
    star.variabilityDays = row.Number("variability_period_days");

    const double parallax = row.RequiredNumber("parallax_mas");
    // With an error of 3 mas a parallax of 5 falls short of 6 and gives no distance. With an error
    // of 2 it passes, and gives 1000 / 5 = 200 pc.
    const double least = std::max(SmallestParallaxMas, 2 * row.Number("parallax_error_mas").value_or(0));
    if (row["parallax_doubtful"].empty() && parallax >= least) {
        star.distancePc = 1000 / parallax;
        star.Offer(Quantity::ParallaxMas, parallax);
    }

    // A Greek letter is better known than a Flamsteed number, and a Latin one less.
    const std::string& bayer = row["bayer"];
    // A Latin designation is a single letter, so its first space or digit comes at position 1 and
    // the test fails. A Greek abbreviation such as "alp" has it at 3. An empty field gives npos
    // and counts as Greek, which does no harm as AddName skips empty names.
    const bool greek = bayer.find_first_of(" 0123456789") > 1;
    for (const auto& name : {row["name"], greek ? bayer : "", row["flamsteed"], greek ? "" : bayer, row["variable"],
                             row["gliese"], Prefixed("HD", row["hd"]), Prefixed("HIP", row["hip"])})
        AddName(star, name, words);
    star.Designate(Prefixed("HR", row["hr"]));
    star.Designate(Prefixed("WDS", row["wds"]));
    return star;
}

// Notes can hold several codes, and the first test that matches wins: a fast pulsar marked HE is a
// Millisecond pulsar. A missing period counts as 1 s, which is not fast.
const char* PulsarType(const Row& row) {
    const std::string& notes = row["notes"];
    if (Contains(notes, "AXP")) return "Magnetar";
    if (Contains(notes, "XINS")) return "Neutron star";
    if (Contains(notes, "RRAT")) return "Transient pulsar";
    if (row.Number("period_s").value_or(1) < MillisecondPulsarS) return "Millisecond pulsar";
    return Contains(notes, "HE") ? "High-energy pulsar" : "Pulsar";
}

Body ReadPulsar(const Row& row, const Vocabulary& words) {
    Body pulsar{.type = PulsarType(row), .direction = ReadSkyPoint(row), .constellation = row["constellation"]};
    pulsar.distancePc = row.Number("distance_pc");
    pulsar.companionDays = row.Number("binary_period_days");
    // The other common names are those of the nebulae around them.
    if (row["common_name"].ends_with("Pulsar")) AddName(pulsar, row["common_name"], words);
    // The common name was added before this one if it is the pulsar's own, so it leads the list.
    // Any other common name is still kept as a designation below.
    AddName(pulsar, row["name"], words);
    pulsar.Designate(row["common_name"]);

    const auto period = row.Number("period_s");
    // An unknown slowing becomes zero, which gives no field, as does a negative one. A period of
    // 0.033 s that grows by 4.2e-13 gives 3.2e19 * sqrt(1.386e-14), about 3.8e12 gauss.
    const double slowing = row.Number("period_derivative_s_per_s").value_or(0);
    pulsar.Offer(Quantity::SpinPeriodS, period);
    pulsar.Offer(Quantity::SpinHz, row.Number("frequency_hz"));
    // The field of the dipole that would brake the star at this rate.
    if (period && slowing > 0)
        pulsar.Offer(Quantity::FieldGauss, RoundToDigits(3.2e19 * std::sqrt(*period * slowing), 2));
    return pulsar;
}

// Zero stands for an unknown value in some rows.
std::optional<double> Positive(const Row& row, std::string_view column) {
    // Comparing an empty optional with 0.0 gives false, so a missing value also ends as nullopt.
    const auto value = row.Number(column);
    return value > 0.0 ? value : std::nullopt;
}

// Turns "Kepler-16 (AB)" into "Kepler-16", so that the planet's letter can follow the plain name.
std::string HostName(const std::string& listed) {
    return ReplaceAll(ReplaceAll(listed, PairMark, ""), " ABC", "");
}

Body ReadPlanet(const Row& row, const Vocabulary& words) {
    const std::string listed = HostName(row["host"]) + " " + row["letter"];
    // The app knows a pulsar's planet by a name that begins with the pulsar's coordinates.
    Body planet{.name = words.SpellOut(ReplaceAll(listed, "PSR ", "")), .type = "Planet"};
    planet.Designate(row["proper_name"]);
    planet.Designate(listed);
    planet.Offer(Quantity::MassJupiter, Positive(row, "mass_jup"));
    planet.Offer(Quantity::RadiusJupiter, Positive(row, "radius_jup"));
    planet.Offer(Quantity::PeriodDays, Positive(row, "period_days"));
    planet.Offer(Quantity::AxisAu, Positive(row, "semi_major_axis_au"));
    planet.Offer(Quantity::InclinationDeg, Positive(row, "inclination_deg"));
    planet.Offer(Quantity::TemperatureK, Positive(row, "equilibrium_temp_k"));
    // An empty optional is less than 1.0, so an unknown eccentricity passes and is offered as
    // empty. The test only keeps out listed values of 1 or more, which are not closed orbits.
    if (const auto eccentricity = Positive(row, "eccentricity"); eccentricity < 1.0)
        planet.Offer(Quantity::Eccentricity, eccentricity);
    return planet;
}

// Only proper names, Greek letters and Flamsteed numbers are better known than the name that a star's planets bear.
bool YieldsToHostName(const std::string& name) {
    // Only the first word counts. "HD" equals its own upper case and is no number, so "HD 201091"
    // yields, while "61 Cygni" and "Alpha Centauri" do not.
    const std::string first = name.substr(0, name.find(' '));
    return first == ToUpper(first) && !ParseInt(first);
}

void AddHostFacts(Body& star, const Row& row, const Vocabulary& words) {
    const std::string name = HostName(row["host"]);
    // The name goes in before the first one that yields to it, or at the end if none does. Names
    // ahead of it keep their order.
    star.names.insert(std::find_if(star.names.begin(), star.names.end(), YieldsToHostName), words.SpellOut(name));
    star.Designate(name);
    star.Designate(row["proper_name"]);
    for (const auto& other : row.List("alt_names")) star.Designate(other);

    // A body that already has a type, as pulsars do, takes no spectrum from the host table.
    if (star.spectrum.empty() && star.type.empty()) star.spectrum = row["spectral_type"];
    if (!star.distancePc) star.distancePc = Positive(row, "distance_pc");
    // This needs the host as listed, since HostName has removed the mark from the name used above.
    star.circumbinary = row["host"].ends_with(PairMark);
    star.Offer(Quantity::MassSol, Positive(row, "mass_sol"));
    star.Offer(Quantity::RadiusSol, Positive(row, "radius_sol"));
    star.Offer(Quantity::TemperatureK, Positive(row, "teff_k"));
}

std::map<std::string, std::vector<std::string>> ReadPlanetNotes(const std::filesystem::path& path) {
    std::map<std::string, std::vector<std::string>> notes;
    ReadTable(path, [&](const Row& row) { notes[row["planet"]] = row.List("facts"); });
    return notes;
}

}  // namespace

std::string WithoutPrimaryLetter(std::string_view name) {
    return std::string(name.ends_with(" A") ? name.substr(0, name.size() - 2) : name);
}

bool HasComponentLetter(std::string_view name) {
    return name.size() > 2 && name[name.size() - 2] == ' ' && name.back() >= 'A' && name.back() <= 'D';
}

Sources::Sources(const std::filesystem::path& data, const Vocabulary& words) {
    const auto sky = data / "sky";
    ReadTable(sky / "stars.csv", [&](const Row& row) {
        // Both keys are filed before Add, while the list's size is still the position that Add is
        // about to fill. Unlike Add, emplace keeps an existing entry, so the first star keeps a
        // key that two rows share.
        if (!row["bayer"].empty()) indexByKey_.emplace(row["bayer"], bodies_.size());
        if (!row["hd"].empty()) indexByKey_.emplace("HD " + row["hd"], bodies_.size());
        Add("HIP " + row["hip"], ReadStar(row, words));
    });
    ReadTable(sky / "pulsars.csv", [&](const Row& row) { Add(row["name"], ReadPulsar(row, words)); });
    // FindByPosition searches this list by halves, so it must be built and sorted before the first
    // host is read. Hosts added later are not in it and can be matched only by designation.
    for (std::size_t i = 0; i < bodies_.size(); ++i) byDeclination_.emplace_back(bodies_[i]->direction->dec, i);
    std::sort(byDeclination_.begin(), byDeclination_.end());
    ReadTable(sky / "exoplanet_hosts.csv", [&](const Row& row) { AddHost(row, words); });

    auto notes = ReadPlanetNotes(data / "catalogue" / "planet_notes.txt");
    ReadTable(sky / "exoplanets.csv", [&](const Row& row) {
        Body planet = ReadPlanet(row, words);
        // Planets are looked up by the host as listed, mark included, which is the key AddHost
        // files it under. A host that is missing makes Find throw.
        auto& planets = Find(row["host"]).children;
        if (std::any_of(planets.begin(), planets.end(), [&](const Body& known) { return known.name == planet.name; }))
            return;
        // Extracting uses the note up. What remains after the last row matches no planet, and is
        // reported below as an error.
        if (const auto note = notes.extract(planet.name))
            for (const auto& fact : note.mapped()) planet.ApplyFact(fact);
        planets.push_back(std::move(planet));
    });
    if (!notes.empty()) throw std::runtime_error("A note names the unknown planet " + notes.begin()->first);
}

// A key that is already filed moves to the new body. Appending to a deque leaves references to the
// earlier bodies valid.
void Sources::Add(const std::string& key, Body body) {
    indexByKey_[key] = bodies_.size();
    bodies_.emplace_back(std::move(body));
}

void Sources::AddHost(const Row& row, const Vocabulary& words) {
    Body host{.direction = ReadSkyPoint(row), .constellation = row["constellation"], .magnitude = row.Number("vmag")};
    const bool pulsar = row["host"].starts_with("PSR ");
    // Designations come first because they are exact, and the position is only tried when none is
    // known. The primary's letter is dropped before the check for companions, so "HD 142 A" may be
    // matched by position but "HD 142 B" may not.
    auto listed = FindByDesignation(row);
    // A companion stands where its primary does.
    if (!listed && (pulsar || !HasComponentLetter(WithoutPrimaryLetter(row["host"]))))
        listed = FindByPosition(host, pulsar);
    if (listed)
        indexByKey_[row["host"]] = *listed;
    else
        Add(row["host"], std::move(host));

    Body& star = Find(row["host"]);
    // The distance must be cleared after this call, which would fill it from the host row. A body
    // left without one is passed over by TakeRest.
    AddHostFacts(star, row, words);
    // Where the pulsar table has nothing, the host's position is wrong.
    if (pulsar && !listed) star.distancePc.reset();
}

std::optional<std::size_t> Sources::FindByDesignation(const Row& host) const {
    std::vector<std::string> keys = host.List("alt_names");
    // The Hipparcos number is tried first, then the host's own name, then the others in listed
    // order. The first key on file decides.
    keys.insert(keys.begin(), {"HIP " + host["hip"], host["host"]});
    for (const auto& key : keys)
        if (const auto found = indexByKey_.find(key); found != indexByKey_.end()) return found->second;
    return std::nullopt;
}

std::optional<std::size_t> Sources::FindByPosition(const Body& host, bool pulsar) const {
    const double reach = pulsar ? SamePulsarDeg : SameStarDeg;
    const DVec3 direction = GalacticDirection(*host.direction);
    std::optional<std::size_t> nearest;
    double nearestAngle = Radians(reach);
    // Two points are never closer than their declinations differ, so this band misses no
    // candidate. For a host at 10° and a reach of 0.1° it runs from 9.9° to 10.1°. Index 0 makes
    // the search start at the first body on the lower edge.
    const std::pair<double, std::size_t> lowest{host.direction->dec - reach, 0};
    for (auto at = std::lower_bound(byDeclination_.begin(), byDeclination_.end(), lowest);
         at != byDeclination_.end() && at->first <= host.direction->dec + reach; ++at) {
        const Body& other = *bodies_[at->second];
        // Only stars are given a Hipparcos number, so zero marks a pulsar. Pulsars are matched
        // with pulsars and stars with stars.
        if ((other.hip == 0) != pulsar) continue;
        if (host.magnitude && other.magnitude && std::abs(*host.magnitude - *other.magnitude) > SameMagnitude) continue;
        const double angle = AngleBetween(direction, GalacticDirection(*other.direction));
        // The limit starts at the reach and shrinks with each match, so the nearest body is left
        // at the end. Of two equally near, the first is kept.
        if (angle >= nearestAngle) continue;
        nearest = at->second;
        nearestAngle = angle;
    }
    return nearest;
}

std::size_t Sources::IndexOf(const std::string& key) const {
    const auto found = indexByKey_.find(key);
    if (found == indexByKey_.end()) throw std::runtime_error(fmt::format("no table lists \"{}\"", key));
    // The key stays on file after its body is taken, which lets this message differ from the one
    // for an unknown key.
    if (!bodies_[found->second]) throw std::runtime_error(fmt::format("\"{}\" is already in another system", key));
    return found->second;
}

Body& Sources::Find(const std::string& key) {
    return *bodies_[IndexOf(key)];
}

Body Sources::Take(const std::string& key) {
    // The emptied slot makes later calls throw under each key of this body, so it cannot end up in
    // two systems.
    return *std::exchange(bodies_[IndexOf(key)], std::nullopt);
}

std::vector<Body> Sources::TakeRest() {
    std::vector<Body> rest;
    rest.reserve(bodies_.size());
    for (auto& body : bodies_)
        if (body && body->distancePc) rest.push_back(std::move(*body));
    bodies_.clear();
    indexByKey_.clear();
    return rest;
}

}  // namespace Zentara::Catalogue
