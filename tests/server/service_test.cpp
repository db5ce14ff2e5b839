/*
 * Calls the service's Answer directly, with no network between, and checks its refusals and its
 * translations. The refusals run from a table of requests, each with a status and a piece of the
 * reason. The translations use a second service, built on a temporary folder of phrase files, so
 * that the test decides which phrases are known.
 */
#include "support/service_test.h"

#include "core/replies/language_reply.h"

namespace Zentara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The texts as the app puts them into a translation's form.
std::string Texts(std::size_t count, const std::string& text) {
    // The separator is escaped so that it stays inside the one form field: two texts "a" arrive as
    // "&q=a&q=a" once the field is decoded.
    std::string texts;
    for (std::size_t i = 0; i < count; ++i) texts += "%26q%3d" + text;
    return texts;
}

TEST_F(ServiceTest, RefusesABadRequestWithItsReason) {
    struct Case {
        const char* method;
        const char* path;
        std::string form;
        int status;
        const char* reason;
    };
    // The last two rows pass their limits narrowly: 4001 texts against 4000, and 65536 letters
    // that reach the limit by themselves, with the separator in front taking them over it. In the
    // UTF-8 rows, C3 lacks a continuation byte, ED A0 80 is a surrogate and C0 AF is an overlong
    // form.
    const Case cases[] = {
        {"GET", "/", "", 404, "no such endpoint"},
        {"GET", "/DBStatsV2", "", 405, "takes POST"},
        {"GET", "/ObjectInfo2/Nowhere\xff", "", 400, "not UTF-8"},
        {"GET", "/ObjectInfo2/' OR 1=1 --", "", 404, "no object"},
        {"GET", "/SystemsInSector2/1/2/", "", 400, "three whole numbers"},
        {"GET", "/SystemsInSector2/1/2/99999999999/", "", 400, "three whole numbers"},
        {"GET", "/GoogleLanguages/../x", "", 400, "language code"},
        {"POST", "/SearchObjects3", "limit=5", 400, "\"skip\" is missing"},
        {"POST", "/SearchObjects3", "skip=-1&limit=5", 400, "skip"},
        {"POST", "/SearchObjects3", "skip=0&limit=5000", 400, "limit"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&massMin=nan", 400, "massMin"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&spTypes[1]=G", 400, "spTypes[1]"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&name=a&name=b", 400, "twice"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&name=%4", 400, "percent sign"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&name=%C3%28", 400, "\"name\" is not UTF-8"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&name=%ED%A0%80", 400, "\"name\" is not UTF-8"},
        {"POST", "/SearchObjects3", "skip=0&limit=5&n%C0%AFme=x", 400, "name is not UTF-8"},
        {"POST", "/DBStatsV2", "searchString=SELECT 1 FROM systems", 400, "has no value"},
        {"POST", "/Nomenclators", "language=en&type=NOM&subtype[0]=Colours", 400, "Colours"},
        {"POST", "/GalacticStructures", "", 400, "\"language\" is missing"},
        {"POST", "/StringTranslation", "target=de&text=Star", 400, "&q="},
        {"POST", "/StringTranslation", "target=de&text=" + Texts(Server::MostTranslatedTexts + 1, "a"), 413,
         "More than 4000 texts"},
        {"POST", "/StringTranslation", "target=de&text=" + Texts(1, std::string(64 << 10, 'a')), 413,
         "exceed 65536 bytes"},
    };
    for (const auto& bad : cases) {
        const Server::Reply reply = service.Answer(bad.method, bad.path, bad.form);
        EXPECT_EQ(reply.status, bad.status) << bad.path << " " << bad.form;
        // Every refusal, whatever its status, must have a JSON body with an "error" text.
        EXPECT_THAT(Json::Parse(reply.body)["error"].AsText(), HasSubstr(bad.reason));
    }
    // The accepted neighbours of refused requests: negative coordinates are whole numbers, and a
    // sector without systems gives an empty list, not a 404.
    EXPECT_EQ(service.Answer("GET", "/SystemsInSector2/-9999/0/9999/").body, "[]");
    // Exactly 4000 texts still pass.
    EXPECT_EQ(service.Answer("POST", "/StringTranslation", "target=de&text=" + Texts(4000, "a")).status, 200);
}

TEST_F(ServiceTest, TranslatesFromThePhraseTablesAndTheCatalogue) {
    const TemporaryDirectory phrases;
    // The doubled backslash puts a backslash and an "n" into the file, which the service must read
    // as a line break, while the tabs divide the columns. The fourth column is left empty.
    WriteFile(phrases.Path() / "a.tsv", "# A comment\nTwo\\nlines\tDos\\nlíneas\tZwei\\nZeilen\t\n");
    const Server::Service own(catalogue, phrases.Path());
    const auto translate = [&](const std::string& language) {
        // Four separators but three results: the empty second text gives no pair. The "%26" in the
        // last text is not followed by "q=", so it stays part of that text.
        const auto reply = own.Answer(
            "POST", "/StringTranslation",
            "target=" + language + "&text=%26q%3dTwo%0alines%26q%3d%26q%3dOpen cluster (12)%26q%3dThis %26 that (1)");
        std::vector<std::string> texts;
        for (const auto& pair : ReadTranslationsReply(Json::Parse(reply.body))) texts.push_back(pair->TRANSLATION);
        return texts;
    };
    // "Open cluster" is not in the phrase file, so its translation comes from elsewhere in the
    // service, and the number in brackets is kept. A text with no translation comes back
    // unchanged.
    EXPECT_THAT(translate("de"), ElementsAre("Zwei\nZeilen", "Offener Sternhaufen (12)", "This & that (1)"));
    EXPECT_THAT(translate("fr"), ElementsAre("Two\nlines", "Amas ouvert (12)", "This & that (1)"));
    EXPECT_THAT(translate("zh-CN"), ElementsAre("Two\nlines", "Open cluster (12)", "This & that (1)"));

    WriteFile(phrases.Path() / "b.tsv", "\nOnly\tSolo\n");
    EXPECT_THAT([&] { Server::Service(catalogue, phrases.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.tsv:2")));
}

}  // namespace
}  // namespace Zentara
