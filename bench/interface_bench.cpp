#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "scenes/theme/theme.h"
#include "scenes/widget_scene.h"

// Whole frames of the widget scene at 540 x 960, drawn to completion.
namespace Zentara {
namespace {

using namespace Engine;

constexpr float FrameSeconds = 1 / 60.0f;

struct WidgetApp {
    Application app{{.offscreen = true}, {{"Widgets", BuildWidgetScene}}};

    WidgetApp() {
        app.Scenes().LoadScene("Widgets");
        Frame();
    }
    void Frame() {
        app.Step(FrameSeconds);
        app.Draw();
    }
};

// The argument is the units scrolled in each frame; 800 replaces every row every time.
void ScrollTenThousandItems(benchmark::State& state) {
    WidgetApp widgets;
    View& sheet = View::Named("List");
    sheet.ShowAtOnce();
    ScrollView& scroll = *sheet.Owner().FindInChildren<ScrollView>();
    for (auto _ : state) {
        scroll.SetOffset(std::fmod(scroll.Offset() + state.range(0), scroll.MaxOffset()));
        widgets.Frame();
    }
}
BENCHMARK(ScrollTenThousandItems)->Arg(40)->Arg(800)->UseRealTime()->Unit(benchmark::kMillisecond);

void MoveThreeHundredLabels(benchmark::State& state) {
    WidgetApp widgets;
    World::Get().Root().Find("Swarm")->SetActive(true);
    for (auto _ : state) widgets.Frame();
}
BENCHMARK(MoveThreeHundredLabels)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zentara
