/*
 * Builds bar and pie charts as trees of layout groups, labels and one drawn element per bar or
 * pie. The drawn elements advance their progress on each frame, and Draw scales lengths or angles
 * by it. Labels are made from the caller's template. Names placed beside their bars are gathered
 * while the rows are built and sized together at the end, because their common size depends on all
 * of them.
 */
#include "engine/ui/chart.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/motion.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace Engine {
namespace {

constexpr float GrowSeconds = 2;
constexpr float DotSize = 14;
// A name beside its bar takes no more lines than this.
constexpr int NameLines = 2;

// A drawing that comes in over GrowSeconds.
class Growing : public Element {
protected:
    float Grown() const { return EaseOut(EaseOut(progress_)); }
    void OnFrame() override { progress_ = Advance(progress_, 1, GrowSeconds); }

private:
    float progress_ = 0;
};

class Bar : public Growing {
public:
    Bar(ChartEntry entry, float share) : entry_(std::move(entry)), share_(share) {}

    void Draw(Painter& painter) override {
        constexpr float Piece = 12;
        const Rect track = GetRect().LocalRect();
        painter.Box(track, Color(0.5f, 0.55f, 0.65f, 0.2f), {.radius = FullyRound});
        // A count of zero or less shows the empty track alone.
        if (entry_.count <= 0) return;
        // Overlapping pills, from the far end back, make the colours run along the bar.
        const float thickness = track.Height();
        // Never shorter than it is thick, so that even the smallest positive count shows as a
        // round dot.
        const float length = std::max(track.Width() * share_ * Grown(), thickness);
        // With length 100 and thickness 10 the ends are 100, 88 and so on down to 16. The first
        // pill spans 68 to 100. The last one lies less than a thickness and a step from the start,
        // so its left edge is clamped to 0 and the bar has no hole there.
        for (float end = length; end >= thickness; end -= Piece) {
            const Rect piece{{std::max(end - Piece - 2 * thickness, 0.0f), 0}, {end, thickness}};
            painter.Box(piece, Lerp(entry_.from, entry_.to, end / length), {.radius = FullyRound});
        }
    }

private:
    ChartEntry entry_;
    float share_;
};

class Pie : public Growing {
public:
    Pie(std::vector<ChartEntry> entries, double total, PieStyle style)
        : entries_(std::move(entries)), total_(total), style_(style) {}

    void Draw(Painter& painter) override {
        float start = 0;
        for (const ChartEntry& entry : entries_) {
            // Negative counts take no angle. The division relies on AddPieChart, which makes no
            // Pie unless the total is positive.
            const auto sweep = static_cast<float>(360 * Grown() * std::max(entry.count, 0) / total_);
            // At most a third of the slice, so that a thin one does not vanish: with gapDegrees 2
            // a sweep of 3 loses 1 and keeps 2.
            const float gap = entries_.size() > 1 ? std::min(style_.gapDegrees, sweep / 3) : 0;
            const float middle = Radians(start + sweep / 2);
            // Angle 0 points along negative y and 90 degrees along positive x. A single entry
            // stays in the centre, as it has no neighbour to part from.
            const Vec2 outwards = entries_.size() > 1 ? Vec2(std::sin(middle), -std::cos(middle)) : Vec2(0);
            DrawSlice(painter, entry, GetRect().LocalRect().Center() + style_.extrusion * outwards, start + gap / 2,
                      sweep - gap);
            // Advances by the full sweep, not the drawn one, so the gaps do not shift the slices
            // that follow.
            start += sweep;
        }
    }

private:
    // Rings that overlap a little, from the inner colour to the outer.
    void DrawSlice(Painter& painter, const ChartEntry& entry, Vec2 center, float start, float sweep) const {
        constexpr int Rings = 8;
        if (sweep <= 0) return;
        for (int ring = 0; ring < Rings; ++ring) {
            const float inner = Lerp(style_.hole, 1.0f, static_cast<float>(ring) / Rings);
            // The 1.4 makes each ring reach into the next, which hides seams. With a hole of 0.6
            // the first ring covers 0.6 to 0.67 of the radius and the second starts at 0.65.
            const float outer = Lerp(style_.hole, 1.0f, (static_cast<float>(ring) + 1.4f) / Rings);
            // The weight of `from` rises from 0.35 at the innermost ring to 1 at the outermost.
            const Color color = Lerp(entry.to, entry.from, 0.35f + 0.65f * static_cast<float>(ring) / (Rings - 1));
            painter.Arc(center, inner * style_.radius, outer * style_.radius, start, sweep, color);
        }
    }

