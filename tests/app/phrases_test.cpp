/*
 * Checks the phrase tables against the scenes and against themselves. One test loads each scene,
 * gathers the texts it holds, and looks them up in the tables or, failing that, in the answers of
 * a translation service. The other reads the tables alone and looks for empty fields and for
 * translations that could not be traced back. The service is a plain object of the fixture and is
 * called directly, without a network.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "app/launch/scene_list.h"
#include "core/globals/common_globals.h"
#include "core/net/addresses.h"
#include "core/replies/language_reply.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "server/service/service.h"
#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {
namespace {

using Texts = std::vector<std::string>;

constexpr std::array Languages{"es", "de", "fr"};

// One row for each line that is neither empty nor a remark, from all files of the folder together.
// Column 0 is the English text, which the tests use as the row's name.
std::vector<Texts> PhraseRows() {
    std::vector<Texts> rows;
    for (const auto& file : std::filesystem::directory_iterator(ResourcePath("data/phrases"))) {
        for (const std::string& line : Split(ReadFile(file.path()), "\n")) {
            if (!line.empty() && !line.starts_with('#')) rows.push_back(Split(line, "\t"));
        }
    }
    return rows;
}

struct PhrasesTest : WorldTest, FreshSaves {
    PhrasesTest() : WorldTest(SceneList()) {}

    static Texts SceneTexts() {
        const CommonGlobals& globals = CommonGlobals::Instance();
        Texts texts;
        // A missing label gives an empty text, which is erased below along with the empty entries
        // of the tables.
        for (const Ref<Text>& label : globals.TransText) texts.push_back(label ? label->GetText() : "");
        for (const Texts* table :
             {&globals.OtherStrings, &globals.TipList, &globals.TipStrings, &globals.TutorialStrings}) {
            texts.insert(texts.end(), table->begin(), table->end());
        }
        std::erase(texts, "");
        return texts;
    }

    // For the catalogue's own terms, which are in no phrase table.
    bool ServerTranslates(const std::string& text, const char* language) const {
        Form form;
        form.Add("target", language);
        form.Add("text", "&q=" + text);
        const auto reply = service.Answer("POST", Endpoint::Translation, form.Body());
        // The service counts as knowing a text when its answer differs from what was sent.
        return ReadTranslationsReply(Json::Parse(reply.body)).at(0)->TRANSLATION != text;
    }

    const Server::Service service{ResourcePath("catalogue") / Storage::FileName, ResourcePath("data/phrases")};
};

TEST_F(PhrasesTest, EveryTextOfEverySceneIsTranslated) {
    std::set<std::string> listed;
    // The tables write a line break as a backslash and an n, since a real one would end the row;
    // the scenes hold the real one.
    for (const Texts& row : PhraseRows()) listed.insert(ReplaceAll(row[0], "\\n", "\n"));
    for (const SceneDefinition& scene : SceneList()) {
        world.LoadScene(scene.name);
        RunFor(1);
        // The catalogue's names stay as they are.
        for (const auto& structure : Saves().Load("GalacticStructures", RecordList<GalacticObject>()))
            listed.insert(structure->NAME);
        for (const std::string& text : SceneTexts()) {
            // A catalogue term may read the same in one language, as "Region" does in German.
            const auto translated = std::ranges::count_if(
                Languages, [&](const char* language) { return ServerTranslates(text, language); });
            // Of the three languages, two must differ from the English text, which leaves room for
            // one that shares the word.
            EXPECT_TRUE(listed.contains(text) || translated >= 2) << scene.name << ": " << text;
        }
    }
}

// The way back to English goes by the translated text, so that must stand for one English text only.
TEST_F(PhrasesTest, EveryRowIsCompleteAndCanBeReverted) {
    std::map<std::string, std::string> englishOf;
    for (const Texts& row : PhraseRows()) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            EXPECT_FALSE(row[column].empty()) << row[0];
            // The key joins column and text, so two languages may share a word, but one language
            // may not use it in two rows. emplace keeps the earlier entry, and the message below
            // can thus name both English texts. Column 0 is checked as well, so a repeated English
            // text fails.
            const auto [known, isNew] = englishOf.emplace(fmt::format("{} {}", column, row[column]), row[0]);
            EXPECT_TRUE(isNew) << "'" << row[column] << "' stands for '" << known->second << "' and for '" << row[0]
                               << "'";
        }
    }
}

}  // namespace
}  // namespace Zentara
