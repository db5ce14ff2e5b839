#include "engine/ui/chart.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_group.h"
#include "engine/ui/motion.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float GrowSeconds = 2;
constexpr float BarHeight = 10, PieSize = 230, DotSize = 14;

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
        if (entry_.count <= 0) return;
        // Overlapping pills, from the far end back, make the colours run along the bar.
        const float length = std::max(track.Width() * share_ * Grown(), BarHeight);
        for (float end = length; end >= BarHeight; end -= Piece) {
            const Rect piece{{std::max(end - Piece - 2 * BarHeight, 0.0f), 0}, {end, track.Height()}};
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
            const auto sweep = static_cast<float>(360 * Grown() * std::max(entry.count, 0) / total_);
            const float gap = entries_.size() > 1 ? std::min(style_.gapDegrees, sweep / 3) : 0;
            DrawSlice(painter, entry, start + gap / 2, sweep - gap);
            start += sweep;
        }
    }

private:
    // Rings that overlap a little, from the inner colour to the outer.
    void DrawSlice(Painter& painter, const ChartEntry& entry, float start, float sweep) const {
        constexpr int Rings = 8;
        if (sweep <= 0) return;
        for (int ring = 0; ring < Rings; ++ring) {
            const float inner = Lerp(style_.hole, 1.0f, static_cast<float>(ring) / Rings);
            const float outer = Lerp(style_.hole, 1.0f, (static_cast<float>(ring) + 1.4f) / Rings);
            const Color color = Lerp(entry.to, entry.from, 0.35f + 0.65f * static_cast<float>(ring) / (Rings - 1));
            painter.Arc(GetRect().LocalRect().Center(), inner * PieSize / 2, outer * PieSize / 2, start, sweep, color);
        }
    }

    std::vector<ChartEntry> entries_;
    double total_;
    PieStyle style_;
};

// With a narrow blank between the thousands.
std::string GroupedDigits(long long number) {
    std::string text = std::to_string(number);
    for (auto at = std::ssize(text) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, "\u202F");
    return text;
}

Object& AddGroup(Object& parent, const char* name, Direction direction, float spacing) {
    Object& group = RectOf(parent.AddChild(name)).Owner();
    group.Add<LayoutGroup>(direction, LayoutStyle{.spacing = spacing});
    return group;
}

Text& AddText(Object& parent, const Template& label, const std::string& content) {
    Text& text = label(parent).Get<Text>();
    text.SetText(content);
    return text;
}

void AddNameAndCount(Object& row, const ChartEntry& entry, const Template& label) {
    RectOf(AddText(row, label, entry.name)).SetHints({.grow = 1});
    AddText(row, label, GroupedDigits(entry.count)).SetBold(true);
}

void AddLegendRow(Object& chart, const ChartEntry& entry, const Template& label) {
    Object& row = AddGroup(chart, "Legend", Direction::Row, 10);
    Object& dot = RectOf(row.AddChild("Dot")).Place(Placement::At(Anchor::Center, {}, Vec2{DotSize})).Owner();
    Image& image = dot.Add<Image>();
    image.color = entry.from;
    image.box.radius = FullyRound;
    AddNameAndCount(row, entry, label);
}

}  // namespace

Object& AddBarChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label) {
    Object& chart = AddGroup(parent, "BarChart", Direction::Column, 11);
    int most = 1;
    for (const ChartEntry& entry : entries) most = std::max(most, entry.count);
    for (const ChartEntry& entry : entries) {
        Object& category = AddGroup(chart, "Category", Direction::Column, 3);
        AddNameAndCount(AddGroup(category, "Labels", Direction::Row, 10), entry, label);
        Object& bar = RectOf(category.AddChild("Bar")).SetHints({.height = BarHeight}).Owner();
        bar.Add<Bar>(entry, static_cast<float>(entry.count) / static_cast<float>(most));
    }
    return chart;
}

Object& AddPieChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const PieStyle& style) {
    Object& chart = AddGroup(parent, "PieChart", Direction::Column, 9);
    double total = 0;
    for (const ChartEntry& entry : entries) total += std::max(entry.count, 0);
    if (total > 0)
        RectOf(chart.AddChild("Pie")).SetHints({.height = PieSize + 16}).Owner().Add<Pie>(entries, total, style);
    for (const ChartEntry& entry : entries) AddLegendRow(chart, entry, label);
    return chart;
}

}  // namespace Engine