    std::vector<ChartEntry> entries_;
    double total_;
    PieStyle style_;
};

// With a narrow blank between the thousands.
std::string GroupedDigits(long long number) {
    std::string text = std::to_string(number);
    // Works from the right, so an insertion does not move the places still to come: 1234567 gets
    // blanks at 4 and then at 1. The bound of 1 for negative numbers keeps a blank from following
    // the sign in -123.
    for (auto at = std::ssize(text) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, "\u202F");
    return text;
}

Object& AddGroup(Object& parent, const char* name, Direction direction, float spacing) {
    Object& group = RectOf(parent.AddChild(name)).Owner();
    group.Add<LayoutGroup>(direction, LayoutStyle{.spacing = spacing});
    return group;
}

Text& AddText(Object& parent, const Template& label, const std::string& content, float size) {
    // The template has to yield an object that carries a Text.
    Text& text = label(parent).Get<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    return text;
}

// Takes a fraction: 0.256 with one digit gives 25.6. Each share is rounded by itself, so three
// equal ones without digits show 33 each and add up to 99.
std::string Percent(double share, int fractionDigits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(fractionDigits) << 100 * share << "\u202F%";
    return text.str();
}

void AddLegendRow(Object& chart, const ChartEntry& entry, double total, const Template& label, const PieStyle& style) {
    constexpr float LegendSize = 13;
    Object& row = AddGroup(chart, "Legend", Direction::Row, 10);
    Object& dot = RectOf(row.AddChild("Dot")).Place(Placement::At(Anchor::Center, {}, Vec2{DotSize})).Owner();
    Image& image = dot.Add<Image>();
    image.color = entry.from;
    image.box.radius = FullyRound;
    RectOf(AddText(row, label, entry.name, LegendSize)).SetHints({.grow = 1});
    AddText(row, label, Percent(std::max(entry.count, 0) / total, style.fractionDigits), LegendSize);
    AddText(row, label, GroupedDigits(entry.count), LegendSize).SetBold(true);
}

Object& AddBar(Object& parent, const ChartEntry& entry, float share, const BarStyle& style) {
    Object& bar = RectOf(parent.AddChild("Bar")).SetHints({.height = style.barSize, .grow = 1}).Owner();
    bar.Add<Bar>(entry, share);
    return bar;
}

// Its name and count on a line over the bar.
void AddStackedCategory(Object& chart, const ChartEntry& entry, float share, const Template& label,
                        const BarStyle& style) {
    Object& category = AddGroup(chart, "Category", Direction::Column, 3);
    Object& labels = AddGroup(category, "Labels", Direction::Row, style.countGap);
    RectOf(AddText(labels, label, entry.name, style.nameSize)).SetHints({.grow = 1});
    AddText(labels, label, GroupedDigits(entry.count), style.countSize).SetBold(true);
    AddBar(category, entry, share, style);
}

// Borrowed pointers to texts that live in the chart's tree, needed only until AlignLabels has run.
// Stacked categories add nothing here.
struct Labels {
    std::vector<Text*> names, counts;
};

// Its name in a column before the bar, and its count after it.
void AddCategoryBeside(Object& chart, const ChartEntry& entry, float share, const Template& label,
                       const BarStyle& style, Labels& labels) {
    Object& category = AddGroup(chart, "Category", Direction::Row, style.countGap);
    Text& name = AddText(category, label, entry.name, style.nameSize);
    name.SetAlign(Align::End);
    AddBar(category, entry, share, style);
    Text& count = AddText(category, label, GroupedDigits(entry.count), style.countSize);
    count.SetBold(true);
    count.SetAlign(Align::End);
    labels.names.push_back(&name);
    labels.counts.push_back(&count);
}

// At the least size the label may take, so that no word of it has to be split.
float WidestWord(const Text& text) {
    const TextStyle& style = text.Style();
    float widest = 0;
    for (const std::string& word : Split(text.GetText(), " ")) {
        const ShapedText shaped(word, style.bold ? Typeface::Bold : Typeface::Regular);
        widest = std::max(widest, shaped.Wrap(Unbounded).front().width);
    }
    // The measured width counts per unit of font size. A word of width 5 at minSize 10 with 4 of
    // padding needs 54. A minSize of 0 means the label does not shrink, so its full size counts.
    return widest * (style.minSize > 0 ? style.minSize : style.size) + style.padding.Total().x;
}

// The largest size, down to the least the label may take, at which it fits the width in two lines or fewer.
float SizeToFit(Text& text, float width) {
    const TextStyle& style = text.Style();
    // Padding is taken off first, because only the rest of the width is left for the text.
    return FitText(text.Shaped(), {style.size, style.minSize, NameLines}, width - style.padding.Total().x).size;
}

// The names take the column's width, or more where a word needs it, and all are set in the size that the longest
// needs; the counts share the width of the widest, so that every bar has the same length to fill.
void AlignLabels(const Labels& labels, float nameWidth) {
    // The width has to be final before any size is fitted to it: one long word widens the column
    // for all names.
    for (const Text* name : labels.names) nameWidth = std::max(nameWidth, WidestWord(*name));
    float size = Unbounded;
    // Names that fit at 14, 11 and 13 all get 11. This loop ends before any style is changed,
    // since SizeToFit reads the size range that the next loop overwrites.
    for (Text* name : labels.names) size = std::min(size, SizeToFit(*name, nameWidth));
    for (Text* name : labels.names) {
        TextStyle style = name->Style();
        // With both limits equal, a label cannot shrink further on its own and fall out of step
        // with the others.
        style.size = style.minSize = size;
        style.maxLines = NameLines;
        name->SetStyle(style);
        RectOf(*name).SetHints({.width = nameWidth});
    }
    float widest = 0;
    for (Text* count : labels.counts) widest = std::max(widest, count->PreferredWidth());
    for (Text* count : labels.counts) RectOf(*count).SetHints({.width = widest});
}

}  // namespace

