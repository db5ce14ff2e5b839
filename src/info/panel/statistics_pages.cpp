/*
 * Chooses which statistics suit an object and turns them into data and styles for the chart kit.
 * StatisticsPages() picks from a fixed set of page tables by the object's own types and by the
 * components that bear the current name, and ties each page to the form for the screen's
 * orientation. When a page is to be shown, ChartEntries() reads its rows, names and colours them,
 * and the style functions scale the form's sizes to the canvas. The page tables hold addresses of
 * the catalogue's lists rather than their contents, so rows loaded later are still seen.
 */
#include "info/panel/statistics_pages.h"

#include <algorithm>

#include "core/globals/common_globals.h"
#include "core/records/body_kinds.h"
#include "engine/base/strings.h"
#include "info/panel/terms.h"

namespace Zentara {
namespace {

namespace OS = OtherString;
using G = CommonGlobals;
constexpr ChartKind Bars = ChartKind::Bars, Pie = ChartKind::Pie, NeutronStarPie = ChartKind::NeutronStarPie;

// The forms' sizes are those of a screen twice as dense as the canvas.
constexpr float Density = 0.5f;
// These are multiplied by Density before use: a PieRadius of 200 becomes 100.
constexpr float NameSize = 26, CountSize = 30, CountSeparation = 65, BarSize = 40, BarHeight = 400, PieHeight = 600;
constexpr float PieRadius = 200, PieExtrusion = 7, NeutronStarExtrusion = 50, NeutronStarSpacing = 5,
                PieLineSpacing = 29;

// P is for portrait and L for landscape. The values follow the order of BarForm's fields: in
// WideP, -150 is the separation, 1.2 the scale, then 0, 200 and 0 are the left, top and bottom
// paddings.
constexpr BarForm WideP{-150, 1.2f, 0, 200, 0, true, -50000}, WideL{-150, 1.5f, 0, 0, 0, false, -50000},
    VariableP{-300, 1.1f, 400, 0, 0, true, -1000}, VariableL{-300, 1.5f, 480, 0, 1450, true, -1000},
    StarsP{-300, 1, 300, 0, 0, true, -50000}, StarsL{-300, 1.5f, 300, 50, 880, true, -50000},
    SpectralP{-80, 1.2f, 300, 250, 0, true, -100000}, SpectralL{-80, 1.5f, 230, 350, 680, true, -100000};

// The two types are looked up at each call, and the translation is sought among them alone.
std::string ClusterName(const std::string& type) {
    return G::GetNomenclatorTranslation(
        RecordList<DefaultInfo>{G::GetSimbadType("Globular Cluster"), G::GetSimbadType("Open Cluster")}, type);
}

std::string MagnetarName(const std::string& type) {
    return G::GetNomenclatorTranslation(
        RecordList<DefaultInfo>{G::GetSimbadType("Magnetar"), G::GetSimbadType("Soft Gamma Repeater")}, type);
}

// A bar page needs both forms, while a pie page leaves them null: ShowChart() tells the two apart
// by the form, not by the kind.
constexpr StatisticsPage SystemTypes{OS::SystemType, Bars, &G::SystemTypes, Through<G::systemTypes>, &WideP, &WideL};
constexpr StatisticsPage Clusters{OS::Type, Pie, &G::Clusters, ClusterName};
constexpr StatisticsPage InterstellarGas{OS::Type, Pie, &G::InterstellarGas, Through<G::galacticStructures>};
constexpr StatisticsPage Magnetars{OS::MagnetarChart, Pie, &G::MagnetarTypes, MagnetarName};
constexpr StatisticsPage PlanetClasses{OS::PlanetClassChart, Pie, &G::Planets, Through<G::planetClasses>};
constexpr StatisticsPage Disks{OS::DiskChart, Pie, &G::CircumstellarDisks, Through<G::diskTypes>};
// Its own kind gives this pie wider gaps and a deeper extrusion in PieStyleOf().
constexpr StatisticsPage NeutronStars{OS::NeutronStarChart, NeutronStarPie, &G::NeutronStarTypes,
                                      Through<G::pulsarTypes>};
constexpr StatisticsPage StellarObjects{OS::Type, Bars, &G::StellarObjects, Through<G::simbadTypes>, &WideP, &WideL};
constexpr StatisticsPage YoungStars{OS::YoungStarChart, Pie, &G::EnvelopedStarTypes, Through<G::simbadTypes>};
constexpr StatisticsPage VariableStars{OS::VariableStarChart,   Bars,       &G::VariableStarTypes,
                                       Through<G::simbadTypes>, &VariableP, &VariableL};
constexpr StatisticsPage StarTypes{OS::StarChart, Bars, &G::StarTypes, Through<G::simbadTypes>, &StarsP, &StarsL};
constexpr StatisticsPage SpectralTypes{OS::SpectralType,          Bars,       &G::SpTypes,
                                       Through<G::spectralInfos>, &SpectralP, &SpectralL};

// The first test that holds decides, so the order matters for a body that would pass several. The
// "planet" test takes any type that contains the word, in upper or lower case, such as "Dwarf
// Planet". A body that fits no test gets no page here.
std::vector<StatisticsPage> PagesOfKind(const SystemComponent& c) {
    if (IsMagnetar(c)) return {Magnetars};
    if (Contains(ToLower(c.TYPE), "planet")) return {PlanetClasses};
    if (IsSubStellar(c)) return {Disks};
    if (IsPulsar(c)) return {NeutronStars};
    if (IsEnvelopedStar(c)) return {StellarObjects, YoungStars};
    const NullableString kind = G::CheckComponentType(c.TYPE);
    if (kind == "Variable") return {StellarObjects, VariableStars};
    if (kind == "Star") return {StellarObjects, StarTypes};
    return {};
}

// Goes through the whole tree without stopping at a match, so each component with the current name
// adds its pages. The spectral page depends only on BASE1, and may come even where PagesOfKind()
// gives nothing.
void StatisticsComponentParse(const RecordList<SystemComponent>& components, const std::string& currentObject,
                              std::vector<StatisticsPage>& pages) {
    for (const auto& component : components) {
        if (!IsMassCenter(*component) && component->NAME == currentObject) {
            for (const StatisticsPage& page : PagesOfKind(*component)) pages.push_back(page);
            if (!component->BASE1.empty()) pages.push_back(SpectralTypes);
        }
        StatisticsComponentParse(component->CHILDREN, currentObject, pages);
    }
}

// From green through red to violet, and round again after seven rows.
std::pair<Color, Color> GradientColors(std::size_t row) {
    // Row 0 has hue 0.25 and row 3 has 0.01. From row 4 on the hue is below zero: 0.25 - 0.32 =
    // -0.07, the same place on the colour circle as 0.93. Row 7 starts again at 0.25.
    const float hue = 0.25f - 0.08f * static_cast<float>(row % 7);
    const float saturation = static_cast<float>(Random().Range(60, 100)) / 100;
    const float value = static_cast<float>(Random().Range(80, 100)) / 100;
    // The second colour lies one step further, at the hue where the next row begins, so the
    // gradients run on from row to row within a round.
    return {Color::FromHsv(hue, saturation, value), Color::FromHsv(hue - 0.08f, saturation, value)};
}

// Nothing is returned for a code outside the table, and the caller then keeps its gradient
// colours.
std::optional<std::pair<Color, Color>> SpectralColors(const std::string& code) {
    using namespace Colors;
    constexpr Color Orange = Color::Rgb(0xFFA500);
    static const std::map<std::string, std::pair<Color, Color>> colors = {
        {"O", {Blue, Blue}},
        {"W", {Blue, Blue}},
        {"LBV", {Blue, Blue}},
        {"B", {Cyan, Cyan}},
        {"OB", {Cyan, Cyan}},
        {"A", {White, Cyan}},
        {"F", {White, Yellow}},
        {"G", {Yellow, Yellow}},
        {"K", {Orange, Orange}},
        {"M", {Red, Red}},
        {"L/T/Y", {Magenta, Magenta}},
        {"D", {White, Cyan}},
        {"C", {Color::Rgb(0xff4e07), Color::Rgb(0xff7742)}},
        {"S", {Color::Rgb(0xe56b14), Color::Rgb(0xe57f37)}},
        {"MS/SC", {Color::Rgb(0xd36352), Color::Rgb(0xce3300)}},
        {"UKN", {Green, Green}}};
    const auto found = colors.find(code);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

// Half a bar's thickness: with a scale of 1.2 it is 40 * 0.5 * 1.2 / 2 = 12.
float BarGap(const BarForm& form) {
    return BarSize * Density * form.scale / 2;
}

// The forms' paddings place a turned chart in a box far larger than its bars, which ours, as large as its bars, does
// not need: each only keeps the bars apart from what stands beside them, and no further than from each other.
float Separation(int padding, const BarForm& form) {
    // WideP's top padding of 200 would be 100 on the canvas, but its gap of 12 is smaller and
    // wins. A padding of 0 stays 0.
    return std::min(padding * Density, BarGap(form));
}

}  // namespace

std::vector<ChosenPage> StatisticsPages(const ObjectInfo& object, const std::string& currentObject, bool landscape) {
    std::vector<StatisticsPage> pages;
    // The order in which pages are added is the order in which ShowChart() steps through them: the
    // system's type, the object's type, then those of the component.
    if (!object.SYSTEMTYPE.IsAbsent()) pages.push_back(SystemTypes);
    if (!object.TYPE.IsAbsent() && object.TYPE != "Satellite Galaxy" && object.TYPE != "Region") {
        pages.push_back(object.TYPE == "Globular cluster" || object.TYPE == "Open cluster" ? Clusters
                                                                                           : InterstellarGas);
    }
    StatisticsComponentParse(object.COMPONENT, currentObject, pages);
    // The orientation is stored with the form, so that BarStyleOf() later places the names to
    // match the form even if the screen has been turned since.
    std::vector<ChosenPage> chosen;
    for (const StatisticsPage& page : pages)
        chosen.push_back({page, landscape ? page.landscape : page.portrait, landscape});
    return chosen;
}

std::vector<ChartEntry> ChartEntries(const StatisticsPage& page) {
    std::vector<ChartEntry> entries;
    for (const auto& row : *page.rows) {
        // The number of entries made so far is the index of this row. Saturation and value are
        // drawn at random, so the shades differ between showings.
        auto colors = GradientColors(entries.size());
        // Only bar charts look for spectral colours; a row whose type is not a spectral code keeps
        // its gradient.
        if (page.kind == Bars) colors = SpectralColors(row->TYPE).value_or(colors);
        // Both spellings of an unknown type get the common label and bypass the page's
        // translation.
        const bool unknown = row->TYPE == "Unknown" || row->TYPE == "UKN";
        entries.push_back({unknown ? G::Other(OS::UnknownSpectralClass) : page.translate(row->TYPE), row->COUNT,
                           colors.first, colors.second});
    }
    return entries;
}

// The forms give the separation as a negative number, hence the minus sign. For StarsL the scale
// is 0.5 * 1.5 = 0.75, so the names get a width of 300 * 0.75 = 225. In portrait they take no
// width beside the bars.
BarStyle BarStyleOf(const BarForm& form, bool landscape) {
    const float scale = Density * form.scale;
    BarStyle style{.nameSize = NameSize * scale,
                   .countSize = CountSize * scale,
                   .nameWidth = landscape ? -form.Separation * scale : 0,
                   .countGap = CountSeparation * scale,
                   .barSize = BarSize * scale,
                   .barGap = BarGap(form),
                   .minValue = form.minValue,
                   .height = BarHeight * Density};
    // The forms are those of a chart turned a quarter to the right, so that its bars run across: its left padding
    // stands above the bars, and its top one after them.
    if (form.isVLG)
        style.padding = {.top = Separation(form.leftPadding, form), .right = Separation(form.topPadding, form)};
    return style;
}

// The neutron star pie is extruded by 25 with gaps of 5 degrees, the others by 3.5 with gaps of 1.
PieStyle PieStyleOf(ChartKind kind) {
    const bool neutronStars = kind == NeutronStarPie;
    return {.radius = PieRadius * Density,
            .extrusion = (neutronStars ? NeutronStarExtrusion : PieExtrusion) * Density,
            .gapDegrees = neutronStars ? NeutronStarSpacing : 1,
            .lineSpacing = PieLineSpacing * Density,
            .fractionDigits = 2,
            .height = PieHeight * Density};
}

// Unlike the left and top paddings, this one applies whether or not isVLG is set. SpectralL's 680
// would be 340, and is held to the bar gap of 15.
float BottomPaddingOf(const BarForm& form) {
    return Separation(form.bottomPadding, form);
}

}  // namespace Zentara
