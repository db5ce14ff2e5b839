#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "info/panel/new_info_panel.h"
#include "server/service/service.h"
#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

// The real panel, laid out with the real texts in each language and orientation: the catalogue's service answers.
class RowsFit : public SystemSceneTest, public testing::WithParamInterface<std::tuple<const char*, ScreenState>> {
protected:
    RowsFit() {
        server.AnswerWith([this](const FakeServer::Received& request) {
            const Server::Reply reply = service.Answer(request.method, request.target, request.body);
            return FakeServer::Answer{reply.status, reply.body};
        });
    }

    // The texts of rows, where two lines are the most that reads well.
    static bool InARow(const Text& text) {
        const std::string& name = text.Owner().name;
        return name == "Left" || name == "Label" || name == "Right" || name == "Value";
    }
    // Where it may break: between words, and before a bracket.
    static int Words(const std::string& text) {
        int words = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const bool starts = text[at] != ' ' && (at == 0 || text[at - 1] == ' ' || text[at] == '(');
            words += starts;
        }
        return words;
    }

    // Every text of the sheet is set whole in its rectangle, each row's within two lines and no more lines than it
    // has words, and the names of a chart in one size.
    void ExpectAllFit(const std::string& where) {
        std::set<float> chartSizes;
        for (Text* text : View::Named("InfoPanel").Owner().FindAll<Text>()) {
            if (!text->Owner().IsActiveInHierarchy() || text->GetText().empty()) continue;
            const std::string what = where + ": \"" + text->GetText() + "\"";
            EXPECT_TRUE(text->FitsItsBox()) << what;
            if (!InARow(*text)) continue;
            EXPECT_LE(text->LineCount(), std::min(2, std::max(Words(text->GetText()), 1))) << what;
            if (text->Owner().Parent()->name == "Category" && !text->Style().bold) chartSizes.insert(text->ShownSize());
        }
        EXPECT_LE(chartSizes.size(), 1u) << where;
    }

    void ExpectEveryPageFits(const std::string& body, const std::string& where) {
        SCOPED_TRACE(body);
        Pin().Select(Target(body));
        RunFor(0.5f);
        Press("About this");
        RunFor(0.5f);
        ExpectAllFit(where + ", facts of " + body);
        if (FindTouchPoint("Compare")) {
            Press("Compare");
            RunFor(0.5f);
            ExpectAllFit(where + ", " + body + " compared");
        }
        Press("Statistics");
        RunFor(0.5f);
        NewInfoPanel& panel = The<NewInfoPanel>();
        for (int chart = 0; chart < 8; ++chart) {
            ExpectAllFit(fmt::format("{}, chart {} of {}", where, chart, body));
            panel.ShowChart(1);
            RunFor(0.2f);
        }
        Press("Close");
        RunFor(0.5f);
    }

    const Server::Service service{ResourcePath("catalogue") / Storage::FileName, ResourcePath("data/phrases")};
};

TEST_P(RowsFit, EveryRowOfThePanelsFitsItsRow) {
    const auto& [language, screen] = GetParam();
    Device().language = language;
    Screen() = screen;
    Start();
    const std::string where = fmt::format("{} at {}x{}", language, screen.width, screen.height);
    for (const char* body : {"Earth", "Mars", "Sun", "Asteroid belt"}) ExpectEveryPageFits(body, where);
}

std::string CaseName(const testing::TestParamInfo<RowsFit::ParamType>& info) {
    const ScreenState& screen = std::get<1>(info.param);
    return fmt::format("{}_{}", std::get<0>(info.param), screen.width > screen.height ? "landscape" : "portrait");
}

INSTANTIATE_TEST_SUITE_P(EachLanguageAndOrientation, RowsFit,
                         testing::Combine(testing::Values("en", "es", "de", "fr"),
                                          testing::Values(ScreenState{540, 960}, ScreenState{960, 540})),
                         CaseName);

}  // namespace
}  // namespace Zentara::SectorScene::S3