Object& AddBarChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const BarStyle& style) {
    Object& chart = AddGroup(parent, "BarChart", Direction::Column, style.barGap);
    // Without entries the caller still gets a valid group, but one without padding or a minimum
    // height.
    if (entries.empty()) return chart;
    chart.Get<LayoutGroup>().EditStyle().padding = style.padding;
    RectOf(chart).SetHints({.minHeight = style.height});
    // Starting one above the minimum keeps the divisor below from being zero when no count exceeds
    // minValue.
    double most = style.minValue + 1;
    for (const ChartEntry& entry : entries) most = std::max<double>(most, entry.count);
    Labels beside;
    for (const ChartEntry& entry : entries) {
        // The largest count fills its track: with minValue 0, counts of 5 and 20 give 0.25 and 1.
        // Counts below minValue are held at 0.
        const float share =
            std::max(static_cast<float>((entry.count - style.minValue) / (most - style.minValue)), 0.0f);
        if (style.nameWidth > 0)
            AddCategoryBeside(chart, entry, share, label, style, beside);
        else
            AddStackedCategory(chart, entry, share, label, style);
    }
    // Runs after the loop because it needs every label. For stacked categories the lists are empty
    // and it does nothing.
    AlignLabels(beside, style.nameWidth);
    return chart;
}

Object& AddPieChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const PieStyle& style) {
    Object& chart = AddGroup(parent, "PieChart", Direction::Column, style.lineSpacing);
    double total = 0;
    // Uses the same clamp as the slices and the legend's percentages, so that the full-grown
    // sweeps add up to 360 degrees.
    for (const ChartEntry& entry : entries) total += std::max(entry.count, 0);
    if (total <= 0) return chart;
    RectOf(chart).SetHints({.minHeight = style.height});
    // Leaves room for slices pushed outwards on both sides: radius 80 and extrusion 4 give 2 * 84
    // + 16 = 184.
    const float size = 2 * (style.radius + style.extrusion) + 16;
    RectOf(chart.AddChild("Pie")).SetHints({.height = size}).Owner().Add<Pie>(entries, total, style);
    for (const ChartEntry& entry : entries) AddLegendRow(chart, entry, total, label, style);
    return chart;
}

}  // namespace Engine
